// Run-time classes: every host object can say what it is, be tested against a class and be copied.
#pragma once

#include <string_view>
#include <type_traits>

class AcRxClass {
public:
    AcRxClass(std::string_view name, const AcRxClass* parent, std::string_view dxfName)
        : m_name(name), m_dxfName(dxfName), m_parent(parent) {}
    AcRxClass(const AcRxClass&) = delete;
    AcRxClass& operator=(const AcRxClass&) = delete;

    std::string_view name() const { return m_name; }

    // The type under which a DXF file holds objects of the class; empty for classes that are only bases.
    std::string_view dxfName() const { return m_dxfName; }

    bool isDerivedFrom(const AcRxClass* other) const {
        return this == other || (m_parent && m_parent->isDerivedFrom(other));
    }

private:
    std::string_view m_name;
    std::string_view m_dxfName;
    const AcRxClass* m_parent;
};

class AcRxObject {
public:
    virtual ~AcRxObject() = default;

    static const AcRxClass* desc();
    virtual const AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* type) const { return isA()->isDerivedFrom(type); }

    // A copy that the caller owns and that is in no database; null for a class without a public copy constructor.
    virtual AcRxObject* clone() const;

protected:
    AcRxObject() = default;
    AcRxObject(const AcRxObject&) = default;
    AcRxObject& operator=(const AcRxObject&) = default;

    template <class T>
    static AcRxObject* CopyOf([[maybe_unused]] const T& object) {
        if constexpr (std::is_copy_constructible_v<T>) return new T(object);
        return nullptr;
    }
};

// In the public part of a class: desc, isA, clone, and cast, which answers null for null or another class.
#define ACRX_DECLARE_MEMBERS(Class)                                                              \
    static const AcRxClass* desc();                                                              \
    static Class* cast(AcRxObject* object) {                                                     \
        return object && object->isKindOf(desc()) ? static_cast<Class*>(object) : nullptr;       \
    }                                                                                            \
    static const Class* cast(const AcRxObject* object) {                                         \
        return object && object->isKindOf(desc()) ? static_cast<const Class*>(object) : nullptr; \
    }                                                                                            \
    AcRxObject* clone() const override;                                                          \
    const AcRxClass* isA() const override

// In its source file: `ACRX_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE");`
#define ACRX_DEFINE_MEMBERS(Class, Parent, dxfName)                   \
    const AcRxClass* Class::desc() {                                  \
        static const AcRxClass type(#Class, Parent::desc(), dxfName); \
        return &type;                                                 \
    }                                                                 \
    const AcRxClass* Class::isA() const {                             \
        return desc();                                                \
    }                                                                 \
    AcRxObject* Class::clone() const {                                \
        return CopyOf(*this);                                         \
    }                                                                 \
    static_assert(std::is_base_of_v<Parent, Class>)
