// What a catalog kind offers for making new items.
#pragma once

#include "catalog/model/item_template.h"

namespace TevGis::Data {

// Implemented by other modules, which rely on the order of the operations.
class KESTIL_API ICatalogItemFactory {
public:
    virtual void Reserved0() {}
    virtual CatalogItemPtr& CreateItem(CatalogItemPtr& out, const CCatalogItemTemplate* itemTemplate,
                                       const wchar_t* text) = 0;
    // Appends the kind's templates.
    virtual void GetTemplates(ItemTemplateList& out) = 0;

    virtual ~ICatalogItemFactory() = default;
};

}  // namespace TevGis::Data
