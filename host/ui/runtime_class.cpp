/*
 * Registers class objects as they are constructed, removes them as they are destroyed, and creates
 * windows by name; the earliest registered wins among equal names.
 */
#include "host/ui/runtime_class.h"

#include <algorithm>
#include <vector>

#include "host/ui/window.h"

namespace {

// Built on first use, because class objects at namespace scope may register before this file's
// globals exist.
std::vector<const CRuntimeClass*>& KnownClasses() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

CRuntimeClass::CRuntimeClass(std::string_view name, Factory factory) : m_name(name), m_factory(factory) {
    KnownClasses().push_back(this);
}

CRuntimeClass::~CRuntimeClass() {
    std::erase(KnownClasses(), this);
}

std::unique_ptr<CWnd> CRuntimeClass::CreateObject(std::string_view name) {
    const auto found = std::ranges::find(KnownClasses(), name, &CRuntimeClass::Name);
    return found != KnownClasses().end() && (*found)->m_factory ? (*found)->m_factory() : nullptr;
}
