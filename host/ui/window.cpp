/*
 * Keeps windows in a tree of raw pointers and paints them in memory. Create, LeaveParent and the
 * destructor keep parent and child links in step, and one focus pointer serves all windows.
 * Showing or invalidating a window queues a WM_PAINT through RedrawWindow; once WindowProc
 * receives it, OnPaint draws, and Present carries the layer from parent to parent into the root's
 * surface. SetWindowPos rearranges the child list that GetWindow walks.
 */
#include "host/ui/window.h"

#include <algorithm>

#include "host/ui/message_pump.h"
#include "host/ui/picture.h"
#include "host/ui/runtime_class.h"

namespace {

const CRuntimeClass kWindowClass("CWnd");

CWnd* focusedWindow = nullptr;

}  // namespace

BOOL CRect::IntersectRect(const CRect* first, const CRect* second) {
    // Worked out in a local first, since RedrawWindow passes the same rectangle as operand and
    // result.
    const CRect shared{std::max(first->left, second->left), std::max(first->top, second->top),
                       std::min(first->right, second->right), std::min(first->bottom, second->bottom)};
    // Rectangles that merely touch share nothing: with one ending at 10 and the other starting
    // there, left equals right.
    const bool overlap = shared.left < shared.right && shared.top < shared.bottom;
    *this = overlap ? shared : CRect();
    return overlap;
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (focusedWindow == this) focusedWindow = nullptr;
    DiscardMessages(this);
    LeaveParent();
    // Children may outlive their parent, so they become roots instead of keeping a dangling
    // pointer.
    for (CWnd* child : m_children) child->m_parent = nullptr;
}

const CRuntimeClass* CWnd::GetRuntimeClass() const {
    return &kWindowClass;
}

void CWnd::Create(UINT style, const CRect& rectangle, CWnd* parent) {
    // Without this, a window created a second time would stay in its former parent's list.
    LeaveParent();
    m_style = style;
    m_rectangle = rectangle;
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    InvalidateRect(nullptr);
}

void CWnd::LeaveParent() {
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = nullptr;
}

CWnd* CWnd::GetWindow(UINT relation) const {
    if (relation == GW_CHILD) return m_children.empty() ? nullptr : m_children.front();
    if (relation != GW_HWNDNEXT || !m_parent) return nullptr;
    // Stepping past the result requires that a window with a parent is in that parent's list, as
    // Create and LeaveParent ensure.
    const auto next = std::ranges::find(m_parent->m_children, this) + 1;
    return next == m_parent->m_children.end() ? nullptr : *next;
}

void CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    if (!(flags & SWP_NOMOVE)) m_rectangle.OffsetRect(x - m_rectangle.left, y - m_rectangle.top);
    if (!(flags & SWP_NOSIZE)) {
        m_rectangle.right = m_rectangle.left + width;
        m_rectangle.bottom = m_rectangle.top + height;
    }
    // A window placed after itself stays put; once erased, it would not be found and would move to
    // the front.
    if (!(flags & SWP_NOZORDER) && m_parent && insertAfter != this) {
        std::vector<CWnd*>& siblings = m_parent->m_children;
        std::erase(siblings, this);
        const auto before = std::ranges::find(siblings, insertAfter);
        siblings.insert(before == siblings.end() ? siblings.begin() : before + 1, this);
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
}

void CWnd::GetWindowRect(CRect* rectangle) const {
    *rectangle = m_rectangle;
    // Each rectangle is relative to its parent: a child at 5 in a root at 100 ends up at 105.
    for (const CWnd* above = m_parent; above; above = above->m_parent) {
        rectangle->OffsetRect(above->m_rectangle.left, above->m_rectangle.top);
    }
}

void CWnd::ScreenToClient(CRect* rectangle) const {
    CRect own;
    GetWindowRect(&own);
    rectangle->OffsetRect(-own.left, -own.top);
}

void CWnd::ModifyStyleEx(UINT remove, UINT add, UINT flags) {
    m_extendedStyle = (m_extendedStyle & ~remove) | add;
    // The added flags keep the zeros from being used as a position or size.
    if (flags != 0) SetWindowPos(nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
}

void CWnd::ShowWindow(int command) {
    // The style changes first, because RedrawWindow ignores a window that is not visible.
    m_style = command == SW_HIDE ? m_style & ~WS_VISIBLE : m_style | WS_VISIBLE;
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

BOOL CWnd::IsWindowVisible() const {
    return (m_style & WS_VISIBLE) && (!m_parent || m_parent->IsWindowVisible());
}

void CWnd::InvalidateRect(const CRect* rectangle, BOOL /*erase*/) {
    RedrawWindow(rectangle, RDW_INVALIDATE);
}

void CWnd::RedrawWindow(const CRect* rectangle, UINT flags) {
    CRect area;
    GetClientRect(&area);
    if (!(flags & RDW_INVALIDATE) || !IsWindowVisible()) return;
    if (rectangle && !area.IntersectRect(&area, rectangle)) return;

    MSG waiting;
    // One waiting WM_PAINT is enough, since it repaints the whole window.
    if (!PeekMessageW(&waiting, this, WM_PAINT, WM_PAINT, PM_NOREMOVE)) PostMessageW(this, WM_PAINT, 0, 0);
    if (!(flags & RDW_ALLCHILDREN)) return;
    for (CWnd* child : m_children) {
        // Shifts the area into the child's coordinates, where the recursive call cuts it to the
        // child's size or stops if they do not meet.
        CRect inChild = area;
        inChild.OffsetRect(-child->m_rectangle.left, -child->m_rectangle.top);
        child->RedrawWindow(&inChild, flags);
    }
}

uint32_t CWnd::GetPixel(int x, int y) const {
    if (m_parent) return m_parent->GetPixel(m_rectangle.left + x, m_rectangle.top + y);
    return m_surface ? m_surface->GetPixel(x, y) : 0;
}

// Hands the layer up to the root's surface; each window on the way cuts it to its own size.
void CWnd::Present(const Gdiplus::Bitmap& layer, int x, int y) {
    Gdiplus::Bitmap own(m_rectangle.Width(), m_rectangle.Height(), 0);
    // Starting from the old surface keeps what other windows have painted; after a resize, as much
    // of it as still fits.
    if (m_surface) own.DrawImage(*m_surface, 0, 0, m_surface->GetWidth(), m_surface->GetHeight());
    own.DrawImage(layer, x, y, layer.GetWidth(), layer.GetHeight());
    if (m_parent) {
        m_parent->Present(own, m_rectangle.left, m_rectangle.top);
    } else {
        m_surface = std::make_unique<Gdiplus::Bitmap>(std::move(own));
    }
}

void CWnd::SetFocus() {
    focusedWindow = this;
}

CWnd* CWnd::GetFocus() {
    return focusedWindow;
}

LRESULT CWnd::SendMessageW(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM, LPARAM) {
    // Visibility is tested again because the window may have been hidden while the message waited.
    if (message == WM_PAINT && IsWindowVisible()) OnPaint();
    return 0;
}
