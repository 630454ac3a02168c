/*
 * Folds a filter list into one verdict in a single pass. Items outside a group of alternatives are
 * and-ed together, items inside one are or-ed, and the group's result joins the rest when it
 * closes. Nullopt means that the list itself is invalid, which is different from false, an entity
 * that does not fit.
 */
#include "host/editor/selection_filter.h"

#include "host/database/entities/block_reference.h"
#include "host/database/group_codes.h"
#include "host/database/resbuf.h"
#include "host/database/symbol_tables.h"
#include "host/os/unicode.h"

namespace {

bool IsOperator(const resbuf& item, std::wstring_view name) {
    return item.restype == AcDb::kDxfOperator && EqualNoCase(TextOf(item), name);
}

bool ShowsBlock(const AcDbEntity& entity, std::wstring_view name) {
    const auto* reference = AcDbBlockReference::cast(&entity);
    return reference && EqualNoCase(SymbolNameOf(reference->blockTableRecord()), name);
}

std::optional<bool> MeetsItem(const AcDbEntity& entity, const resbuf& item) {
    const std::wstring_view text = TextOf(item);
    switch (item.restype) {
    case AcDb::kDxfStart: return EqualNoCase(FromUtf8(entity.dxfName()), text);
    case AcDb::kDxfName: return ShowsBlock(entity, text);
    case AcDb::kDxfLayerName: return EqualNoCase(entity.layer(), text);
    case AcDb::kDxfRegAppName: return static_cast<bool>(ResbufChain(entity.xData(text)));
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<bool> PassesFilter(const AcDbEntity& entity, const resbuf* filter) {
    bool metAll = true;
    bool amongAlternatives = false;
    bool metAlternative = false;
    for (const resbuf* item = filter; item; item = item->rbnext) {
        if (item->restype == AcDb::kDxfXDataStart) continue;
        // Only the operator that fits the present state counts. A nested "<OR" or a stray "OR>"
        // goes on to MeetsItem, which has no case for operators and so invalidates the list.
        if (IsOperator(*item, amongAlternatives ? kFilterEndOr : kFilterBeginOr)) {
            if (amongAlternatives) metAll &= metAlternative;
            amongAlternatives = !amongAlternatives;
            metAlternative = false;
            continue;
        }
        // A failed item does not end the walk, so an invalid item further on is still found.
        const std::optional<bool> met = MeetsItem(entity, *item);
        if (!met) return std::nullopt;
        if (amongAlternatives) {
            metAlternative |= *met;
        } else {
            metAll &= *met;
        }
    }
    // A null list never enters the loop and passes every entity.
    return amongAlternatives ? std::nullopt : std::optional(metAll);
}
