// Fills a storage from a "tpl" document.
#include <boost/smart_ptr/make_shared_object.hpp>

#include "foundation/xml/xml_document.h"
#include "topology/entities/guid_pool.h"
#include "topology/storage/topology_storage.h"

namespace TevGis::Topology {

namespace {

// An entity without a drawing object is dropped, and its children are not read.
template <class Entity>
void ReadEntities(XmlElement::ChildRange elements, CGuidPool& guids, std::vector<boost::shared_ptr<Entity>>& out) {
    for (const XmlElement element : elements) {
        auto entity = boost::make_shared<Entity>();
        entity->ReadAttributes(element, guids);
        if (entity->GetObjectId().isNull()) continue;
        entity->ReadChildren(element, guids);
        out.push_back(std::move(entity));
    }
}

}  // namespace

int CTopologyStorage::ParseXml(const CString& text) {
    return ParseXml(CXmlDocument(text));
}

int CTopologyStorage::ParseXml(const CXmlDocument& document) {
    Clear();
    const XmlElement root = document.Root(L"tpl");
    if (!root) return 0;
    const XmlElement nodeList = root.Child(L"ns");
    const XmlElement sectionList = nodeList ? nodeList.NextSibling(L"ss") : root.Child(L"ss");

    CGuidPool guids;
    std::vector<NodePtr> nodes;
    std::vector<SectionPtr> sections;
    try {
        ReadEntities(nodeList.Children(L"n"), guids, nodes);
        ReadEntities(sectionList.Children(L"s"), guids, sections);
    } catch (...) {
        AddAll(nodes, sections);
        throw;
    }
    AddAll(nodes, sections);
    return 1;
}

int CTopologyStorage::LoadFromFile(std::wstring_view path) {
    CXmlDocument document;
    return document.LoadFile(path) ? ParseXml(document) : 0;
}

}  // namespace TevGis::Topology
