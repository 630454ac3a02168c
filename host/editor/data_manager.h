// One value for each open document, made on first use and dropped with the document.
#pragma once

#include <map>

#include "host/editor/document.h"

template <class T>
class AcApDataManager : public AcApDocManagerReactor {
public:
    AcApDataManager() { acDocManagerPtr()->addReactor(this); }
    AcApDataManager(const AcApDataManager&) = delete;
    AcApDataManager& operator=(const AcApDataManager&) = delete;
    ~AcApDataManager() override {
        if (AcApDocManager* manager = acDocManagerPtr()) manager->removeReactor(this);
    }

    T& docData(AcApDocument* document) { return m_data[document]; }
    T& docData() { return docData(acDocManagerPtr()->curDocument()); }

    void documentToBeDestroyed(AcApDocument* document) override { m_data.erase(document); }

private:
    std::map<AcApDocument*, T> m_data;
};
