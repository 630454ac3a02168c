#include "foundation/cad/extended_data.h"

#include <algorithm>
#include <utility>

#include "host/database/object.h"
#include "host/database/symbol_tables.h"

namespace {

constexpr int kNoGroup = 0;

bool IsWithin(int type, std::initializer_list<std::pair<int, int>> ranges) {
    return std::ranges::any_of(ranges, [type](auto range) { return range.first <= type && type <= range.second; });
}

int XDataGroupOf(int type, int previousGroup) {
    if (type == RTSTR || IsWithin(type, {{0, 9}, {100, 100}, {102, 102}, {300, 309}, {320, 329}, {1000, 1005}})) {
        return AcDb::kDxfXdAsciiString;
    }
    if (type == RTPOINT || type == RT3DPOINT || IsWithin(type, {{10, 19}, {210, 239}, {1010, 1013}})) {
        return AcDb::kDxfXdXCoord;
    }
    if (type == RTREAL || IsWithin(type, {{38, 59}, {140, 149}, {1040, 1042}})) return AcDb::kDxfXdReal;
    if (type == RTSHORT || IsWithin(type, {{60, 79}, {170, 179}, {270, 279}, {1070, 1070}})) {
        return AcDb::kDxfXdInteger16;
    }
    if (type == RTLONG || IsWithin(type, {{90, 99}, {1071, 1071}})) return AcDb::kDxfXdInteger32;
    return previousGroup;
}

void AppendCopy(ResbufChain& chain, int group, const resbuf& item) {
    switch (group) {
    case AcDb::kDxfXdAsciiString: chain.Append(group, TextOf(item)); break;
    case AcDb::kDxfXdXCoord: chain.Append(group, PointOf(item)); break;
    case AcDb::kDxfXdReal: chain.Append(group, item.resval.rreal); break;
    case AcDb::kDxfXdInteger16: chain.Append(group, int32_t{item.resval.rint}); break;
    case AcDb::kDxfXdInteger32: chain.Append(group, item.resval.rlong); break;
    }
}

}  // namespace

ResbufChain ConvertToXDataList(const resbuf* chain) {
    ResbufChain converted;
    int lastGroup = kNoGroup;
    for (const resbuf* item = chain; item; item = item->rbnext) {
        const int group = XDataGroupOf(item->restype, lastGroup);
        if (group == kNoGroup || KindOfGroup(group) != KindOfGroup(item->restype)) continue;
        AppendCopy(converted, group, *item);
        lastGroup = group;
    }
    return converted;
}

Acad::ErrorStatus WriteXData(AcDbObject& object, std::wstring_view application, ResbufChain items, XDataMode mode) {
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
