// What the holders of entities, symbol tables and layers share: one open object, closed with its holder.
#pragma once

#include <utility>

#include "host/database/object.h"

// Move-only, so an open object never has two owners.
template <class T>
class COpenObject {
public:
    COpenObject(COpenObject&& other) noexcept { *this = std::move(other); }
    COpenObject& operator=(COpenObject&& other) noexcept {
        T* object = std::exchange(other.m_object, nullptr);
        Close();
        m_object = object;
        m_status = other.m_status;
        m_openMode = other.m_openMode;
        return *this;
    }

    // Leaves the status and the mode as they are.
    void Close() {
        if (m_object) std::exchange(m_object, nullptr)->close();
    }

    // Takes over an object that was just added to a database, and so is open for write.
    void Attach(T* object) {
        Close();
        m_object = object;
        m_status = Acad::eOk;
        m_openMode = AcDb::kForWrite;
    }

    explicit operator bool() const { return m_object != nullptr; }
    bool IsOpenForWrite() const { return m_object && m_openMode == AcDb::kForWrite; }
    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

    // Of the last operation; eNullObjectPointer before the first.
    Acad::ErrorStatus GetStatus() const { return m_status; }
    Acad::ErrorStatus SetStatus(Acad::ErrorStatus status) { return m_status = status; }
    AcDb::OpenMode GetOpenMode() const { return m_openMode; }

protected:
    COpenObject() = default;
    ~COpenObject() { Close(); }

    // Closes what was held first. An erased object does not open, nor one of another class (eNotThatKindOfClass).
    Acad::ErrorStatus OpenById(AcDbObjectId id, AcDb::OpenMode mode) {
        Close();
        m_openMode = mode;
        return m_status = acdbOpenObject(m_object, id, mode);
    }

    T* m_object = nullptr;
    Acad::ErrorStatus m_status = Acad::eNullObjectPointer;
    AcDb::OpenMode m_openMode = AcDb::kForRead;
};
