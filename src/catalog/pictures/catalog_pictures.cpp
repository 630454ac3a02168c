// The catalog manager's picture loaders.

#include <memory>

#include "catalog/model/catalog_manager.h"
#include "catalog/pictures/picture_layout.h"

namespace TevGis::Data {
namespace {

using Gdiplus::Bitmap;

// Without a target the picture keeps its size; with one the result has the target's size, with the
// picture centred on white. The handle outlives the GDI+ objects and is the caller's to delete.
HBITMAP Fitted(const Bitmap& picture, const CRect* target) {
    if (picture.GetLastStatus() != Gdiplus::Ok) return nullptr;
    if (!target) return picture.GetHBITMAP(kOpaqueWhite);

    Bitmap canvas(target->Width(), target->Height(), kOpaqueWhite);
    const CRect place = FitPicture({picture.GetWidth(), picture.GetHeight()}, {canvas.GetWidth(), canvas.GetHeight()});
    canvas.DrawImage(picture, place.left, place.top, place.Width(), place.Height());
    return canvas.GetHBITMAP(kOpaqueWhite);
}

}  // namespace

// GDI+ has to be started before the loaders below run. The answer is its status, in which 0 means
// success.
int CCatalogManager::StartGdiplus() {
    return Gdiplus::GdiplusStartup(&m_gdiplusToken);
}

HBITMAP CCatalogManager::LoadPictureFromFile(std::wstring_view path, int /*unused*/) {
    return Bitmap::FromFile(path).GetHBITMAP(kOpaqueWhite);
}

HBITMAP CCatalogManager::LoadPictureFromResource(uint16_t resourceId, HINSTANCE module, const CRect* target) {
    return Fitted(Bitmap::FromResource(module, resourceId), target);
}

HBITMAP CCatalogManager::LoadPictureFromIcon(uint16_t iconId, HINSTANCE module, const CSize* iconSize,
                                             const CRect* target) {
    const CSize size = iconSize ? *iconSize : CSize();
    // Loaded without LR_SHARED, the icon belongs to this function and is destroyed once Fitted has
    // made its bitmap.
    const std::unique_ptr<IconHandle, decltype(&DestroyIcon)> icon(
        static_cast<HICON>(LoadImageW(module, iconId, IMAGE_ICON, size.cx, size.cy, 0)), DestroyIcon);
    return Fitted(Bitmap::FromHICON(icon.get()), target);
}

}  // namespace TevGis::Data
