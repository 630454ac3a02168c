/*
 * Copies and writes item templates, and finds the category by which items and templates are
 * matched. A template holds its layout as an ordinary catalog item, so copying and writing are
 * passed on to that item's CopyTo and WriteXml.
 */
#include "catalog/model/item_template.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "data/properties/properties_ex.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"

namespace TevGis::Data {

CCatalogItemTemplate::~CCatalogItemTemplate() = default;

void CCatalogItemTemplate::SetNameMessageId(int id) {
    m_nameMessageId = id;
    m_nameText = MessageText(id);
}

void CCatalogItemTemplate::CopyTo(CCatalogItemTemplate& target) const {
    // Copied before the assignment below, which makes target share m_item until the last line
    // replaces it. A template without an item gives the target a blank one, not null.
    auto item = boost::make_shared<CCatalogItem>();
    if (m_item) m_item->CopyTo(*item);
    target = *this;
    target.m_item = std::move(item);
}

void CCatalogItemTemplate::WriteXml(std::wostream& out) const {
    // The name text is not written; setting the message id on reading looks it up again.
    WriteFormatted(out, LR"(<catalogItemTemplate itemType="%s" msgName="%d" ver="%d">)", EncodeXmlValue(m_itemType),
                   m_nameMessageId, m_version);
    if (m_item) m_item->WriteXml(out);
    out << L"</catalogItemTemplate>";
}

boost::shared_ptr<CCategory>& FindCategoryByNameMessage(boost::shared_ptr<CCategory>& out, int nameMessageId,
                                                        const boost::shared_ptr<CPropertiesEx>& set) {
    if (!set) return out = nullptr;
    const auto& categories = set->GetCategories();
    const auto found = std::find_if(categories.begin(), categories.end(), [&](const auto& category) {
        return category->GetNameMessageId() == nameMessageId;
    });
    return out = found == categories.end() ? nullptr : *found;
}

}  // namespace TevGis::Data
