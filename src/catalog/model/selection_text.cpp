// What an editor shows for a property that picks catalog items.

#include "catalog/model/catalog_manager.h"
#include "data/config/module_configuration.h"
#include "data/properties/property_ex.h"
#include "host/os/format.h"

namespace TevGis::Data {

// The number of picks decides: none gives a message, three give "Selected: 3 items", and one gives
// the item's name.
CString& CPropertyEx::GetCatalogSelectionText(CString& out) const {
    constexpr int kNothingSelectedMessage = 7221;

    const CStringArray& picked = GetCIPr();
    if (picked.IsEmpty()) return out = MessageText(kNothingSelectedMessage);
    if (picked.GetSize() > 1) return out = FormatText(L"Selected: %d items", picked.GetSize());

    // Cleared first, so that an unset or missing catalog, or an item it lacks, gives an empty text
    // and not the caller's old one.
    out.Empty();
    CatalogPtr catalog;
    CatalogItemPtr item;
    if (!GetCIPc().IsEmpty() && CCatalogManager::GetInstance()->GetCatalog(catalog, GetCIPc(), GetCIPd()) &&
        catalog->FindItem(item, picked[0])) {
        item->GetName(out);
    }
    return out;
}

}  // namespace TevGis::Data
