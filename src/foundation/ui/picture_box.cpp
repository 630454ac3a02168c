/*
 * Paints a picture over the button face colour and then asks the siblings behind it in the z-order
 * to repaint where they overlap it. Both ways of setting a picture end in SetImage, and the
 * image's own status decides later whether there is one to draw.
 */
#include "foundation/ui/picture_box.h"

#include <utility>

#include "host/ui/painting.h"
#include "host/ui/runtime_class.h"

namespace {

const CRuntimeClass kPictureBoxClass("CPictureBox",
                                     []() -> std::unique_ptr<CWnd> { return std::make_unique<CPictureBox>(); });

// Takes in a sibling's frame, in pixels.
constexpr int kRedrawMargin = 5;

}  // namespace

const CRuntimeClass* CPictureBox::GetRuntimeClass() const {
    return &kPictureBoxClass;
}

void CPictureBox::SetBitmap(HBITMAP bitmap) {
    SetImage(Gdiplus::Bitmap::FromHBITMAP(bitmap));
}

void CPictureBox::LoadFromFile(std::wstring_view path) {
    SetImage(Gdiplus::Image::FromFile(path));
}

void CPictureBox::SetImage(Gdiplus::Image image) {
    m_image = std::move(image);
    // The first style is removed and the second added, so without a picture the transparent style
    // ends up set.
    ModifyStyleEx(WS_EX_TRANSPARENT, HasImage() ? 0 : WS_EX_TRANSPARENT,
                  SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPictureBox::OnPaint() {
    // Needed even when there is no picture, since it validates the window; otherwise WM_PAINT
    // would keep coming.
    CPaintDC context(this);
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    context.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (!HasImage()) return;

    DrawImage(context.Canvas(), window.Width(), window.Height());
    RedrawCoveredSiblings(window);
}

void CPictureBox::DrawImage(Gdiplus::Bitmap& canvas, int width, int height) const {
    const int ownWidth = m_image.GetWidth();
    const int ownHeight = m_image.GetHeight();
    switch (m_drawMode) {
    case DrawMode::TopLeft: return canvas.DrawImage(m_image, 0, 0, ownWidth, ownHeight);
    case DrawMode::Centred:
        // A picture 40 wide in a window 100 wide starts at 50 - 20 = 30. One 140 wide starts at 50
        // - 70 = -20 and loses the same on both sides.
        return canvas.DrawImage(m_image, width / 2 - ownWidth / 2, height / 2 - ownHeight / 2, ownWidth, ownHeight);
    case DrawMode::Stretched: return canvas.DrawImage(m_image, 0, 0, width, height);
    }
}

void CPictureBox::RedrawCoveredSiblings(const CRect& window) const {
    for (CWnd* sibling = GetWindow(GW_HWNDNEXT); sibling; sibling = sibling->GetWindow(GW_HWNDNEXT)) {
        CRect place;
        sibling->GetWindowRect(&place);
        // Only the answer counts; the temporary rectangle just receives the intersection.
        if (!CRect().IntersectRect(&place, &window)) continue;
        // RedrawWindow wants the sibling's own client coordinates, so its place on the screen
        // drops out: a sibling of 80 by 20 gives -5, -5, 85, 25.
        const CRect area{-kRedrawMargin, -kRedrawMargin, place.Width() + kRedrawMargin, place.Height() + kRedrawMargin};
        sibling->RedrawWindow(&area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
}
