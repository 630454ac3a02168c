// The pipe manager's lookups in the pipe catalog.

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "catalog/model/item_listing.h"
#include "catalog/pipes/pipe_manager.h"

namespace TevGis::Data {
namespace {

using PipeValue = double (IPipeTypeHandler::*)(const CatalogItemPtr&);

// The group's children that have a handler, by one of the handler's values.
auto RankPipes(const CPipeManager& pipes, const CatalogItemPtr& group, PipeValue valueOf) {
    // A missing group gives an empty ranking. Values come in ascending order, which lower_bound in
    // FindPipe turns into "the next larger".
    return RankChildren(group, [&](const CatalogItemPtr& item) -> std::optional<double> {
        IPipeTypeHandler* handler = pipes.FindHandler(item);
        if (!handler) return std::nullopt;
        return (handler->*valueOf)(item);
    });
}

// Tries the document's catalog, then the library's. With sizes 100, 150 and 200 and the value 120,
// lower_bound stops at 150: kExact rejects it and goes on to the next source, while the other
// modes take it.
CatalogItemPtr FindPipe(const CPipeManager& pipes, PipeValue valueOf, std::wstring_view groupName, double value,
                        int mode) {
    for (const int source : {kFromDocument, kFromLibrary}) {
        if (source == kFromDocument && mode == CPipeManager::kNextLargerInLibrary) continue;

        // The ranking holds its own pointers to the items, so the group may go at the end of this
        // statement.
        const auto ranking = RankPipes(pipes, FindGroupByName(kPipeCatalog, source, groupName), valueOf);
        const auto found = ranking.lower_bound(value);
        if (found == ranking.end()) continue;
        // Values are compared without tolerance. In a mode that searches both sources and accepts
        // larger values, a larger pipe of the document is taken even when the library has an exact
        // match.
        if (found->first == value || (found->first > value && mode != CPipeManager::kExact)) {
            CatalogItemPtr item;
            // Fetched anew by GUID through the catalog manager; whatever that finds ends the
            // search, even null.
            return CPipeManager::FindPipeCatalogItem(item, found->second->GetGuid());
        }
    }
    return nullptr;
}

}  // namespace

CatalogPtr& CPipeManager::GetPipeCatalog(CatalogPtr& out) {
    return CCatalogManager::GetInstance()->GetCatalog(out, kPipeCatalog, kFromDocument);
}

CatalogPtr& CPipeManager::GetLibraryPipeCatalog(CatalogPtr& out) {
    return CCatalogManager::GetInstance()->GetCatalog(out, kPipeCatalog, kFromLibrary);
}

CatalogItemPtr& CPipeManager::FindPipeCatalogItem(CatalogItemPtr& out, std::wstring_view key) {
    return CCatalogManager::GetInstance()->FindCatalogItem(out, kPipeCatalog, key);
}

void CPipeManager::GetPipeGroups(CatalogItemList& out, int fromLibrary) {
    AppendGroups(kPipeCatalog, fromLibrary, out);
}

// Appends in ascending nominal size without clearing the list; an unknown GUID adds nothing.
void CPipeManager::GetSortedGroupItems(std::wstring_view groupGuid, CatalogItemList& out, int fromLibrary) const {
    const CatalogItemPtr group = FindGroupByGuid(kPipeCatalog, fromLibrary, groupGuid);
    AppendItems(RankPipes(*this, group, &IPipeTypeHandler::GetNominalSize), out);
}

// Of several groups with this name, only the first in GUID order is listed.
void CPipeManager::GetSortedGroupItemsByName(std::wstring_view groupName, CatalogItemList& out, int fromLibrary) const {
    const CatalogItemPtr group = FindGroupByName(kPipeCatalog, fromLibrary, groupName);
    AppendItems(RankPipes(*this, group, &IPipeTypeHandler::GetNominalSize), out);
}

// Without a match out becomes null instead of keeping its old item. The two functions after this
// one differ from it only in the handler value they compare.
CatalogItemPtr& CPipeManager::FindPipeByValue5(CatalogItemPtr& out, std::wstring_view groupName, double value,
                                               int mode) const {
    return out = FindPipe(*this, &IPipeTypeHandler::GetItemValue5, groupName, value, mode);
}

CatalogItemPtr& CPipeManager::FindPipeByValue6(CatalogItemPtr& out, std::wstring_view groupName, double value,
                                               int mode) const {
    return out = FindPipe(*this, &IPipeTypeHandler::GetItemValue6, groupName, value, mode);
}

CatalogItemPtr& CPipeManager::FindPipeByNominalSize(CatalogItemPtr& out, std::wstring_view groupName, double value,
                                                    int mode) const {
    return out = FindPipe(*this, &IPipeTypeHandler::GetNominalSize, groupName, value, mode);
}

}  // namespace TevGis::Data
