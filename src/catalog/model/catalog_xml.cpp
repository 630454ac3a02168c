// The text in which a catalog is stored, in drawings and in library files.

#include <optional>
#include <sstream>

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_manager.h"
#include "data/config/module_configuration.h"
#include "data/properties/properties_ex.h"
#include "foundation/interaction/progress_bar.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "foundation/xml/xml_stream.h"
#include "kestil/exceptions.h"

namespace TevGis::Data {
namespace {

using Utility::CCoreProgressBar;

constexpr std::wstring_view kCatalogElement = L"catalog";
constexpr std::wstring_view kPropertiesElement = L"ppsEx";
constexpr int kCatalogVersion = 1;
constexpr int kReadingMessage = 9492;

// Throws a pointer made with new, so a handler must catch a pointer.
void CheckDepth(int depth) {
    if (depth > CCatalogItem::kMaxDepth) throw new ConfigurationFileException(L"Catalog items are nested too deeply");
}

// The range of the progress bar, from a quick look at the raw text.
int EstimateItemCount(std::wstring_view text) {
    constexpr std::wstring_view kItemStart = L"<catalogIt";
    // The start of an item as WriteXml writes it, up to the quote that opens the guid, is 19
    // characters long, so a jump of 57 also passes a guid of 38 characters.
    constexpr size_t kPastTheGuid = 57;
    constexpr int kMaxCount = 100000;

    int count = 0;
    // Opening tags count at every level of nesting, just as ReadItem steps the bar once per item;
    // closing tags do not match because of their slash. A jump past the end of the text makes find
    // return npos, which ends the loop.
    for (size_t at = text.find(kItemStart); at != text.npos && count < kMaxCount;
         at = text.find(kItemStart, at + kPastTheGuid)) {
        ++count;
    }
    return count;
}

}  // namespace

void CCatalogItem::WriteXml(std::wostream& out, int depth) const {
    CheckDepth(depth);
    // The guid is only escaped and ReadItem gets it with Attribute, while the picture is encoded
    // and read with Text. Writing and reading have to change together.
    WriteFormatted(out, LR"(<catalogItem guid="%s" isGroup="%d" ord="%d" nameMsg="%d" pic="%s" isDef="%d">)",
                   EscapeXmlAttribute(m_guid), m_isGroup, m_order, m_nameMessageId, EncodeXmlValue(m_picture),
                   m_isDefault);
    // Properties go before the children because ReadItem, once it finds them, looks for children
    // only behind them.
    if (m_properties) m_properties->WriteXml(out);
    for (const auto& [guid, child] : m_children) child->WriteXml(out, depth + 1);
    out << L"</catalogItem>";
}

CString& CCatalog::WriteXml(CString& out) const {
    // Building the text apart leaves out as it was when an item nested too deeply throws.
    std::wostringstream text;
    WriteFormatted(text, LR"(<catalog reference="%s" version="%d">)", EncodeXmlValue(m_reference), kCatalogVersion);
    for (const auto& [guid, item] : m_rootItems) item->WriteXml(text);
    text << L"</catalog>";
    return out = text.view();
}

// Adds to what the catalog holds instead of clearing it first. Without the root element it answers
// 0 and changes nothing.
int CCatalog::ReadXml(std::wstring_view text) {
    const CXmlDocument xml(text);
    const XmlElement catalog = xml.Root(kCatalogElement);
    if (!catalog) return 0;
    m_reference = catalog.Text(L"reference");
    ReadRootItems(catalog);
    return 1;
}

void CCatalog::ReadRootItems(XmlElement catalog) {
    for (const XmlElement element : catalog.Children(kCatalogItemElement)) {
        const CatalogItemPtr item = ReadItem(element, nullptr, 1);
        m_rootItems.try_emplace(item->GetGuid(), item);
    }
}

CatalogItemPtr CCatalog::ReadItem(XmlElement element, const CatalogItemPtr& parent, int depth) {
    CheckDepth(depth);
    CCoreProgressBar::GetInstance()->Step();

    const auto item = boost::make_shared<CCatalogItem>();
    item->SetGuid(element.Attribute(L"guid"));
    item->SetGroup(element.Int(L"isGroup"));
    item->SetOrder(element.Int(L"ord"));
    item->SetNameMessageId(element.Int(L"nameMsg"));
    item->SetPicture(element.Text(L"pic"));
    item->SetDefault(element.Int(L"isDef"));
    item->SetParent(parent);
    // The GUID must be set by now, being the key. Entering the item before its children are read
    // lets a parent precede its descendants; the first holder of a GUID keeps the entry.
    m_items.try_emplace(item->GetGuid(), item);
    Enrol(item);

    // The children stand behind the properties.
    XmlElement child = element.Child(kCatalogItemElement);
    if (const XmlElement properties = element.Child(kPropertiesElement)) {
        item->m_properties = boost::make_shared<CPropertiesEx>();
        item->m_properties->ReadXml(properties);
        child = properties.NextSibling(kCatalogItemElement);
    }
    // Reads depth first: a root item has depth 1, its children 2, and an item beyond kMaxDepth
    // ends the whole read with an exception.
    for (; child; child = child.NextSibling(kCatalogItemElement)) item->AddChild(ReadItem(child, item, depth + 1));
    return item;
}

// A missing element gives a blank item. One that is read gets into m_items, but ReadRootItems,
// which fills the root items, is not run here.
CatalogItemPtr CCatalogManager::ReadCatalogItem(XmlElement element, CCatalog& catalog, const CatalogItemPtr& parent) {
    return element ? catalog.ReadItem(element, parent, 1) : boost::make_shared<CCatalogItem>();
}

// The catalog is dereferenced even when the markup has no item element, so it must not be null.
CatalogItemPtr& CCatalogManager::ReadCatalogItem(CatalogItemPtr& out, std::wstring_view markup, CCatalog* catalog,
                                                 CatalogItemPtr parent) {
    const CXmlDocument xml(markup);
    return out = ReadCatalogItem(xml.Root(kCatalogItemElement), *catalog, parent);
}

CatalogItemPtr& CCatalogManager::ReadCatalogItem(CatalogItemPtr& out, std::wstring_view markup,
                                                 const CatalogPtr& catalog, CatalogItemPtr parent) {
    return ReadCatalogItem(out, markup, catalog.get(), std::move(parent));
}

CatalogPtr& CCatalogManager::ParseCatalog(CatalogPtr& out, const CString& text) const {
    return out = ReadCatalog(CXmlDocument(text));
}

// Without the root element the answer is an empty catalog marked m_sourceUnreadable, not null.
// Malformed text that still has a root is marked too, yet its items are read.
CatalogPtr CCatalogManager::ReadCatalog(const CXmlDocument& xml) const {
    const XmlElement root = xml.Root(kCatalogElement);
    const auto catalog = boost::make_shared<CCatalog>(root.Text(L"reference"));
    catalog->m_sourceUnreadable = !root || !xml.IsWellFormed();
    if (!root) return catalog;

    // Lives until the function returns or throws, and so spans the steps that ReadItem makes. It
    // stays empty for a kind that FindKind does not know.
    std::optional<Utility::CProgressLevel> progress;
    if (const CCatalogMetadata* kind = FindKind(catalog->GetReference())) {
        progress.emplace(FormatText(L"%s - %s", kind->GetDisplayName(), MessageText(kReadingMessage)), 0,
                         EstimateItemCount(xml.GetDocumentText()));
    }
    CCoreProgressBar::GetInstance()->Show();
    catalog->ReadRootItems(root);
    return catalog;
}

}  // namespace TevGis::Data
