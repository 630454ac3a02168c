// The open drawings: documents, their manager, its listeners, and the lock that guards a drawing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/database/database.h"

namespace AcAp {

enum DocLockMode { kNotLocked = 2, kWrite = 4 };

}  // namespace AcAp

class AcApDocument {
public:
    AcApDocument(std::unique_ptr<AcDbDatabase> database, const CString& fileName)
        : m_database(std::move(database)), m_fileName(fileName) {}

    AcDbDatabase* database() const { return m_database.get(); }
    const CString& fileName() const { return m_fileName; }  // empty for a new drawing

    AcAp::DocLockMode lockMode() const { return m_locks > 0 ? AcAp::kWrite : AcAp::kNotLocked; }
    int lockCount() const { return m_locks; }

    // The document's automation method: redraws the drawing, which wipes the temporary vectors and is counted.
    void Regen();
    int regenCount() const { return m_regens; }

private:
    friend class AcApDocManager;

    std::unique_ptr<AcDbDatabase> m_database;
    CString m_fileName;
    int m_locks = 0;
    int m_regens = 0;
};

class AcApDocManagerReactor {
public:
    virtual ~AcApDocManagerReactor() = default;

    virtual void documentCreated(AcApDocument*) {}
    virtual void documentBecameCurrent(AcApDocument*) {}
    virtual void documentToBeDestroyed(AcApDocument*) {}
};

class AcApDocManager {
public:
    AcApDocManager();
    AcApDocManager(const AcApDocManager&) = delete;
    AcApDocManager& operator=(const AcApDocManager&) = delete;
    ~AcApDocManager();

    // Null when no drawing is open.
    AcApDocument* curDocument() const { return m_current; }
    std::vector<AcApDocument*> documents() const;

    // Both make the document current. A file that cannot be read gives null, and the reason as one line.
    AcApDocument* newDocument();
    AcApDocument* openDocument(std::wstring_view path, CString& error);

    // Makes the document current and its database the working one.
    Acad::ErrorStatus setCurDocument(AcApDocument* document);

    // Discards the drawing. When it was current, the newest of the others becomes current.
    Acad::ErrorStatus closeDocument(AcApDocument* document);

    // Locks nest. A null or closed document gives eNoDocument.
    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const wchar_t* globalCommand = nullptr, const wchar_t* localCommand = nullptr,
                                   bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    // A listener may remove itself or another while it is being told.
    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);
    size_t reactorCount() const { return m_reactors.size(); }

private:
    AcApDocument* Add(std::unique_ptr<AcDbDatabase> database, const CString& fileName);
    bool IsOpen(const AcApDocument* document) const;
    void Notify(void (AcApDocManagerReactor::*event)(AcApDocument*), AcApDocument* document);

    std::vector<std::unique_ptr<AcApDocument>> m_documents;
    std::vector<AcApDocManagerReactor*> m_reactors;
    AcApDocument* m_current = nullptr;
};

// Null only at the end of the process, once the manager is destroyed.
AcApDocManager* acDocManagerPtr();
