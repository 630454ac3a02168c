// Dialogs that are shown one at a time as the pages of a parent dialog.
#pragma once

#include <map>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/ui/dialog.h"

class IParentDialog;

class CChildDialogBase : public CAdUiBaseDialog {
public:
    CChildDialogBase(UINT templateId, CWnd* parent, HINSTANCE resources)
        : CAdUiBaseDialog(templateId, parent, resources) {}

    void SetParentDialog(IParentDialog* parent) { m_parentDialog = parent; }

    // No key closes a page: Escape does nothing, and Enter acts as Tab.
    BOOL PreTranslateMessage(MSG* message) override;

    // The hooks are for a parent and its pages to agree on; the framework calls none of them.
    virtual void ChildHookA() = 0;
    virtual void OnParentCommandA() {}
    virtual void OnParentCommandB() {}
    virtual int OnParentQuery(LPARAM /*argument*/) { return 0; }
    virtual void OnShownInParent() = 0;
    virtual void OnHidingInParent(CWnd* parentWindow, CWnd* placeholder, UINT nextId) = 0;
    virtual void ChildHookB() {}
    virtual void ChildHookC() {}
    virtual void ChildHookD() {}

protected:
    IParentDialog* m_parentDialog = nullptr;
};

class IParentDialog {
public:
    virtual ~IParentDialog() = default;
    virtual void ParentHook() = 0;
    // Null when the id has no page.
    virtual CChildDialogBase* GetChildDialog(UINT id) = 0;

    // Replaces the page that the id had.
    void RegisterChild(UINT id, boost::shared_ptr<CChildDialogBase> page);
    bool HasChild(UINT id) const { return m_pages.contains(id); }
    CChildDialogBase* FindChild(UINT id) const;

    // Hides the current page, and shows the id's page, if it has one, where the placeholder is.
    void SwitchChild(CWnd* parentWindow, CWnd* placeholder, UINT id);

    // Without a page they do nothing, and the query answers 0.
    void ForwardCommandA(UINT id);
    void ForwardCommandB(UINT id);
    int ForwardQuery(UINT id, LPARAM argument);

protected:
    CChildDialogBase* m_currentPage = nullptr;

private:
    std::map<UINT, boost::shared_ptr<CChildDialogBase>> m_pages;
    boost::shared_ptr<CChildDialogBase> m_replacedCurrentPage;  // lives until it has been hidden
};
