// A data-provider module that offers nothing but its name.
#include "data/definitions/data_provider.h"

#include "kestil/export.h"

extern "C" KESTIL_API TevGis::Data::CDataProviderInfo* GetDataProviderInfo() {
    static TevGis::Data::CDataProviderInfo info;
    info.name = L"Test provider";
    return &info;
}
