// The symbol tables that the host models, by the names under which a DXF file holds them.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "host/database/symbol_table.h"

struct TableKind {
    std::string_view name;  // of the table and of its records
    const AcRxClass* tableClass;
    std::unique_ptr<AcDbSymbolTableRecord> (*createRecord)();
};

// In the order of a file.
std::span<const TableKind> TableKinds();
