/*
 * Decodes, scales and blends RGBA pictures in memory, and wraps finished ones as heap handles.
 * Bytes from files and resources both go through Decode; drawing goes through Scaled and then
 * Pixel::Cover for each overlapping pixel. A step that fails yields an empty picture, which the
 * later steps accept, so a caller can check once at the end. Each handle holds its own pixels
 * until DeleteObject or DestroyIcon frees it.
 */
#include "host/ui/picture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>

#include "host/os/files.h"

struct BitmapHandle {
    Gdiplus::Bitmap picture;
};

struct IconHandle {
    Gdiplus::Bitmap picture;
};

namespace Gdiplus {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr int kOpaque = 255;
// At four bytes a pixel this allows 256 MiB. It also keeps width * height within an int, which the
// constructor and the pixel indexes rely on.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

bool IsReasonableSize(int width, int height) {
    return width > 0 && height > 0 && int64_t{width} * height <= kMaxPixels;
}

}  // namespace

Status GdiplusStartup(uintptr_t* token) {
    static uintptr_t lastToken = 0;
    if (!token) return InvalidParameter;
    *token = ++lastToken;
    return Ok;
}

// Each weight is an alpha times 255, and colours are stored unmultiplied. Red 255 at alpha 128
// over opaque black: the weights are 32640 and 32385, the total is 65025, so red becomes 128 and
// alpha 255.
void Bitmap::Pixel::Cover(const Pixel& top) {
    const int topWeight = top.alpha * kOpaque;
    const int ownWeight = alpha * (kOpaque - top.alpha);
    const int total = topWeight + ownWeight;
    // Both pixels are fully transparent; going on would divide by zero.
    if (total == 0) return;
    const auto mix = [&](int above, int own) {
        return uint8_t((above * topWeight + own * ownWeight + total / 2) / total);
    };
    *this = {mix(top.red, red), mix(top.green, green), mix(top.blue, blue), uint8_t((total + kOpaque / 2) / kOpaque)};
}

Bitmap::Bitmap(int width, int height, ARGB fill) {
    if (!IsReasonableSize(width, height)) return;
    m_width = width;
    m_height = height;
    m_pixels.assign(width * height, {uint8_t(fill >> 16), uint8_t(fill >> 8), uint8_t(fill), uint8_t(fill >> 24)});
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // A few bytes can claim gigabytes, so the size is asked for first. A BMP stored from the top has a negative height.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) return {};
    // The absolute value of INT_MIN does not fit in an int, so that height is turned away before
    // std::abs sees it.
    if (height == INT_MIN || !IsReasonableSize(width, std::abs(height))) return {};

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) return {};
    Bitmap picture(width, height, 0);
    // Pixel's four bytes lie in the order in which stb_image writes them. The count comes from the
    // new picture, so nothing is copied if its constructor refused the size.
    std::copy_n(decoded.get(), picture.m_pixels.size() * kChannels,
                reinterpret_cast<stbi_uc*>(picture.m_pixels.data()));
    return picture;
}

Bitmap Bitmap::FromFile(std::wstring_view path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? Decode(*bytes) : Bitmap();
}

Bitmap Bitmap::FromResource(HINSTANCE module, uint32_t id, std::wstring_view type) {
    return module ? Decode(FindResourceBytes(module, id, type)) : Bitmap();
}

Bitmap Bitmap::FromHBITMAP(HBITMAP handle) {
    return handle ? handle->picture : Bitmap();
}

Bitmap Bitmap::FromHICON(HICON handle) {
    return handle ? handle->picture : Bitmap();
}

ARGB Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) return 0;
    const Pixel& pixel = m_pixels[y * m_width + x];
    return ARGB{pixel.alpha} << 24 | pixel.red << 16 | pixel.green << 8 | pixel.blue;
}

Bitmap Bitmap::Scaled(int width, int height) const {
    if (width == m_width && height == m_height) return *this;
    Bitmap scaled(width, height, 0);
    if (m_pixels.empty() || scaled.m_pixels.empty()) return {};
    // Naming the alpha channel makes the filter weight colours by alpha, so that invisible pixels
    // do not tint the edges.
    const int done = stbir_resize_uint8_generic(reinterpret_cast<const uint8_t*>(m_pixels.data()), m_width, m_height, 0,
                                                reinterpret_cast<uint8_t*>(scaled.m_pixels.data()), width, height, 0,
                                                kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                                                STBIR_COLORSPACE_LINEAR, nullptr);
    return done ? scaled : Bitmap();
}

void Bitmap::DrawImage(const Bitmap& source, int x, int y, int width, int height) {
    const Bitmap top = source.Scaled(width, height);
    // The sum is taken in 64 bits because x plus the width may exceed an int. A negative start
    // skips source pixels: with y at -3, row 0 takes the source's row 3.
    const int64_t right = std::min<int64_t>(m_width, int64_t{x} + top.m_width);
    const int64_t bottom = std::min<int64_t>(m_height, int64_t{y} + top.m_height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            m_pixels[row * m_width + column].Cover(top.m_pixels[(row - y) * top.m_width + (column - x)]);
        }
    }
}

HBITMAP Bitmap::GetHBITMAP(ARGB background) const {
    if (m_pixels.empty()) return nullptr;
    Bitmap flat(m_width, m_height, background);
    flat.DrawImage(*this, 0, 0, m_width, m_height);
    return new BitmapHandle{std::move(flat)};
}

}  // namespace Gdiplus

HANDLE LoadImageW(HINSTANCE module, uint32_t id, UINT kind, int width, int height, UINT /*flags*/) {
    if (kind != IMAGE_BITMAP && kind != IMAGE_ICON) return nullptr;
    const auto source = Gdiplus::Bitmap::FromResource(module, id, kind == IMAGE_ICON ? RT_ICON : RT_BITMAP);
    Gdiplus::Bitmap sized(width != 0 ? width : source.GetWidth(), height != 0 ? height : source.GetHeight(), 0);
    // The source needs its own check: when both sizes are given, the canvas is valid even if no
    // picture was found.
    if (source.GetLastStatus() != Gdiplus::Ok || sized.GetLastStatus() != Gdiplus::Ok) return nullptr;

    sized.DrawImage(source, 0, 0, sized.GetWidth(), sized.GetHeight());
    // The result is an untyped pointer, so the caller must free an icon with DestroyIcon and a
    // bitmap with DeleteObject.
    if (kind == IMAGE_ICON) return new IconHandle{std::move(sized)};
    return new BitmapHandle{std::move(sized)};
}

BOOL DeleteObject(HBITMAP handle) {
    // The temporary owner frees the picture at the end of the statement, after the comparison.
    return std::unique_ptr<BitmapHandle>(handle) != nullptr;
}

BOOL DestroyIcon(HICON handle) {
    return std::unique_ptr<IconHandle>(handle) != nullptr;
}
