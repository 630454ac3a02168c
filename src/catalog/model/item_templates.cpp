/*
 * Keeps a set of templates and turns it into XML text and back. ReadXml empties the set, then adds
 * what ReadTemplate makes of each element; WriteXml lets each template write itself between the
 * root tags. The file functions add no format of their own: they pass the same text to and from
 * the file helpers.
 */
#include "catalog/model/item_templates.h"

#include <sstream>

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_manager.h"
#include "foundation/xml/xml_file.h"

namespace TevGis::Data {
namespace {

// An item keeps its children only as long as it is in a catalog, so the pointer owns a catalog of its own.
CatalogItemPtr ReadTemplateItem(XmlElement element) {
    const auto home = boost::make_shared<CCatalog>();
    // The pointer counts references on home but points at the item, so the item and its children
    // last as long as a copy of the pointer does.
    return CatalogItemPtr(home, CCatalogManager::ReadCatalogItem(element, *home, nullptr).get());
}

ItemTemplatePtr ReadTemplate(XmlElement element) {
    const auto itemTemplate = boost::make_shared<CCatalogItemTemplate>(element.Text(L"itemType"));
    itemTemplate->SetNameMessageId(element.Int(L"msgName"));
    itemTemplate->SetVersion(element.Int(L"ver"));
    // Without this element the template has no item, and MergeTemplateProperties then answers 0.
    if (const XmlElement item = element.Child(kCatalogItemElement)) itemTemplate->SetItem(ReadTemplateItem(item));
    return itemTemplate;
}

}  // namespace

CCatalogItemTemplates::~CCatalogItemTemplates() = default;

ItemTemplatePtr& CCatalogItemTemplates::FindTemplate(ItemTemplatePtr& out, std::wstring_view itemType) const {
    return out = m_templates.Find(itemType);
}

int CCatalogItemTemplates::CopyTo(CCatalogItemTemplates& target) const {
    target.m_templates = m_templates.WithCopiedItems();
    return static_cast<int>(m_templates.size());
}

int CCatalogItemTemplates::ReadXml(std::wstring_view text) {
    Clear();
    const CXmlDocument xml(text);
    const XmlElement root = xml.Root(L"catalogItemTemplates");
    // An item nested too deeply throws here, which leaves the set with the templates added before
    // it, the old ones being gone already.
    for (const XmlElement element : root.Children(L"catalogItemTemplate")) Add(ReadTemplate(element));
    return root ? 1 : 0;
}

CString& CCatalogItemTemplates::WriteXml(CString& out) const {
    std::wostringstream text;
    text << L"<catalogItemTemplates>";
    for (const ItemTemplatePtr& itemTemplate : m_templates) itemTemplate->WriteXml(text);
    text << L"</catalogItemTemplates>";
    return out = text.view();
}

int CCatalogItemTemplates::LoadFromFile(std::wstring_view path) {
    return ReadXmlFile(path, [this](std::wstring_view text) { return ReadXml(text); });
}

int CCatalogItemTemplates::SaveToFile(std::wstring_view path) const {
    CString text;
    return WriteXmlFile(path, WriteXml(text));
}

}  // namespace TevGis::Data
