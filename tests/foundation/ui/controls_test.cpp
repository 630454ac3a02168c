/*
 * Creates controls as children of a dialog, lets the message pump paint them and compares the
 * dialog's pixels, or asks the controls for the images and tips they hold. Picture box tests go
 * through ShowPicture and then Repainted, which turns the pixels into letters. Button tests take
 * their pictures from a small resource table or a temporary folder, and the tool tip test reads
 * back the registered tools.
 */
#include <string>

#include "foundation/ui/bitmap_button.h"
#include "foundation/ui/picture_box.h"
#include "foundation/ui/tool_tips.h"
#include "host/ui/message_pump.h"
#include "host/ui/painting.h"
#include "host/ui/runtime_class.h"
#include "tests/support/drawing_test.h"

namespace TevGis::Utility {
namespace {

using namespace std::string_view_literals;
using DrawMode = CPictureBox::DrawMode;

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// A BMP file of one red pixel.
constexpr auto kRedDot =
    "BM\x1E\0\0\0\0\0\0\0\x1A\0\0\0"
    "\x0C\0\0\0\1\0\1\0\1\0\x18\0"
    "\0\0\xFF\0"sv;

// Fills itself with blue and counts its paintings, so a test can tell a control that was painted
// again from one that was left alone.
struct BlueControl : CWnd {
    void OnPaint() override {
        CRect client;
        GetClientRect(&client);
        CPaintDC(this).FillSolidRect(&client, kBlue);
        ++paintings;
    }

    int paintings = 0;
};

class PictureBoxTest : public testing::Test {
protected:
    PictureBoxTest() {
        // The dialog is 6 by 3 pixels and the box covers columns 1 to 4 of its three rows. Columns
        // 0 and 5 therefore stay unpainted unless a test puts a control there.
        m_dialog.Create(WS_VISIBLE, {50, 60, 56, 63});
        m_box.Create(WS_VISIBLE, {1, 0, 5, 3}, &m_dialog);
    }

    // Red, with a blue pixel in the middle of a picture of odd size.
    void ShowPicture(int width, int height) {
        Gdiplus::Bitmap picture(width, height, kRed);
        // An odd size gives a pixel of size 1, an even one gives size 0 and so no blue: 9 by 7
        // puts it at (4, 3).
        picture.DrawImage({1, 1, kBlue}, width / 2, height / 2, width % 2, height % 2);
        CBitmap handle;
        handle.Attach(picture.GetHBITMAP(kOpaqueWhite));
        // CBitmap deletes the attached bitmap at the end of this method, which is before Repainted
        // draws the box.
        m_box.SetBitmap(handle.GetSafeHandle());
    }

    // The dialog's rows after the box has been painted again: red, blue, '.' for the background and '_' for nothing.
    std::string Repainted() {
        while (AfxPumpMessage()) continue;
        // Paintings still waiting were done by the loop above, so what follows comes from this
        // request for the whole box.
        m_box.InvalidateRect(nullptr);
        while (AfxPumpMessage()) continue;

        std::string rows;
        for (int y = 0; y < 3; ++y) {
            if (y > 0) rows += ' ';
            for (int x = 0; x < 6; ++x) rows += LetterOf(m_dialog.GetPixel(x, y));
        }
        return rows;
    }

    static char LetterOf(ARGB colour) {
        switch (colour) {
        case kRed: return 'r';
        case kBlue: return 'b';
        // A case label has to be a constant, so this relies on GetSysColor being constexpr.
        case GetSysColor(COLOR_BTNFACE): return '.';
        default: return colour == 0 ? '_' : '?';
        }
    }

