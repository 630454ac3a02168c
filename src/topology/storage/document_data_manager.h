// Keeps one value for each document and working database.
#pragma once

#include <map>

#include "host/editor/document.h"

namespace TevGis::Topology {

// A value is default-constructed on its first access and goes when its document is about to be destroyed.
template <class T>
class TEVDataManager final : public AcApDocManagerReactor {
public:
    TEVDataManager() { acDocManagerPtr()->addReactor(this); }
    TEVDataManager(const TEVDataManager&) = delete;
    TEVDataManager& operator=(const TEVDataManager&) = delete;
    ~TEVDataManager() override {
        if (AcApDocManager* documents = acDocManagerPtr()) documents->removeReactor(this);
    }

    // The value of that document and the present working database.
    T& GetData(AcApDocument* document) { return m_values[document][acdbHostApplicationServices()->workingDatabase()]; }
    T& GetCurrent(AcApDocument* document = acDocManagerPtr()->curDocument()) { return GetData(document); }

    void documentToBeDestroyed(AcApDocument* document) override { m_values.erase(document); }

private:
    std::map<AcApDocument*, std::map<AcDbDatabase*, T>> m_values;
};

// The name by which the system manager knows it.
template <class T>
using CTEVDocDataManager = TEVDataManager<T>;

}  // namespace TevGis::Topology
