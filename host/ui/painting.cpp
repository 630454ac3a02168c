/*
 * Collects drawing on a canvas that starts fully transparent, so pixels left unfilled let the
 * window's earlier picture show through once the destructor presents it.
 */
#include "host/ui/painting.h"

CPaintDC::CPaintDC(CWnd* window)
    : m_window(window), m_canvas(window->m_rectangle.Width(), window->m_rectangle.Height(), 0) {}

CPaintDC::~CPaintDC() {
    m_window->Present(m_canvas, 0, 0);
}

void CPaintDC::FillSolidRect(const CRect* rectangle, ARGB colour) {
    const Gdiplus::Bitmap fill(rectangle->Width(), rectangle->Height(), colour);
    m_canvas.DrawImage(fill, rectangle->left, rectangle->top, fill.GetWidth(), fill.GetHeight());
}
