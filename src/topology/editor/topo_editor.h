// The one editing service of the network topology.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "topology/entities/entity.h"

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
};

// Whether a change of a section's value of that definition id concerns the sections that cross it.
bool IsWatchedValueName(std::wstring_view name);

}  // namespace TevGis::Topology
