// Fills a storage from a "tpl" document.
#include <boost/smart_ptr/make_shared_object.hpp>

#include "foundation/store/dictionary_storage.h"
#include "foundation/xml/xml_document.h"
#include "kestil/exceptions.h"
#include "topology/entities/guid_pool.h"
#include "topology/storage/topology_batches.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

// The entities that were read so far, in document order.
class EntityLists {
public:
    // Appends to what earlier calls read, so LoadInBatches can call it once per batch. The GUID
    // pool lives as long as the lists and serves every batch.
    void Read(XmlElement root) {
        const XmlElement nodeList = root.Child(L"ns");
        // With a node list, only an "ss" behind it counts; without one, the root is searched for
        // it.
        const XmlElement sectionList = nodeList ? nodeList.NextSibling(L"ss") : root.Child(L"ss");
        ReadEntities(nodeList.Children(L"n"), m_nodes);
        ReadEntities(sectionList.Children(L"s"), m_sections);
    }

    const std::vector<NodePtr>& Nodes() const { return m_nodes; }
    const std::vector<SectionPtr>& Sections() const { return m_sections; }

private:
    // An entity without a drawing object is dropped, and its children are not read.
    template <class Entity>
    void ReadEntities(XmlElement::ChildRange elements, std::vector<boost::shared_ptr<Entity>>& out) {
        for (const XmlElement element : elements) {
            auto entity = boost::make_shared<Entity>();
            entity->ReadAttributes(element, m_guids);
            if (entity->GetObjectId().isNull()) continue;
            entity->ReadChildren(element, m_guids);
            out.push_back(std::move(entity));
        }
    }

    CGuidPool m_guids;
    std::vector<NodePtr> m_nodes;
    std::vector<SectionPtr> m_sections;
};

}  // namespace

int CTopologyStorage::ParseXml(const CString& text) {
    return ParseXml(CXmlDocument(text));
}

int CTopologyStorage::ParseXml(const CXmlDocument& document) {
    // Runs before the root is looked for, so an answer of 0 leaves the storage empty.
    // LoadFromFile, in contrast, keeps the content when the file fails to load.
    Clear();
    const XmlElement root = document.Root(L"tpl");
    if (!root) return 0;

    EntityLists lists;
    try {
        lists.Read(root);
    } catch (...) {
        // The storage is already cleared here, so the entities finished before the failure are
        // still entered. The one being read is not among them, because it joins its list last. The
        // bare throw passes the exception on unchanged.
        AddAll(lists.Nodes(), lists.Sections());
        throw;
    }
    AddAll(lists.Nodes(), lists.Sections());
    return 1;
}

// Reads into local lists and touches the storage only after Finish has accepted the whole text;
// that is how a failure changes nothing.
bool CTopologyStorage::LoadInBatches(std::wstring_view dictionary) {
    EntityLists lists;
    CTopologyBatches batches([&](XmlElement root) { lists.Read(root); });
    try {
        CDictionaryStorage(AcDb::kForRead)
            .ReadTextPieces(
                dictionary, kTopologyKey, [&](std::wstring_view piece) { batches.Take(piece); },
                [&](std::string_view piece) { batches.TakeUtf8(piece); },
                [&](std::string_view piece) { batches.TakeAnsi(piece); });
        // If no piece arrived, the batch is empty and has no "tpl" root, so this answers false
        // too.
        if (!batches.Finish()) return false;
    } catch (Data::DataException* damage) {
        // The exception arrives as a pointer and is released here. Exceptions of other types go on
        // to the caller.
        damage->Delete();
        return false;
    }
    Clear();
    AddAll(lists.Nodes(), lists.Sections());
    return true;
}

int CTopologyStorage::LoadFromFile(std::wstring_view path) {
    CXmlDocument document;
    return document.LoadFile(path) ? ParseXml(document) : 0;
}

}  // namespace TevGis::Topology
