// A section of a line network: a pipe from a start node to an end node, straight or along an arc.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "topology/entities/network_node_memo.h"
#include "topology/entities/node.h"

class AcGeCurve3d;

namespace TevGis::Topology {

namespace SectionKind {
inline constexpr int kStraight = 1;
inline constexpr int kArc = 2;
}  // namespace SectionKind

// Where on the pipe's cross-section the level line runs.
namespace LevelLinePosition {
inline constexpr int kOuterTop = 1;
inline constexpr int kInnerTop = 2;
inline constexpr int kAxis = 4;
inline constexpr int kInnerBottom = 8;
inline constexpr int kOuterBottom = 16;
}  // namespace LevelLinePosition

// A section knows its nodes and points by GUID alone, and looks them up at each use: nodes in the network topology,
// points in the current document's auxiliary topology.
class CSection : public CEntity, public CKestilSection {
public:
    using PointsWithDistances = std::vector<std::pair<double, NodePtr>>;
    using Profile = std::vector<std::pair<double, double>>;  // Distance and elevation.

    int GetEntityKind() const override { return kSectionEntity; }
    virtual int IsVirtual() const { return 0; }

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // A positive radius puts the centre on the left of the chord, so the arc turns counterclockwise.
    void SetRadius(double radius) { m_radius = radius; }
    double GetArcRadius() const { return m_kind == SectionKind::kArc ? m_radius : 0.0; }
    int GetAxisFlag() const { return m_axisFlag; }
    void SetAxisFlag(int flag) { m_axisFlag = flag; }

    // --- The "s" element.

    void WriteXml(std::wostream& out) const override;
    // 0 when the text has no such element.
    virtual int ReadXml(const CString& text) { return ReadElement(text, L"s"); }
    void ReadAttributes(XmlElement element, CGuidPool& guids) override;

    // --- The two nodes. A missing one is an empty pointer, false, or the origin.

    const CString& GetStartNodeGuid() const { return m_startNodeGuid; }
    const CString& GetEndNodeGuid() const { return m_endNodeGuid; }
    void GetStartNodeGuid(CString& out) const { out = m_startNodeGuid; }
    void GetEndNodeGuid(CString& out) const { out = m_endNodeGuid; }
    void SetStartNodeGuid(const CString& guid) { m_startNodeGuid = guid; }
    void SetEndNodeGuid(const CString& guid) { m_endNodeGuid = guid; }
    // The network's own entries, good for as long as they are.
    const NodePtr& GetStartNodeRef() const;
    const NodePtr& GetEndNodeRef() const;
    // The nodes of those entries, for a use that keeps nothing.
    CNode* FindStartNode() const;
    CNode* FindEndNode() const;
    NodePtr& GetStartNode(NodePtr& out) const { return out = GetStartNodeRef(); }
    NodePtr& GetEndNode(NodePtr& out) const { return out = GetEndNodeRef(); }
    virtual bool GetStartPosition(AcGePoint3d& out) const;
    virtual AcGePoint3d GetStartPoint() const;
    virtual bool GetEndPosition(AcGePoint3d& out) const;
    virtual AcGePoint3d GetEndPoint() const;

    // --- Geometry. An arc is the shorter one between the ends, and has a centre only while its chord is shorter than
    // its diameter. One without a centre is measured along its chord. A status is 0, or 3 for unusable input.

    // In plan.
    bool GetArcCenter(AcGePoint3d& center) const;
    bool GetMidPoint(AcGePoint3d& out) const override;
    double GetPlanLength() const;
    // Of a polyline segment; 0 without a centre.
    double GetBulge() const;
    // Sets the radius, and leaves the kind.
    void SetArcThroughPoint(const AcGePoint3d& point);

    // Distances along a straight section are measured in space, those along an arc in plan.
    double GetLengthBetween(const AcGePoint3d& a, const AcGePoint3d& b) const;
    int GetDistanceAlongAxis(const AcGePoint3d& point, double& distance) const;
    // With the fall between the two level lines; false when one is missing.
    bool GetSlopeLength(double& length) const;

    // Refuses a distance beyond the plan length, and an arc that turns clockwise.
    int GetPointAlongAxis(double distance, AcGePoint3d& point) const;
    // Gives the point beyond the end too, but answers false then.
    bool GetPointAtDistance(double distance, AcGePoint3d& point, int fromStart) const;
    AcGeVector3d GetNormalAt(double fraction) const;
    int GetClosestAxisPoint(const AcGePoint3d& point, AcGePoint3d& closest) const;
    // The caller deletes it.
    AcGeCurve3d* CreateAxisGeometry() const;

    // Built once, and not rebuilt when the section changes.
    AcDbCurve* GetAxisCurve() override;
    bool IsPointOnAxisInPlan(const AcGePoint3d& point, double tolerance);
    // Along the drawing object, whichever way that runs; -1 when it is no curve or misses the point.
    double GetDistanceFromStart(const AcGePoint3d& point) const;
    // Appends both sides of a band around the polyline, each that many pixels of the current view away from it.
    static void OffsetPointsByPixels(const AcGePoint3dArray& points, AcGePoint3dArray& left, AcGePoint3dArray& right,
                                     int pixels);

    // --- Points in the order of their distance from the start, or from the end. Of several at one distance only the
    // first is kept. The map is added to; the vectors are replaced.

