/*
 * Shows one page of a parent dialog at a time and passes commands and queries to pages by id.
 * m_pages shares ownership of the registered pages, while m_currentPage is a plain pointer that
 * SwitchChild sets from GetChildDialog.
 */
#include "foundation/ui/dialog_pages.h"

#include <utility>

#include "foundation/store/shared_lookup.h"
#include "host/ui/message_pump.h"

BOOL CChildDialogBase::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN) {
        // TRUE marks the message as handled, so the base class never sees Escape.
        if (message->wParam == VK_ESCAPE) return TRUE;
        if (message->wParam == VK_RETURN) message->wParam = VK_TAB;
    }
    return CAdUiBaseDialog::PreTranslateMessage(message);
}

void IParentDialog::RegisterChild(UINT id, boost::shared_ptr<CChildDialogBase> page) {
    auto replaced = std::exchange(m_pages[id], std::move(page));
    // The shown page must outlive its replacement, since SwitchChild still has to call and hide
    // it.
    if (replaced.get() == m_currentPage) m_replacedCurrentPage = std::move(replaced);
}

CChildDialogBase* IParentDialog::FindChild(UINT id) const {
    return FindShared(m_pages, id).get();
}

void IParentDialog::SwitchChild(CWnd* parentWindow, CWnd* placeholder, UINT id) {
    if (m_currentPage) {
        m_currentPage->OnHidingInParent(parentWindow, placeholder, id);
        // The pointer is null before the window hides, so code that runs meanwhile finds no
        // current page. The kept page may be released only after this.
        std::exchange(m_currentPage, nullptr)->ShowWindow(SW_HIDE);
        m_replacedCurrentPage.reset();
    }
    m_currentPage = GetChildDialog(id);
    if (!m_currentPage) return;

    CRect place;
    placeholder->GetWindowRect(&place);
    // GetWindowRect answers screen coordinates, but a child window is placed in its parent's
    // client coordinates.
    parentWindow->ScreenToClient(&place);
    m_currentPage->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_SHOWWINDOW);
    m_currentPage->OnShownInParent();
    // The page may have switched on, even to none.
    if (m_currentPage) m_currentPage->InvalidateRect(nullptr, TRUE);
}

void IParentDialog::ForwardCommandA(UINT id) {
    if (CChildDialogBase* page = GetChildDialog(id)) page->OnParentCommandA();
}

void IParentDialog::ForwardCommandB(UINT id) {
    if (CChildDialogBase* page = GetChildDialog(id)) page->OnParentCommandB();
}

int IParentDialog::ForwardQuery(UINT id, LPARAM argument) {
    CChildDialogBase* page = GetChildDialog(id);
    return page ? page->OnParentQuery(argument) : 0;
}
