// The one editing service of the network topology.
#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "topology/entities/node.h"

namespace TevGis {
class CNodeGfx;
}

namespace TevGis::Data {
class CDataDefinition;
}

namespace TevGis::Topology {

// The kinds of entity for which AssignKindLayer knows a system layer.
namespace LayerKind {
inline constexpr int kMainAlignment = 1;
inline constexpr int kCrossAxis = 2;
inline constexpr int kGeoPoint = 3;
inline constexpr int kAxisPoint = 4;
inline constexpr int kJunction = 5;
}  // namespace LayerKind

// Where a point falls when it is projected onto a section's axis.
namespace Projection {
inline constexpr int kOffSection = 0;
inline constexpr int kInside = 1;
inline constexpr int kAtEnd = 2;
}  // namespace Projection

// Where SetSectionLevelAtNode takes the level from, and which end gets it.
namespace LevelMode {
inline constexpr int kBelowTerrain = 1;
inline constexpr int kGradientAtOtherEnd = 2;
inline constexpr int kGradientAtNode = 3;
}  // namespace LevelMode

class ITopoEditButtonListener {
public:
    virtual void OnButton1() {}
    virtual void OnButton2() {}

protected:
    ~ITopoEditButtonListener() = default;
};

class CTopoEditor final : public ITopoEditButtonListener {
public:
    using Definition = Data::CDataDefinition*;
    using DefinitionValues = std::vector<std::pair<Definition, const Data::CDataBox*>>;

    // As a terrain index: the first one at which a point holds a value.
    static constexpr int kAnyTerrainIndex = -1;

    static CTopoEditor* GetInstance();
    CTopoEditor();

    // In drawing units.
    static constexpr double GetPointTolerance() { return 0.001; }

    // The terrain elevation that the labels of point symbols show.
    int GetTerrainIndex() const { return m_terrainIndex; }
    void SetTerrainIndex(int index) { m_terrainIndex = index; }

    // Null when the data profile lacks the definition.
    Definition GetEntityNameDefinition() const { return m_entityName; }
    Definition GetGuidDefinition() const { return m_guid; }
    Definition GetSystemIdDefinition() const { return m_systemId; }
    Definition GetEntityTypeDefinition() const { return m_entityType; }
    Definition GetEquipmentTypeDefinition() const { return m_equipmentType; }
    Definition GetBranchNameDefinition() const { return m_branchName; }
    Definition GetArrayNameDefinition() const { return m_arrayName; }

    // --- Update brackets: a batch of creations calls the active document's method once, when its bracket opens.
    // They do not count, and a nested call neither opens nor closes one.

    static void BeginNetworkUpdate(int nested);
    static void EndNetworkUpdate(int nested);
    static int IsNetworkUpdateOpen() { return s_networkUpdateOpen; }
    static void BeginPointUpdate(int nested);
    static void EndPointUpdate(int nested);
    static int IsPointUpdateOpen() { return s_pointUpdateOpen; }

    // --- Values. The change kind is kNodeEntity or kSectionEntity. One notice follows when everything succeeded; a
    // failure does not stop the rest of a list.

    int WriteEntityValue(int changeKind, Definition definition, CEntity* entity, const Data::CDataBox& value,
                         void* context = nullptr);
    // False for an empty list.
    bool WriteEntityValues(int changeKind, CEntity* entity, const DefinitionValues& values, void* context = nullptr);
    int RemoveEntityValue(int changeKind, Definition definition, CEntity* entity);
    int RemoveEntityValues(int changeKind, const std::vector<Definition>& definitions, CEntity* entity);

    // Puts the entities' drawing objects on the layer that the system, or else the current one, has for the kind.
    static void AssignKindLayer(const std::vector<CEntity*>& entities, int kind, System::CGisSystem* system);
    static void AssignKindLayer(CEntity* entity, int kind, System::CGisSystem* system);

    // --- Network entities. The entity shares the given property set, and gets the identity values that it lacks.
    // A null name, graphics or GUID is chosen here. A refusal is an empty pointer and changes nothing.