    // Declared before the box, so the box is destroyed first, while its parent still exists.
    CWnd m_dialog;
    CPictureBox m_box;
};

TEST_F(PictureBoxTest, PlacesThePictureByItsModeAndCutsItOff) {
    // Has to be checked before the loop below changes the mode.
    EXPECT_EQ(m_box.m_drawMode, DrawMode::Centred);
    // Centring halves box and picture separately, in whole pixels. A width of 3 in 4 starts at 2 -
    // 1 = 1. The 9 by 7 picture starts at (2 - 4, 1 - 3) = (-2, -2), which brings its blue pixel
    // from (4, 3) to (2, 1) in the box. A mode outside the enumeration paints just the background.
    const struct {
        DrawMode mode;
        int width, height;
        const char* rows;
    } cases[] = {
        {DrawMode::TopLeft, 3, 1, "_rbr._ _...._ _...._"}, {DrawMode::Centred, 3, 1, "_...._ _.rbr_ _...._"},
        {DrawMode::Centred, 9, 7, "_rrrr_ _rrbr_ _rrrr_"}, {DrawMode::Stretched, 2, 2, "_rrrr_ _rrrr_ _rrrr_"},
        {DrawMode{7}, 3, 1, "_...._ _...._ _...._"},
    };
    for (const auto& [mode, width, height, rows] : cases) {
        m_box.m_drawMode = mode;
        ShowPicture(width, height);
        EXPECT_EQ(Repainted(), rows);
    }
}

TEST_F(PictureBoxTest, IsTransparentWhileItsPictureCannotBeMade) {
    const TempFolder folder;
    m_box.SetBitmap(nullptr);
    EXPECT_EQ(m_box.GetExStyle(), WS_EX_TRANSPARENT);

    m_box.LoadFromFile(folder.Write("dot.bmp", kRedDot));
    EXPECT_EQ(m_box.GetExStyle(), 0u);
    EXPECT_EQ(Repainted(), "_...._ _..r._ _...._");

    // A failed load also takes away the picture shown before, so the red dot must be gone.
    m_box.LoadFromFile(folder.Write("damaged.bmp", "no picture"));
    EXPECT_EQ(m_box.GetExStyle(), WS_EX_TRANSPARENT);
    EXPECT_EQ(Repainted(), "_...._ _...._ _...._");
}

TEST_F(PictureBoxTest, RepaintsOnlyTheLaterControlsThatItCovers) {
    BlueControl earlier, later, beside;
    earlier.Create(WS_VISIBLE, {0, 0, 3, 1}, &m_dialog);
    // A null window to insert after means the top, so this control moves in front of the box in
    // the order of siblings, although it was created later.
    earlier.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    later.Create(WS_VISIBLE, {0, 2, 3, 3}, &m_dialog);
    beside.Create(WS_VISIBLE, {5, 0, 6, 1}, &m_dialog);
    // Without a picture the box paints over its part of both controls and does not have the later
    // one painted again.
    EXPECT_EQ(Repainted(), "b....b _...._ b...._");

    ShowPicture(4, 4);
    // Now the later control comes back over the picture in the bottom row, while the earlier one
    // stays covered in columns 1 and 2.
    EXPECT_EQ(Repainted(), "brrrrb _rrrr_ bbbrr_");
    EXPECT_EQ(beside.paintings, 1);
}

TEST(RuntimeClassTest, OnlyThePictureBoxIsCreatedByName) {
    const auto box = CRuntimeClass::CreateObject("CPictureBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetRuntimeClass()->Name(), "CPictureBox");
    EXPECT_EQ(CTEVBitmapButton(nullptr).GetRuntimeClass()->Name(), "CTEVBitmapButton");
    // The button knows its class name, but that does not make it available for creation by name.
    EXPECT_FALSE(CRuntimeClass::CreateObject("CTEVBitmapButton"));
}

class BitmapButtonTest : public DrawingTest {
protected:
    // Both entries hold the same bytes, but id 1 exists just as an icon and id 2 just as a bitmap,
    // so a lookup with the wrong type finds nothing.
    static constexpr Resource kPictures[] = {{RT_ICON, 1, kRedDot}, {RT_BITMAP, 2, kRedDot}};
    static constexpr ResourceTable kModule = kPictures;

    // The message answers with a plain integer, so the caller names the handle type that fits the
    // kind.
    template <class Handle>
    Handle Shown(UINT kind) {
        return reinterpret_cast<Handle>(m_button.SendMessageW(BM_GETIMAGE, kind));
    }
    Gdiplus::Bitmap ShownBitmap(UINT kind = IMAGE_BITMAP) { return Gdiplus::Bitmap::FromHBITMAP(Shown<HBITMAP>(kind)); }

    CTEVBitmapButton m_button{nullptr};
};

TEST_F(BitmapButtonTest, ShowsAResourceOfEitherTypeAsItsIcon) {
    m_button.SetInstanceHandle(&kModule);
    EXPECT_EQ(m_button.SetImageFromResource(1, IMAGE_ICON, 16, 8, 0), 0);
    const auto icon = Gdiplus::Bitmap::FromHICON(Shown<HICON>(IMAGE_ICON));
    EXPECT_EQ(std::pair(icon.GetWidth(), icon.GetHeight()), std::pair(16, 8));

    // The first call answered 0 and this one does not, though both put up a picture, so 0 must not
    // be read as a failure.
    EXPECT_NE(m_button.SetImageFromResource(2, IMAGE_BITMAP, 0, 0, 0), 0);
    // The picture came from a bitmap resource, yet it is stored and asked for as an icon.
    EXPECT_EQ(ShownBitmap(IMAGE_ICON).GetPixel(0, 0), kRed);

    m_button.SetIconFromConfiguration(1, 16, 16, 0, 0);
    EXPECT_EQ(Shown<HICON>(IMAGE_ICON), nullptr);
}

TEST_F(BitmapButtonTest, ShowsTheBitmapOfTheModuleThatHoldsIt) {
    // The button gets no instance handle here, so the picture has to be found through the module
    // set for the whole process.
    AfxSetResourceHandle(&kModule);
    m_button.SetMappedBitmap(2);
    // Setting the same picture again must leave it in place.
    m_button.SetMappedBitmap(2);
    EXPECT_EQ(ShownBitmap().GetPixel(0, 0), kRed);

    m_button.SetBitmapFromConfiguration(2);
    EXPECT_EQ(Shown<HBITMAP>(IMAGE_BITMAP), nullptr);
}

TEST_F(BitmapButtonTest, AToolButtonsNameIsItsTipAndFindsItsPicture) {
    // The button is given the bare name; the extension is added when its picture is looked up.
    Folder().Write("Zoom.bmp", kRedDot);
    m_button.SetToolButtonImage(L"Zoom");
    CString tip;
    EXPECT_TRUE(m_button.OnGetTipText(tip));
    EXPECT_EQ(tip, L"Zoom");
    EXPECT_TRUE(m_button.IsToolButton());
    EXPECT_EQ(ShownBitmap().GetPixel(0, 0), kRed);
}

TEST(ToolTipsTest, RegistersRectanglesAndWholeControls) {
    CWnd dialog, control;
    control.Create(0, {}, &dialog);
    CMyToolTipCtrl tips;
    ASSERT_TRUE(tips.AddRectTool(&control, L"corner", {1, 2, 3, 4}, 7));
    ASSERT_TRUE(tips.AddWindowTool(&control, L"whole"));

    const auto& [corner, cornerText] = tips.Tools().at(0);
    EXPECT_EQ(std::tuple(corner.cbSize, corner.uFlags, corner.hwnd, corner.uId), std::tuple(72u, 16u, &control, 7u));
    EXPECT_EQ(corner.rect, (CRect{1, 2, 3, 4}));
    EXPECT_EQ(cornerText, L"corner");

    // A tool for a whole control is registered with the parent as its window and the control's
    // handle as its id, which the extra flag bit marks (17 against 16). A rectangle tool names the
    // control itself and keeps the caller's id.
    const auto& [whole, wholeText] = tips.Tools().at(1);
    EXPECT_EQ(std::tuple(whole.uFlags, whole.hwnd, reinterpret_cast<HWND>(whole.uId), whole.hinst),
              std::tuple(17u, &dialog, &control, GetOwnResourceHandle()));
    EXPECT_EQ(wholeText, L"whole");
}

}  // namespace
}  // namespace TevGis::Utility
