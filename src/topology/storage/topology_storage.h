// The nodes and sections of one topology, with their indexes and name generators.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/cad/coordinate_key.h"
#include "topology/entities/node.h"
#include "topology/entities/section.h"
#include "topology/storage/entity_index.h"

class CXmlDocument;

namespace TevGis {
class CNodeGfx;
}

namespace TevGis::Topology {

class CNameSet;

using PositionSet = std::set<CCoordinateKey, coorLT>;

// A copy shares the entities with its source and has name generators of its own.
class CTopologyStorage {
public:
    using NodeIndex = CEntityIndex<CNode>;
    using SectionIndex = CEntityIndex<CSection>;

    CTopologyStorage();
    CTopologyStorage(const CTopologyStorage& other);
    CTopologyStorage& operator=(const CTopologyStorage& other);

    // --- The "tpl" document.

    // Replaces the content by the entities whose handles name objects of the working database; 0 without a "tpl"
    // element. A position that is no point throws a DataException*, and what was read before it stays.
    int ParseXml(const CString& text);
    int ParseXml(const CXmlDocument& document);
    int LoadFromFile(std::wstring_view path);
    // As parsing the text stored in that dictionary of the working database, in a fraction of the memory. Answers false
    // and changes nothing when the text is missing, damaged or unusual: only the whole of it can then say what it
    // holds.
    bool LoadInBatches(std::wstring_view dictionary);

    // --- Adding and removing. The first entity under a key stays.

    void AddNode(const NodePtr& node);
    void AddSection(const SectionPtr& section) { m_sections.Add(section); }
    void RemoveNode(const NodePtr& node);
    void RemoveSection(const SectionPtr& section) { m_sections.Remove(section); }
    // Gives the entity another drawing object and enters it under the new handle and id in place of the old.
    void RebindNode(const NodePtr& node, const AcDbObjectId& id) { m_nodes.Rebind(node, id); }
    void RebindSection(const SectionPtr& section, const AcDbObjectId& id) { m_sections.Rebind(section, id); }
    // Leaves the name generators as they are.
    void Clear();

    // --- Lookups. A miss is an empty pointer; lists are appended to, in GUID order.

    const NodePtr& FindNodeRef(std::wstring_view guid) const { return m_nodes.FindByGuid(guid); }
    NodePtr& FindNode(NodePtr& out, std::wstring_view guid) const { return out = FindNodeRef(guid); }
    NodePtr& FindNodeByHandle(NodePtr& out, std::wstring_view handle) const {
        return out = m_nodes.FindByHandle(handle);
    }
    NodePtr& FindNodeByObjectId(NodePtr& out, const AcDbObjectId& id) const { return out = m_nodes.FindByObjectId(id); }
    void GetNodes(std::vector<NodePtr>& out) const { m_nodes.AppendTo(out); }
    const NodeIndex::TextMap& GetNodeMap() const { return m_nodes.ByGuid(); }
    const NodeIndex::TextMap& GetNodeByHandleMap() const { return m_nodes.ByHandle(); }
    const NodeIndex::ObjectIdMap& GetNodeByObjectIdMap() const { return m_nodes.ByObjectId(); }
    const NodeIndex& GetNodeIndex() const { return m_nodes; }

    const SectionPtr& FindSectionRef(std::wstring_view guid) const { return m_sections.FindByGuid(guid); }
    SectionPtr& FindSection(SectionPtr& out, std::wstring_view guid) const { return out = FindSectionRef(guid); }
    SectionPtr& FindSectionByHandle(SectionPtr& out, std::wstring_view handle) const {
        return out = m_sections.FindByHandle(handle);
    }
    SectionPtr& FindSectionByObjectId(SectionPtr& out, const AcDbObjectId& id) const {
        return out = m_sections.FindByObjectId(id);
    }
    void GetSections(std::vector<SectionPtr>& out) const { m_sections.AppendTo(out); }
    const SectionIndex::TextMap& GetSectionMap() const { return m_sections.ByGuid(); }
    const SectionIndex::TextMap& GetSectionByHandleMap() const { return m_sections.ByHandle(); }
    const SectionIndex::ObjectIdMap& GetSectionByObjectIdMap() const { return m_sections.ByObjectId(); }

    // --- Where nodes stand in plan. Network nodes share the index NodeType::kNetwork; each point type has its own.

    // Empty for a node type that is not indexed.
    boost::shared_ptr<PositionSet> GetPositionIndex(int nodeType) const;
    void AddPositionKey(int nodeType, const AcGePoint3d& position);
    void RemoveNodePositionKey(const NodePtr& node);
    // Additional points may always share a position.
    int IsNodePositionFree(int indexType, const AcGePoint3d& position) const;

    // --- The drawing.

    // The block that draws such nodes, imported on the first request; variant 1 is the pass-through block.
    AcDbObjectId& GetNodeSymbolBlock(AcDbObjectId& out, const CNodeGfx* graphics, int variant);
    void ClearSymbolBlockCache() { m_symbolBlocks.clear(); }
    // Binds every entity to the working database anew by its handle text, and forgets the names in use.
    void ResolveObjectIds();
    // Removes the entities whose drawing entity is gone, erases the sections of such nodes, and moves the other nodes
    // to where their drawing entities stand.
    void RemoveDeadEntities();

    // --- Naming. With `peek` the same name comes again.

    boost::shared_ptr<CNameSet> GetNodeNameSet() const { return m_nodeNames; }
    boost::shared_ptr<CNameSet> GetSectionNameSet() const { return m_sectionNames; }
    boost::shared_ptr<CNameSet> GetBranchNameSet() const { return m_branchNames; }
    boost::shared_ptr<CNameSet> GetArrayNameSet() const { return m_arrayNames; }
    CString& NextMainNodeName(CString& out, bool peek);
    CString& NextPlainNodeName(CString& out, bool peek);
    CString& NextGPPrefixNodeName(CString& out, bool peek);
    CString& NextSectionName(CString& out, bool peek);
    CString& NextBranchName(CString& out, bool peek);
    CString& NextArrayName(CString& out, bool peek);
    CString& NextMainAlignmentName(CString& out, bool peek);
    CString& NextCrossAlignmentName(CString& out, bool peek);
    void ReloadUsedNames();
    void LoadNameCounters(System::CGisSystem* system);
    void SaveNameCounters(System::CGisSystem* system) const;

private:
    void CreateNameSets();
    std::array<CNameSet*, 4> NameSets() const;
    void AddAll(const std::vector<NodePtr>& nodes, const std::vector<SectionPtr>& sections);
    void ResetPositionIndex();
    void IndexNodePositions();
    void RemoveNodeAndItsSections(const NodePtr& node);

    NodeIndex m_nodes;
    SectionIndex m_sections;
    std::map<int, boost::shared_ptr<PositionSet>> m_positions;
    // By graphics id: the block of plain nodes and that of pass-through nodes.
    std::map<int, std::pair<AcDbObjectId, AcDbObjectId>> m_symbolBlocks;
    boost::shared_ptr<CNameSet> m_nodeNames;
    boost::shared_ptr<CNameSet> m_sectionNames;
    boost::shared_ptr<CNameSet> m_branchNames;
    boost::shared_ptr<CNameSet> m_arrayNames;
};

}  // namespace TevGis::Topology