    // The node is neither stored nor drawn. Only an axis system keeps its height and lets nodes share a position.
    NodePtr CreateNode(const AcGePoint3d& position, boost::shared_ptr<Data::CProperties> properties,
                       System::CGisSystem* system, const wchar_t* name = nullptr, const CNodeGfx* graphics = nullptr,
                       const wchar_t* guid = nullptr);
    // An arc point or a radius other than 0 makes an arc. A section that cannot be drawn is still answered, but it is
    // not stored and its nodes do not list it.
    SectionPtr CreateSection(const NodePtr& start, const NodePtr& end, boost::shared_ptr<Data::CProperties> properties,
                             System::CGisSystem* system, const wchar_t* name = nullptr, const wchar_t* guid = nullptr,
                             const AcGePoint3d* arcPoint = nullptr, const double* radius = nullptr);
    // Both make a section with a name and a GUID and nothing else.
    SectionPtr MakeSection(const wchar_t* name);
    void MakeVirtualSection(SectionPtr& out, const wchar_t* name);
    // Marks the node as one that lies on the section.
    void ConnectNodeToSection(const SectionPtr& section, const NodePtr& node);

    // --- Auxiliary points. A point enters the auxiliary topology, and its section's list, once it has a symbol.
    // A null system is the current one; null graphics are those configured for the kind of point.

    // Projects the node and its terrain elevation onto the section. In an axis system, a projection that meets an end
    // gives the elevation to the node there and makes no point.
    NodePtr CreateAdditionalPoint(const SectionPtr& section, const CNode* node, int terrainIndex,
                                  System::CGisSystem* system = nullptr, const wchar_t* name = nullptr,
                                  const CNodeGfx* graphics = nullptr);
    // Where the line from a to b crosses the section in plan; with `allowOutside` also before a and beyond b.
    std::vector<NodePtr> CreateIntersectionPoints(const SectionPtr& section, const CNode* a, const CNode* b,
                                                  int terrainIndex, int allowOutside,
                                                  System::CGisSystem* system = nullptr, const wchar_t* name = nullptr,
                                                  const CNodeGfx* graphics = nullptr);
    // Both refuse a position at which a point of the same kind stands.
    NodePtr CreateBoreholePoint(const AcGePoint3d& position, System::CGisSystem* system, const wchar_t* name,
                                const CNodeGfx* graphics = nullptr, const wchar_t* guid = nullptr);
    NodePtr CreateElevationPoint(const AcGePoint3d& position, double elevation, int terrainIndex,
                                 System::CGisSystem* system = nullptr, const CNodeGfx* graphics = nullptr,
                                 const wchar_t* guid = nullptr);

    // --- Geometry in plan.

    // Answers a Projection; `out` keeps the point's height. The ends of a straight section count only while the
    // current system is an axis system.
    static int ProjectOntoSectionAxis(const CSection* section, const AcGePoint3d& point, AcGePoint3d& out);
    // The point of the line through a and b that lies over `point`; a when the line is vertical.
    static AcGePoint3d InterpolateAlongSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& point,
                                               AcGePoint3d& out);
    int IsSectionEndPoint(const SectionPtr& section, double x, double y) const;
    int IsXCoordinateUnused(const std::vector<AcGePoint3d>& points, double x) const;

    // --- Drawing objects. With `setLayer` they go on the layer that the system has for them.

    // Each inserts a labelled symbol for every point, and answers 1 when there was at least one. Old symbols stay.
    int CreateAdditionalPointSymbols(const std::vector<NodePtr>& points, System::CGisSystem* system,
                                     const CNodeGfx* graphics, int setLayer);
    int CreateBoreholeSymbols(const std::vector<NodePtr>& points, System::CGisSystem* system, const CNodeGfx* graphics,
                              int setLayer);
    int CreateElevationPointSymbols(const std::vector<NodePtr>& points, System::CGisSystem* system,
                                    const CNodeGfx* graphics, int setLayer);
    int CreateIntersectionPointSymbols(const std::vector<NodePtr>& points, System::CGisSystem* system,
                                       const CNodeGfx* graphics, int setLayer);
    // By the point's node type, and without a layer. Answers whether that is one of the four above.
    int CreatePointSymbol(const NodePtr& point, const CNodeGfx* graphics, System::CGisSystem* system);
    int CreateSectionDrawing(const SectionPtr& section, System::CGisSystem* system, int setLayer);

