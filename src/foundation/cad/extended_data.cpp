#include "foundation/cad/extended_data.h"

#include <utility>

#include "foundation/cad/chain_copy.h"
#include "host/database/object.h"
#include "host/database/symbol_tables.h"

ResbufChain ConvertToXDataList(const resbuf* chain) {
    using namespace AcDb;
    return CopyUnderCodes(chain, {kDxfXdAsciiString, kDxfXdXCoord, kDxfXdReal, kDxfXdInteger16, kDxfXdInteger32});
}

Acad::ErrorStatus WriteXData(AcDbObject& object, std::wstring_view application, ResbufChain items, XDataMode mode) {
    // The host takes an empty name for all applications, so the items would go to the first of them.
    if (application.empty()) return Acad::eInvalidInput;
    ResbufChain chain(object.xData(application));
    if (!chain) {
        acdbRegApp(application);
        chain.Append(AcDb::kDxfRegAppName, application);
    }
    ResbufChain oldItems(std::exchange(chain->rbnext, nullptr));
    if (mode == XDataMode::Append) chain.Append(std::move(oldItems));
    chain.Append(std::move(items));
    if (mode == XDataMode::Prepend) chain.Append(std::move(oldItems));
    return object.setXData(chain.get());
}

Acad::ErrorStatus RemoveXData(AcDbObject& object, std::wstring_view application) {
    const ResbufChain name(acutBuildList(AcDb::kDxfRegAppName, application));
    return object.setXData(name.get());
}
