#include "host/editor/document.h"

#include <algorithm>

#include "host/editor/graphics.h"

namespace {

AcApDocManager* livingManager = nullptr;

// Made when the library loads, so that it outlives the listeners of every program and module.
AcApDocManager processManager;

}  // namespace

AcApDocManager* acDocManagerPtr() {
    return livingManager;
}

void AcApDocument::Regen() {
    ++m_regens;
    acedRedraw(nullptr, kRedrawUnhighlight);
}

AcApDocManager::AcApDocManager() {
    if (!livingManager) livingManager = this;
}

AcApDocManager::~AcApDocManager() {
    if (livingManager == this) livingManager = nullptr;
}

std::vector<AcApDocument*> AcApDocManager::documents() const {
    std::vector<AcApDocument*> documents;
    for (const auto& document : m_documents) documents.push_back(document.get());
    return documents;
}

AcApDocument* AcApDocManager::newDocument() {
    return Add(std::make_unique<AcDbDatabase>(), {});
}

AcApDocument* AcApDocManager::openDocument(std::wstring_view path, CString& error) {
    auto database = std::make_unique<AcDbDatabase>(false);
    if (database->readDwgFile(path) == Acad::eOk) return Add(std::move(database), path);
    error = database->readError();
    return nullptr;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document) {
    if (!IsOpen(document)) return Acad::eNoDocument;
    m_current = document;
    acdbHostApplicationServices()->setWorkingDatabase(document->database());
    Notify(&AcApDocManagerReactor::documentBecameCurrent, document);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document) {
    if (!IsOpen(document)) return Acad::eNoDocument;
    Notify(&AcApDocManagerReactor::documentToBeDestroyed, document);
    if (m_current == document) m_current = nullptr;
    std::erase_if(m_documents, [&](const auto& open) { return open.get() == document; });
    if (!m_current && !m_documents.empty()) setCurDocument(m_documents.back().get());
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode, const wchar_t*,
                                               const wchar_t*, bool) {
    if (!IsOpen(document)) return Acad::eNoDocument;
    if (mode != AcAp::kWrite) return Acad::eInvalidInput;
    ++document->m_locks;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
    if (!IsOpen(document)) return Acad::eNoDocument;
    if (document->m_locks == 0) return Acad::eNotLocked;
    --document->m_locks;
    return Acad::eOk;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
    if (reactor && std::ranges::count(m_reactors, reactor) == 0) m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
    std::erase(m_reactors, reactor);
}

AcApDocument* AcApDocManager::Add(std::unique_ptr<AcDbDatabase> database, const CString& fileName) {
    AcApDocument* document =
        m_documents.emplace_back(std::make_unique<AcApDocument>(std::move(database), fileName)).get();
    Notify(&AcApDocManagerReactor::documentCreated, document);
    setCurDocument(document);
    return document;
}

bool AcApDocManager::IsOpen(const AcApDocument* document) const {
    return std::ranges::any_of(m_documents, [&](const auto& open) { return open.get() == document; });
}

void AcApDocManager::Notify(void (AcApDocManagerReactor::*event)(AcApDocument*), AcApDocument* document) {
    for (AcApDocManagerReactor* reactor : std::vector(m_reactors)) {
        if (std::ranges::count(m_reactors, reactor) > 0) (reactor->*event)(document);
    }
}
