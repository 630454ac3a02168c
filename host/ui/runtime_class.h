// Window classes that can say their name and, if they allow it, be created by it.
#pragma once

#include <memory>
#include <string_view>

class CWnd;

// Known by its name for as long as it exists, which is while its module is loaded.
class CRuntimeClass {
public:
    using Factory = std::unique_ptr<CWnd> (*)();

    explicit CRuntimeClass(std::string_view name, Factory factory = nullptr);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;
    ~CRuntimeClass();

    std::string_view Name() const { return m_name; }

    // Null for an unknown name and for a class without a factory.
    static std::unique_ptr<CWnd> CreateObject(std::string_view name);

private:
    std::string_view m_name;
    Factory m_factory;
};