    // Gives the node's block reference the block for its type. Graphics that are chosen here become its equipment type.
    int UpdateNodeSymbol(const NodePtr& node, const CNodeGfx* graphics, System::CGisSystem* system, int setLayer);
    // Turns the plain nodes that have exactly two sections into pass-through nodes.
    void UpdatePassThroughNodes(const std::vector<NodePtr>* nodes, System::CGisSystem* system);
    void MarkSSNodes(const std::vector<NodePtr>& nodes);
    double GetNodeSymbolRotation(const NodePtr& node) const { return node->GetSymbolRotation(); }

    // --- Erasing. A point leaves the drawing, the auxiliary topology and the "IP" lists of its parents.

    void EraseAuxPoints(const std::vector<NodePtr>& points);
    // The intersection points.
    void EraseSectionPoints(const SectionPtr& section);
    void EraseSectionsPoints(const std::vector<SectionPtr>& sections);
    // The entity stays in its topology.
    bool EraseDrawingObject(const NodePtr& node);
    bool EraseDrawingObject(const SectionPtr& section);

    // --- Elevations and level lines. `index` picks a terrain elevation; empty entries of a list are skipped.

    // 0 without a node.
    int SetNodeTerrainElevation(const NodePtr& node, double elevation, int index);
    // Spreads the fall evenly over a chain in which node i starts section i, and over the nodes that lie on its
    // sections. Without a length, all get the start elevation.
    void DistributeTerrainElevation(const std::vector<NodePtr>& nodes, const std::vector<SectionPtr>& sections,
                                    double startElevation, double endElevation, int index);
    // Makes the elevations null that were derived from two other nodes. Answers 0.
    int ClearInterpolatedElevations(const std::vector<NodePtr>& nodes);
    // Below the terrain, and only with `useTerrain`, the node's end gets its elevation - (depth - upper). A gradient
    // falls from `upper` to `lower` over the distance between the other node and `reference`: by the section's share of
    // that fall, the node's end lies above `lower`, or the other end below `upper`.
    void SetSectionLevelAtNode(const SectionPtr& section, const NodePtr& node, const AcGePoint3d& reference, int mode,
                               const int* index, double depth, int useTerrain, double upper, double lower);
    // Judged by the section before, or for the first by the one after. A section alone goes by its additional points.
    bool IsSectionReversedInPath(const std::vector<SectionPtr>& path, int position) const;

    // Appends the terrain and the level line along a chain, whichever way its sections run. A point without the value
    // keeps its own height. Answers the number of sections.
    static int BuildProfileLines(const std::vector<SectionPtr>& sections, AcGePoint3dArray& terrainLine,
                                 AcGePoint3dArray& levelLine, int terrainIndex);

    // --- Pipes that are no part of the network.

    // Makes a virtual section of a line, or of the piece of a polyline that the node lies on. False when the curve
    // lacks its pipe data or has no such piece; `out` stays as it was only when the handle names no entity.
    bool CreateVirtualSectionFromCurve(SectionPtr& out, std::wstring_view handle, const CNode* node);

    // --- The additional points that were derived from a node, as of the last rebuild.

    void RebuildPointReferences();
    // Appends them, and answers the size of the vector.
    int GetReferencingPoints(const NodePtr& node, std::vector<NodePtr>& out) const;
    void RemovePointReference(const NodePtr& node, const NodePtr& point);
    // Both show with temporary vectors what the points were derived from.
    void DrawPointReferences(const std::vector<NodePtr>& points, int color) const;
    void DrawSectionPointReferences(const std::vector<SectionPtr>& sections, int color) const;

    // --- Extended data for other programs.

    // Appends the drawing objects that carry data of a 3D view. Answers RTNORM.
    int SelectEntitiesWith3DView(AcDbObjectIdArray& ids) const;
    // Writes the values that "configVRMData.xml" names on each entity's drawing objects. Answers 0.
    int ExportValuesAsExtendedData(const std::map<boost::shared_ptr<CEntity>, AcDbObjectIdArray>& entities) const;

private:
    static inline int s_networkUpdateOpen = 0;
    static inline int s_pointUpdateOpen = 0;

    int m_terrainIndex = 1;
    Definition m_entityName;
    Definition m_guid;
    Definition m_systemId;
    Definition m_entityType;
    Definition m_equipmentType;
    Definition m_branchName;
    Definition m_arrayName;
    std::multimap<NodePtr, NodePtr> m_pointReferences;  // From a node to each point that refers to it.
};

// Whether a change of a section's value of that definition id concerns the sections that cross it.
bool IsWatchedValueName(std::wstring_view name);

}  // namespace TevGis::Topology