    void BuildDistanceMap(std::map<double, NodePtr>& out, const std::vector<NodePtr>& points, int fromEnd) const;
    void SortPointsWithDistances(PointsWithDistances& out, const std::vector<NodePtr>& points, int fromEnd) const;
    void SortPointsByDistance(std::vector<NodePtr>& out, const std::vector<NodePtr>& points, int fromEnd) const;
    void GetAdditionalPointsWithDistances(PointsWithDistances& out) const;
    void GetAdditionalPointsByDistance(std::vector<NodePtr>& out) const;
    void GetConnectionNodesWithDistances(PointsWithDistances& out) const;
    void GetConnectionNodesByDistance(std::vector<NodePtr>& out) const;
    // The inner points: additional points and connection nodes together.
    void GetPointsWithDistances(PointsWithDistances& out) const;
    void GetPointsByDistance(std::vector<NodePtr>& out) const;
    void GetIntersectionPointsWithDistances(PointsWithDistances& out, int fromEnd) const;
    void GetIntersectionPointsByDistance(std::vector<NodePtr>& out, int fromEnd) const;

    // --- Elevations. `index` picks a terrain elevation; distances count from the given node, for null the start.

    // Both append the points that have the elevation.
    int GetTerrainProfile(int index, Profile& out, const wchar_t* fromNodeGuid) const;
    int GetInnerTerrainProfile(int index, Profile& out, const wchar_t* fromNodeGuid, int additionalPointsOnly) const;
    // 1 when the neighbours on both sides have the elevation.
    int InterpolateElevation(int index, double distance, double* elevation, const wchar_t* fromNodeGuid) const;
    // Among the inner points.
    bool GetTerrainElevationRange(int index, double& minimum, double& maximum) const;
    bool InterpolateLevelLine(double distance, double& level, const wchar_t* fromNodeGuid) const;

    // --- Walks through the network. A plain junction is a node of equipment type 0.

    // Adds every section that is reached through plain junctions.
    void CollectConnectedSections(std::set<SectionPtr>& visited) const;
    bool HasJunctionEnd() const;
    void CollectLinkedSections(std::vector<SectionPtr>& out) const;
    // Both append what the node is linked to, and answer the size of the vector.
    int CountLinkedAtStart(std::vector<boost::shared_ptr<CEntity>>& out) const;
    int CountLinkedAtEnd(std::vector<boost::shared_ptr<CEntity>>& out) const;

    // --- Values.

    bool IsAxisJunction() const;
    void SetAxisJunction(bool on);
    CString GetArrayName() const;
    void SetArrayName(const CString& name);
    CString GetBranchName() const;
    void SetBranchName(const CString& name);
    CString GetPipeRefText() const;
    // The level line at the given node's end, or at the other; 0 for a node that is neither end.
    int GetLevelLineAtNode(std::wstring_view nodeGuid, Data::CDataBox& out) const;
    int GetLevelLineAtOtherEnd(std::wstring_view nodeGuid, Data::CDataBox& out) const;

    // --- The points and nodes that lie on the section. Lists are appended to; GUIDs that name nothing are skipped.

    // Adding keeps the GUIDs sorted and distinct.
    void AddAdditionalPointGuid(const CString& guid);
    void AddAdditionalPoint(const NodePtr& point) { AddAdditionalPointGuid(point->GetGuid()); }
    void SetAdditionalPointGuids(const CStringArray& guids);
    void GetAdditionalPointGuids(CStringArray& out) const;
    bool HasAdditionalPoints() const;
    void GetAdditionalPoints(std::vector<NodePtr>& out) const;
    void GetAdditionalPoints(std::vector<boost::shared_ptr<CEntity>>& out) const;

    // Adding keeps the GUIDs sorted and distinct.
    void AddConnectionNodeGuid(const CString& guid);
    void AddConnectionNode(const NodePtr& node) { AddConnectionNodeGuid(node->GetGuid()); }
    void SetConnectionNodeGuids(const CStringArray& guids);
    void GetConnectionNodeGuids(CStringArray& out) const;
    bool HasConnectionNodes() const;
    void GetConnectionNodes(std::vector<NodePtr>& out) const;

    // Adding appends a GUID that is not yet listed in any letter case; removing is exact and sorts the rest.
    void AddIntersectionPointGuid(const CString& guid);
    void AddIntersectionPoint(const NodePtr& point) { AddIntersectionPointGuid(point->GetGuid()); }
    void RemoveIntersectionPointGuid(std::wstring_view guid);
    void GetIntersectionPointGuids(CStringArray& out) const;
    bool HasIntersectionPoints() const;
    void GetIntersectionPoints(std::vector<NodePtr>& out) const;
    // Has each intersection point tell its other parent sections that this one changed.
    void NotifyIntersectionPointParents() const;

    // --- Pipe data, defined with the catalogs.

    boost::shared_ptr<Data::CCatalogItem>& GetPipeCatalogItem(boost::shared_ptr<Data::CCatalogItem>& out) const;
    bool getPipe(int& pipeKind, std::wstring& name, std::wstring& material, double& du, int& buhu, double& varval,
                 double& t) override;

    // --- CKestilSection.

    std::wstring getName() override { return std::wstring(GetName().View()); }
    std::wstring getGuid() override { return std::wstring(GetGuid().View()); }
    AcDbObjectId getObjectId() override { return GetObjectId(); }
    CKestilNode* getStartNode() override { return FindStartNode(); }
    CKestilNode* getEndNode() override { return FindEndNode(); }
    bool getStartLevelLine(double& value) override;
    bool getEndLevelLine(double& value) override;
    bool getLevelLinePosition(int& position) override;
    bool isArc() override { return m_kind == SectionKind::kArc; }
    double getRadius() override { return GetArcRadius(); }

private:
    bool IsStraightOrArc() const { return m_kind == SectionKind::kStraight || m_kind == SectionKind::kArc; }

    int m_kind = SectionKind::kStraight;
    int m_axisFlag = 0;
    CString m_startNodeGuid;
    CString m_endNodeGuid;
    CNetworkNodeMemo m_startNode;
    CNetworkNodeMemo m_endNode;
    double m_radius = 0.0;
};

}  // namespace TevGis::Topology
