// Pictures in memory: read from files and resources, drawn onto one another and handed to controls as handles.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/os/resources.h"
#include "host/os/types.h"
#include "host/ui/window.h"

// A colour as 0xAARRGGBB.
using ARGB = uint32_t;

inline constexpr ARGB kOpaqueWhite = 0xFFFFFFFF;

// The types of picture resources. Like a picture file, each holds a PNG, JPEG, BMP or GIF image.
inline constexpr std::wstring_view RT_BITMAP = L"BITMAP";
inline constexpr std::wstring_view RT_ICON = L"ICON";

struct CSize {
    int cx = 0;
    int cy = 0;
};

namespace Gdiplus {

enum Status { Ok = 0, InvalidParameter = 2 };

// Pictures need no starting here; each call hands out a new token.
Status GdiplusStartup(uintptr_t* token);

// A picture that could not be made, or would be unreasonably large, is empty: it has no pixels and draws nothing.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, ARGB fill);

    static Bitmap FromFile(std::wstring_view path);
    static Bitmap FromResource(HINSTANCE module, uint32_t id, std::wstring_view type = RT_BITMAP);
    static Bitmap FromHBITMAP(HBITMAP handle);
    static Bitmap FromHICON(HICON handle);

    Status GetLastStatus() const { return m_pixels.empty() ? InvalidParameter : Ok; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // 0 outside the picture.
    ARGB GetPixel(int x, int y) const;

    // Lays the source over this picture, scaled bicubically to the given size and cut off at the edges.
    void DrawImage(const Bitmap& source, int x, int y, int width, int height);

    // A copy laid over the background, which the caller deletes with DeleteObject. Null for an empty picture.
    HBITMAP GetHBITMAP(ARGB background) const;

private:
    struct Pixel {
        uint8_t red, green, blue, alpha;

        void Cover(const Pixel& top);
    };

    static Bitmap Decode(std::string_view bytes);
    Bitmap Scaled(int width, int height) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

using Image = Bitmap;

}  // namespace Gdiplus

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;

// An HBITMAP or an HICON.
using HANDLE = void*;

// A module's picture of that kind at the given size, where 0 stands for the picture's own; null when it has none.
// The flags change nothing.
HANDLE LoadImageW(HINSTANCE module, uint32_t id, UINT kind, int width, int height, UINT flags);

// Both answer FALSE for a null handle.
BOOL DeleteObject(HBITMAP handle);
BOOL DestroyIcon(HICON handle);
