// A node of a line network: a manhole, a junction or an auxiliary point.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kestil/entities.h"
#include "topology/entities/connected_section.h"
#include "topology/entities/entity.h"
#include "topology/entities/node_type.h"

namespace TevGis::Data {
class CCatalogItem;
}

namespace TevGis::Topology {

class CNode;
class CSection;
class CTerrainHeightOrigin;

using NodePtr = boost::shared_ptr<CNode>;
using SectionPtr = boost::shared_ptr<CSection>;

// A node knows its sections by GUID alone, and looks them up in the network topology at each use.
class CNode : public CEntity, public CKestilNode {
public:
    // Sorted by the section's GUID. A node has few sections, so a vector is smaller and faster than a tree.
    using ConnectedSections = std::vector<std::pair<CString, boost::shared_ptr<CConnectedSection>>>;
    using TerrainHeightOrigins = std::map<int, boost::shared_ptr<CTerrainHeightOrigin>>;

    int GetEntityKind() const override { return kNodeEntity; }
    bool GetMidPoint(AcGePoint3d& out) const override;
    virtual bool GetElevation(double& out, int index) const { return ReadTerrainElevation(out, index); }
    // Whether the node is an object of a point class and has that class's node type.
    virtual bool MatchesNodeType() const { return false; }
    int Initialize() { return 1; }

    int GetNodeType() const { return m_nodeType; }
    void SetNodeType(int type) { m_nodeType = type; }
    // 1 when the node belongs to the systems of its sections rather than to one of its own.
    int IsMultiSystem() const { return m_multiSystem; }
    void SetMultiSystem(int flag) { m_multiSystem = flag; }
    int GetCsFlag() const { return m_connectionFlag; }
    void SetCsFlag(int flag) { m_connectionFlag = flag; }
    AcGePoint3d& GetPosition() { return m_position; }
    const AcGePoint3d& GetPosition() const { return m_position; }
    void SetPosition(const AcGePoint3d& position) { m_position = position; }

    // --- The "n" element. A position that is no point throws a DataException*.

    void WriteXml(std::wostream& out) const override;
    // 0 when the text has no such element.
    virtual int ReadXml(const CString& text) { return ReadElement(text, L"n"); }
    void ReadAttributes(XmlElement element, CGuidPool& guids) override;
    void ReadChildren(XmlElement element, CGuidPool& guids) override;

    // --- Connected sections. Lists are appended to, in GUID order.

    const ConnectedSections& GetConnectedSections() const { return m_connectedSections; }
    // A present entry of the same GUID stays.
    void AddConnectedSection(boost::shared_ptr<CConnectedSection> section);
    boost::shared_ptr<CConnectedSection> FindConnectedSection(std::wstring_view guid) const;
    void RemoveConnectedSection(std::wstring_view guid);
    void RemoveConnectedSection(boost::shared_ptr<CConnectedSection> section);
    void RemoveDanglingConnectedSections();
    // A section that the network topology lacks is listed as an empty pointer.
    void GetConnectedSectionObjects(std::vector<SectionPtr>& out) const;
    // The direction of each section's far end, in degrees. Answers 0.
    int GetConnectedSectionAngles(std::map<SectionPtr, double>& out) const;
    // The sections that are marked as sinks, each with its start node. Answers the list's size.
    int GetSinkSections(std::vector<std::pair<NodePtr, SectionPtr>>& out) const;
    // Appends the sections' system ids; the node is shared when the list then holds more than one.
    int UpdateMultiSystemFlag(std::vector<int>& systemIds);
    // Writes the level at this end of every section, or of those in `only`. Answers the last write's result.
    int SetLevelLine(double level, const std::set<SectionPtr>* only = nullptr);
    // Nodes are linked to nothing but their sections.
    void QueryLinkedEntity(boost::shared_ptr<CEntity>& /*out*/) const {}
    void CollectLinkedEntities(std::vector<boost::shared_ptr<CEntity>>& /*out*/) const {}

    // --- Values.

    // Sets the connection flag as well.
    void SetCsValue(const CString& sectionGuid);
    CString GetCsValue() const;
    // -1 when the node has none.
    int GetEquipmentType() const;
    bool IsEquipmentTypeZero() const { return GetEquipmentType() == 0; }
    bool ResetEquipmentType();
    int GetGpType() const;
    void SetGpType(int type);
    bool HasGpType() const;
    bool IsAxisIntersection() const;
    void SetAxisIntersection(int on);
    // The index runs from 1 to 10. `out` is untouched on false.
    bool ReadTerrainElevation(double& out, int index) const;
    void WriteTerrainElevation(double value, int index);
    // In radians; 0 unless the drawing object is a block reference.
    double GetSymbolRotation() const;

    // --- Where the terrain elevations came from, by id.

    void GetTerrainHeightOrigins(TerrainHeightOrigins& out) const;
    int GetTerrainHeightOriginKind(int id) const;
    boost::shared_ptr<CTerrainHeightOrigin> FindTerrainHeightOrigin(int id) const;
    void SetTerrainHeightOrigin(boost::shared_ptr<CTerrainHeightOrigin> origin);
    void RemoveTerrainHeightOrigin(int id);
    void SetTerrainHeightOrigins(const TerrainHeightOrigins& origins);

    // --- Values of auxiliary points. They are here because a point that is read from a drawing is a plain node.

    int GetPointType() const;
    void SetPointType(int type);
    // The node that the point was projected from.
    CString GetEndPointGuid() const;
    void SetEndPointGuid(const CString& guid);
    // The two nodes whose line crosses the section at the point.
    CString GetEndPoint1Guid() const;
    void SetEndPoint1Guid(const CString& guid);
    CString GetEndPoint2Guid() const;
    void SetEndPoint2Guid(const CString& guid);
    // The section that the point lies on.
    CString GetParentGuid() const;
    void SetParentGuid(const CString& guid);
    // The sections and the drawing entities that an intersection point belongs to.
    void GetIpParents(CStringArray& out) const;
    void GetIpParentHandles(CStringArray& out) const;
    // Empty GUIDs are left out, and with two of them nothing is written; nor is anything for a null handle.
    void SetIpParents(const CString& first, const CString& second);
    void SetIpParentHandles(const wchar_t* handle);
    // A point without a list of parents takes the GUID as its "CS" value.
    void AddIpParent(const CString& guid);
    // Tells every parent section but the one of that GUID that the point changed; null leaves none out.
    void PublishIpParentChange(const wchar_t* guid) const;

    // --- Manhole data, defined with the catalogs.

    boost::shared_ptr<Data::CCatalogItem> GetManholeCatalogItem() const;
    // The section whose outer bottom is lowest here. Without one, both levels are the largest double.
    SectionPtr GetLowestPipe(double& innerBottom, double& outerBottom) const;
    bool getManhole(int& type, double& top, double& bottom, double& width, double& bed, double& wallThickness) override;

    // --- CKestilNode.

    std::wstring getName() override { return std::wstring(GetName().View()); }
    std::wstring getGuid() override { return std::wstring(GetGuid().View()); }
    AcDbObjectId getObjectId() override { return GetObjectId(); }
    const AcGePoint3d& getPosition() override { return m_position; }
    bool isMultiSystem() override { return m_multiSystem == 1; }

private:
    // The connected sections that the network topology holds.
    std::vector<SectionPtr> FindSections() const;

    int m_nodeType = NodeType::kPlain;
    int m_multiSystem = 0;
    int m_connectionFlag = 0;
    AcGePoint3d m_position;
    ConnectedSections m_connectedSections;
};

}  // namespace TevGis::Topology
