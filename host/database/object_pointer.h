// Holds a database object for a scope: closes it at the end, or deletes it if it never reached a database.
#pragma once

#include <utility>

#include "host/database/object.h"

template <class T>
class AcDbObjectPointer {
public:
    AcDbObjectPointer() = default;

    explicit AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
        open(id, mode, openErased);
    }

    // Takes over an object that is open or new.
    explicit AcDbObjectPointer(T* object) : m_object(object) {}

    AcDbObjectPointer(AcDbObjectPointer&& other) noexcept : m_object(other.release()), m_failure(other.m_failure) {}
    AcDbObjectPointer& operator=(AcDbObjectPointer&& other) noexcept {
        std::swap(m_object, other.m_object);
        m_failure = other.m_failure;
        other.close();
        return *this;
    }
    ~AcDbObjectPointer() { close(); }

    // A new object, to be added to a database while it is held.
    template <class... Arguments>
    static AcDbObjectPointer create(Arguments&&... arguments) {
        return AcDbObjectPointer(new T(std::forward<Arguments>(arguments)...));
    }

    Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
        const Acad::ErrorStatus status = acdbOpenObject(receive(), id, mode, openErased);
        m_failure = status == Acad::eOk ? Acad::eNullObjectPointer : status;
        return status;
    }

    // For calls that hand an open object out: `database->getLayerTable(layers.receive(), AcDb::kForRead)`.
    T*& receive() {
        close();
        return m_object;
    }

    void close() {
        T* object = release();
        if (!object) return;
        if (object->objectId().isNull()) {
            delete object;
        } else {
            object->close();
        }
    }

    T* release() { return std::exchange(m_object, nullptr); }

    Acad::ErrorStatus openStatus() const { return m_object ? Acad::eOk : m_failure; }
    explicit operator bool() const { return m_object != nullptr; }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

private:
    T* m_object = nullptr;
    Acad::ErrorStatus m_failure = Acad::eNullObjectPointer;
};
