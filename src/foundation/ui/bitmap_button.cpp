/*
 * Shows pictures on a button by sending it BM_SETIMAGE, while m_image or m_bitmap keeps the loaded
 * handle alive for as long as the button shows it. The name set for a tool button also serves as
 * its tip.
 */
#include "foundation/ui/bitmap_button.h"

#include "host/ui/runtime_class.h"

namespace TevGis::Utility {
namespace {

const CRuntimeClass kButtonClass("CTEVBitmapButton");

// Both release functions share one signature, so that m_image can hold either as its deleter.
void ReleaseIcon(HANDLE image) {
    DestroyIcon(static_cast<HICON>(image));
}

void ReleaseBitmap(HANDLE image) {
    DeleteObject(static_cast<HBITMAP>(image));
}

}  // namespace

const CRuntimeClass* CTEVBitmapButton::GetRuntimeClass() const {
    return &kButtonClass;
}

LRESULT CTEVBitmapButton::SetImageFromResource(uint16_t id, UINT type, int width, int height, UINT flags) {
    return ShowAndKeep(type, LoadImageW(m_instance, id, type, width, height, flags));
}

LRESULT CTEVBitmapButton::SetMappedBitmap(UINT id) {
    m_bitmap.Attach(CreateMappedBitmap(AfxFindResourceHandle(id, RT_BITMAP), id));
    return ShowImage(IMAGE_BITMAP, m_bitmap.GetSafeHandle());
}

void CTEVBitmapButton::SetToolButtonImage(const CString& name) {
    m_name = name;
    AutoLoad();
    SetIsToolButton(TRUE);
}

BOOL CTEVBitmapButton::OnGetTipText(CString& text) {
    text = m_name;
    return TRUE;
}

LRESULT CTEVBitmapButton::ShowImage(UINT kind, HANDLE image) {
    return SendMessageW(BM_SETIMAGE, kind, reinterpret_cast<LPARAM>(image));
}

LRESULT CTEVBitmapButton::ShowAndKeep(UINT type, HANDLE image) {
    // The deleter changes together with the handle, and the image held before is freed here. After
    // a failed load the handle is null, and no deleter runs for it.
    m_image = {image, type == IMAGE_ICON ? ReleaseIcon : ReleaseBitmap};
    return ShowImage(IMAGE_ICON, image);
}

}  // namespace TevGis::Utility
