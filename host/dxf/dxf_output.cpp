/*
 * Writes drawing values as DXF groups. Groups is the counterpart of ToGroupList: the code of each
 * item decides how its stored bytes are read back, and text goes straight to Utf8 because a list
 * holds it in that form already.
 */
#include "host/dxf/dxf_output.h"

#include "host/database/symbol_tables.h"
#include "host/os/unicode.h"

void DxfOutput::Text(int code, std::wstring_view text) {
    Utf8(code, ToUtf8(text));
}

void DxfOutput::Symbol(int code, AcDbObjectId recordId) {
    // A record without a name writes no group at all.
    if (const CString name = SymbolNameOf(recordId); !name.IsEmpty()) Text(code, name);
}

void DxfOutput::Groups(const GroupList& groups) {
    for (const GroupList::Item item : groups) {
        switch (KindOfGroup(item.code)) {
        case GroupKind::None: break;
        case GroupKind::Text: Utf8(item.code, item.bytes); break;
        case GroupKind::Bytes: Bytes(item.code, item.bytes); break;
        case GroupKind::Point: Point(item.code, item.As<AcGePoint3d>()); break;
        case GroupKind::Real: Real(item.code, item.As<double>()); break;
        case GroupKind::Int16:
        case GroupKind::Int32:
        case GroupKind::Int64: Int(item.code, item.As<int64_t>()); break;
        case GroupKind::Name: Id(item.code, item.As<AcDbObjectId>()); break;
        }
    }
}
