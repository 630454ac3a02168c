// A named, switchable set of handlers for the framework's events.
#pragma once

#include <cstdint>

#include "data/config/module_configuration.h"

namespace TevGis {

// Responders override the handlers they need. This module calls none of them.
class IFrameworkEventResponder {
public:
    static constexpr int kInactive = 0;
    static constexpr int kActive = 1;

    IFrameworkEventResponder(const CString& name, uint32_t displayNameMessage, int tag, int state, int enabled)
        : m_name(name), m_displayNameMessage(displayNameMessage), m_tag(tag), m_state(state), m_enabled(enabled) {}
    virtual ~IFrameworkEventResponder() = default;

    // Eighteen events that a responder may refuse, then six that it only hears of.
    virtual BOOL OnRequest1() { return TRUE; }
    virtual BOOL OnRequest2() { return TRUE; }
    virtual BOOL OnRequest3() { return TRUE; }
    virtual BOOL OnRequest4() { return TRUE; }
    virtual BOOL OnRequest5() { return TRUE; }
    virtual BOOL OnRequest6() { return TRUE; }
    virtual BOOL OnRequest7() { return TRUE; }
    virtual BOOL OnRequest8() { return TRUE; }
    virtual BOOL OnRequest9() { return TRUE; }
    virtual BOOL OnRequest10() { return TRUE; }
    virtual BOOL OnRequest11() { return TRUE; }
    virtual BOOL OnRequest12() { return TRUE; }
    virtual BOOL OnRequest13() { return TRUE; }
    virtual BOOL OnRequest14() { return TRUE; }
    virtual BOOL OnRequest15() { return TRUE; }
    virtual BOOL OnRequest16() { return TRUE; }
    virtual BOOL OnRequest17() { return TRUE; }
    virtual BOOL OnRequest18() { return TRUE; }
    virtual void OnNotice1() {}
    virtual void OnNotice2() {}
    virtual void OnNotice3() {}
    virtual void OnNotice4() {}
    virtual void OnNotice5() {}
    virtual void OnNotice6() {}

    CString GetName() const { return m_name; }
    CString GetDisplayName() const { return MessageText(m_displayNameMessage); }
    int GetTag() const { return m_tag; }

    int GetState() const { return m_state; }
    // A responder that is not enabled becomes inactive, whatever is asked.
    void SetState(int state) { m_state = m_enabled ? state : kInactive; }
    int IsEnabled() const { return m_enabled; }
    void SetEnabled(int enabled) { m_enabled = enabled; }

private:
    CString m_name;
    uint32_t m_displayNameMessage;
    int m_tag;
    int m_state;
    int m_enabled;
};

}  // namespace TevGis
