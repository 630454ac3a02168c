/*
 * Describes each modelled symbol table by its DXF name, its class and a function that creates a
 * blank record.
 */
#include "host/dxf/table_kinds.h"

#include "host/database/block_table.h"
#include "host/database/symbol_tables.h"

namespace {

template <class Table>
TableKind KindOf() {
    using Record = typename Table::Record;
    // The lambda captures nothing, so it converts to the plain function pointer that TableKind
    // holds.
    return {Record::desc()->dxfName(), Table::desc(),
            []() -> std::unique_ptr<AcDbSymbolTableRecord> { return std::make_unique<Record>(); }};
}

}  // namespace

std::span<const TableKind> TableKinds() {
    // Static, because the returned span only refers to the array.
    static const TableKind kinds[] = {KindOf<AcDbLinetypeTable>(),  KindOf<AcDbLayerTable>(),
                                      KindOf<AcDbTextStyleTable>(), KindOf<AcDbRegAppTable>(),
                                      KindOf<AcDbDimStyleTable>(),  KindOf<AcDbBlockTable>()};
    return kinds;
}
