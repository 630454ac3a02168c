// The generic reader and writer on drawing objects. Their entity side is in topology/entities/entity_data.cpp.
#include "data/definitions/generic_access.h"

#include <utility>

#include "data/definitions/data_definition.h"
#include "data/values/data_box.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "host/os/numbers.h"

namespace TevGis::Data::Internal {
namespace {

using namespace AcDb;

// Whether an item of extended data is a value of that kind, or an entry of a list of that kind.
bool HoldsKind(const resbuf& item, int kind) {
    switch (item.restype) {
    case kDxfXdAsciiString:
    case kDxfXdLayerName:
    case kDxfXdHandle: return kind == kTextKind || kind == kStringListKind;
    // A control string counts as a single text but not as a list entry, so the braces that group
    // extended data do not turn up as list items.
    case kDxfXdControlString: return kind == kTextKind;
    case kDxfXdXCoord:
    case kDxfXdWorldXCoord:
    case kDxfXdWorldXDisp:
    case kDxfXdWorldXDir: return kind == kPointKind || kind == kPointListKind;
    case kDxfXdReal:
    case kDxfXdDist:
    case kDxfXdScale: return kind == kRealKind;
    case kDxfXdInteger16: return kind == kShortKind;
    case kDxfXdInteger32: return kind == kLongKind;
    default: return false;
    }
}

// Takes the first item of the definition's kind and passes over the others, such as the
// application name that leads a chain of extended data. The value becomes null when no item fits.
void ReadScalar(const ResbufChain& data, const CDataDefinition& definition, bool applyScale, CDataBox& value) {
    const int kind = definition.GetDataType();
    const resbuf* item = data.get();
    while (item && !HoldsKind(*item, kind)) item = item->rbnext;
    if (!item) {
        value.SetNullFlag(true);
        return;
    }
    // Both the caller and the definition must ask for the calculation. With factor 2 and offset 1,
    // a stored 10 reads as 21; otherwise it stays 10.
    const auto scaled = [&](double number) {
        if (!applyScale || !definition.GetDoCalculation()) return number;
        return number * definition.GetScaleFactor() + definition.GetOffset();
    };
    switch (kind) {
    case kRealKind: value.SetDouble(scaled(item->resval.rreal)); break;
    // Scaling can carry a 16-bit number out of its range: 30000 with factor 2 is 60000. The result
    // therefore goes into 32 bits, through a saturating cast, because the double may exceed even
    // those.
    case kShortKind: value.SetShort(SaturatingCast<int32_t>(scaled(item->resval.rint))); break;
    case kLongKind: value.SetLong(SaturatingCast<int32_t>(scaled(item->resval.rlong))); break;
    case kPointKind: value.SetPoint(PointOf(*item)); break;
    case kTextKind: value.SetString(TextOf(*item)); break;
    }
}

CStringArray ReadTexts(const ResbufChain& data) {
    CStringArray texts;
    for (const resbuf& item : data) {
        if (HoldsKind(item, kStringListKind)) texts.Add(TextOf(item));
    }
    return texts;
}

AcGePoint3dArray ReadPoints(const ResbufChain& data) {
    AcGePoint3dArray points;
    for (const resbuf& item : data) {
        if (HoldsKind(item, kPointListKind)) points.append(PointOf(item));
    }
    return points;
}

// Empty when the value cannot be stored as that kind.
ResbufChain ItemsOf(const CDataBox& value, int kind) {
    // Kinds without a case leave the chain empty, which WriteObject takes as a refusal. The items
    // carry values only; the application name is given to WriteXData separately.
    ResbufChain items;
    switch (kind) {
    case kTextKind: items.Append(kDxfXdAsciiString, value.GetString()); break;
    case kRealKind: items.Append(kDxfXdReal, value.GetDouble()); break;
    case kPointKind: items.Append(kDxfXdXCoord, value.GetPoint()); break;
    case kLongKind: items.Append(kDxfXdInteger32, value.GetLong()); break;
    case kShortKind:
        // A plain narrowing would store 40000 as -25536, so a number outside -32768 to 32767 adds
        // no item.
        if (std::in_range<int16_t>(value.GetShort())) items.Append(kDxfXdInteger16, value.GetShort());
        break;
    case kStringListKind:
        for (const CString& text : value.GetStringArrayRef()) items.Append(kDxfXdAsciiString, text);
        break;
    case kPointListKind:
        for (const AcGePoint3d& point : value.GetPointListRef()) items.Append(kDxfXdXCoord, point);
        break;
    }
    return items;
}

// Runs the change when the object is open for write, and leaves its status in the holder.
template <class Change>
BOOL ChangeObject(CEntityPtr<AcDbEntity>& object, Change change) {
    // The change runs only in the writable case, so it may dereference the object. The holder's
    // status is overwritten either way and then decides the result.
    const bool isWritable = object && object.GetOpenMode() == kForWrite;
    object.SetStatus(isWritable ? change(*object) : Acad::eNotOpenForWrite);
    return object.GetStatus() == Acad::eOk;
}

}  // namespace

BOOL CDR_0000::ReadObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, CDataBox& value, void*,
                          BOOL applyScale) {
    if (!definition || !object) return FALSE;
    // The host takes an empty name for all applications.
    const CString& application = definition->GetEedTag();
    // An object that is not open, or a definition without an application name, gives an empty
    // chain, from which the cases below make a null value or an empty list.
    const ResbufChain data(*object && !application.IsEmpty() ? (*object)->xData(application) : nullptr);
    switch (definition->GetDataType()) {
    case kRealKind:
    case kShortKind:
    case kLongKind:
    case kPointKind:
    case kTextKind: ReadScalar(data, *definition, applyScale, value); return TRUE;
    // The result tells whether the application has data at all. Data without one fitting item
    // still gives TRUE, with an empty list.
    case kStringListKind: value.SetStringArray(ReadTexts(data)); return data.get() != nullptr;
    case kPointListKind: value.SetPointList(ReadPoints(data)); return data.get() != nullptr;
    default: return TRUE;
    }
}

BOOL CDW_0000::WriteObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, const CDataBox& value, void*) {
    if (!definition || !object) return FALSE;
    ResbufChain items = ItemsOf(value, definition->GetDataType());
    // The chain is tested before it is moved from, and an empty one returns before the object is
    // touched, so the old value and the holder's status remain.
    return items && ChangeObject(*object, [&](AcDbEntity& entity) {
               return WriteXData(entity, definition->GetEedTag(), std::move(items));
           });
}

BOOL CDW_0000::RemoveObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, void*) {
    if (!definition || !object) return FALSE;
    return ChangeObject(*object, [&](AcDbEntity& entity) { return RemoveXData(entity, definition->GetEedTag()); });
}

}  // namespace TevGis::Data::Internal
