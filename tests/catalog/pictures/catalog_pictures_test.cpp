/*
 * Checks how catalog pictures are loaded from resources, icons and files, and how they are fitted
 * into a target area on a white ground. The test pictures are built in memory with one colour in
 * each half, so that a few pixels show where the scaled picture lies. Loaders return a bitmap
 * handle that the caller must delete, which Take does, or null on failure.
 */
#include "catalog/manholes/manhole_plugin.h"
#include "catalog/pictures/picture_layout.h"
#include "catalog/pipes/pipe_manager.h"
#include "tests/support/catalog_test.h"

namespace TevGis::Data {
namespace {

using Gdiplus::Bitmap;

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kFaintBlack = 0x40000000;

// A BMP file with one colour in its left half and another in its right half.
std::string TwoColorFile(int width, int height, ARGB left = kRed, ARGB right = kBlue) {
    // Two letters and thirteen words of four bytes make the 54 header bytes, which is also the
    // pixel offset written into the header. Rows of 32-bit pixels need no padding.
    std::string bytes = "BM";
    const auto put = [&](uint32_t word) {
        // BMP numbers are stored with the lowest byte first.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    };
    constexpr int kOnePlaneOf32Bits = 0x00200001;
    for (const int word : {0, 0, 54, 40, width, height, kOnePlaneOf32Bits, 0, 0, 0, 0, 0, 0}) put(word);
    for (int i = 0; i < width * height; ++i) put(i % width < width / 2 ? left : right);
    return bytes;
}

// Takes over the handle and deletes it once the bitmap has been made, so a handle may be passed
// here only once.
Bitmap Take(HBITMAP handle) {
    Bitmap picture = Bitmap::FromHBITMAP(handle);
    DeleteObject(handle);
    return picture;
}

std::pair<int, int> SizeOf(const Bitmap& picture) {
    return {picture.GetWidth(), picture.GetHeight()};
}

class CatalogPictures : public CatalogTest {
protected:
    const std::string wide = TwoColorFile(200, 100);
    const std::string icon = TwoColorFile(32, 32, kFaintBlack, kBlue);
    // Members are initialised in the order of declaration, so the two pictures must stay above
    // this table, and the table above module.
    const Resource resources[3] = {{RT_BITMAP, 1, wide}, {RT_ICON, 2, icon}, {RT_BITMAP, 3, "no picture"}};
    const ResourceTable module = resources;
    // The area is 100 by 100. Its offset does not show in the result, whose pixels count from 0.
    const CRect target{10, 20, 110, 120};
};

TEST(PictureLayout, KeepsTheProportionsAndCentres) {
    // Halving gives 100 by 50, and the 50 rows left over are split into 25 above and 25 below.
    EXPECT_EQ(FitPicture({200, 100}, {100, 100}), (CRect{0, 25, 100, 75}));
    EXPECT_EQ(FitPicture({100, 200}, {100, 100}), (CRect{25, 0, 75, 100}));
    EXPECT_EQ(FitPicture({10, 20}, {30, 60}), (CRect{0, 0, 30, 60}));
    // The scale 2.5 gives a height of 7.5, cut to 7; the margin of 1.5 is cut to 1, so the picture
    // spans rows 1 to 8, the last excluded.
    EXPECT_EQ(FitPicture({4, 3}, {10, 10}), (CRect{0, 1, 10, 8}));
}

TEST_F(CatalogPictures, AResourceIsFittedOnWhite) {
    EXPECT_EQ(Catalogs().StartGdiplus(), 0);
    const Bitmap fitted = Take(CCatalogManager::LoadPictureFromResource(1, &module, &target));
    EXPECT_EQ(SizeOf(fitted), std::pair(100, 100));
    // The picture fills rows 25 to 74, so the rows just outside must be white.
    EXPECT_EQ(fitted.GetPixel(0, 24), kOpaqueWhite);
    EXPECT_EQ(fitted.GetPixel(0, 25), kRed);
    EXPECT_EQ(fitted.GetPixel(99, 74), kBlue);
    EXPECT_EQ(fitted.GetPixel(99, 75), kOpaqueWhite);
    EXPECT_EQ(SizeOf(Take(CCatalogManager::LoadPictureFromResource(1, &module, nullptr))), std::pair(200, 100));
}

TEST_F(CatalogPictures, AnIconIsLoadedAtItsSizeAndWhiteShowsThroughIt) {
    const CSize size{16, 32};
    EXPECT_EQ(SizeOf(Take(CCatalogManager::LoadPictureFromIcon(2, &module, &size, nullptr))), std::pair(16, 32));
    // The 16 by 32 icon grows to 50 by 100 and fills columns 25 to 74.
    const Bitmap fitted = Take(CCatalogManager::LoadPictureFromIcon(2, &module, &size, &target));
    EXPECT_EQ(fitted.GetPixel(24, 0), kOpaqueWhite);
    // Black with alpha 0x40 over white leaves 255 - 64 = 191, which is 0xBF in each channel.
    EXPECT_EQ(fitted.GetPixel(25, 0), 0xFFBFBFBF);
    EXPECT_EQ(fitted.GetPixel(74, 99), kBlue);
}

TEST_F(CatalogPictures, WhatCannotBeLoadedGivesNoHandle) {
    const CRect empty;
    EXPECT_FALSE(CCatalogManager::LoadPictureFromResource(1, &module, &empty));
    // Number 2 exists as an icon only, and number 1 below as a bitmap only; the two kinds are not
    // searched for each other.
    EXPECT_FALSE(CCatalogManager::LoadPictureFromResource(2, &module, &target));
    EXPECT_FALSE(CCatalogManager::LoadPictureFromResource(3, &module, &target));
    EXPECT_FALSE(CCatalogManager::LoadPictureFromIcon(1, &module, nullptr, &target));
    EXPECT_FALSE(CCatalogManager::LoadPictureFromFile(Folder().Path("missing.bmp"), 0));

    std::string huge = TwoColorFile(2, 2);
    constexpr int kWidthAt = 18;
    // The width starts at byte 18 and the height at byte 22. Setting the second byte of each to
    // 0x40 adds 16384, so the file claims 16386 by 16386 pixels but holds four.
    huge[kWidthAt + 1] = huge[kWidthAt + 5] = 0x40;
    EXPECT_FALSE(CCatalogManager::LoadPictureFromFile(Folder().Write("huge.bmp", huge), 0));
}

TEST_F(CatalogPictures, ASketchIsTheFirstFileOfItsNameInTheSketchFolder) {
    Folder().Write("catalogSketch/round.bmp", wide);
    // The second file of that name has another size, so the size of the result tells which one was
    // taken.
    Folder().Write("catalogSketch/round.png", icon);
    Folder().Write("private.bmp", wide);
    EXPECT_FALSE(CPipeManager::LoadCatalogSketch(L"round", 0)) << "no install folder";

    // This must come after the check above, which relies on the install folder being unknown.
    WriteIniFile(Folder().Root().string());
    EXPECT_EQ(Take(CPipeManager::LoadCatalogSketch(L"round", 0)).GetPixel(199, 99), kBlue);
    EXPECT_EQ(SizeOf(Take(IManholeTypePlugin::LoadCatalogSketch(L"round", 7))), std::pair(200, 100));
    // Besides a name without a file, these are paths that lead out of the sketch folder to an
    // existing picture, and a wildcard that would match round.
    for (const wchar_t* name : {L"oval", L"..\\private", L"../private", L"r*"}) {
        EXPECT_FALSE(CPipeManager::LoadCatalogSketch(name, 0)) << name;
    }
}

}  // namespace
}  // namespace TevGis::Data
