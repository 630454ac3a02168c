/*
 * Adds up a manhole's height from terrain, floor, cover, wall and bed, and splits such a height
 * into two parts. ComputeHeight builds the whole; SplitHeight works the other way, asking the
 * registry for the height and dividing what lies above the bed. Bed and cover are read from the
 * node, the part height and wall values from the catalog item.
 */
#include "catalog/manholes/manhole_heights.h"

#include "catalog/manholes/manhole_levels.h"
#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/catalog_keys.h"
#include "catalog/model/item_values.h"
#include "data/definitions/entity_values.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/node.h"

namespace TevGis::Data {
namespace {

using Topology::CEntityDataDefinitions;

struct PartHeights {
    double upper = 0.0;
    double lower = 0.0;
};

PartHeights SplitHeight(Topology::CEntity* node, const CatalogItemPtr& item) {
    if (!node || !item) return {};
    const CPropertiesEx* properties = item->GetProperties();
    const double given = ItemValue(properties, ItemKey::kManholePartHeight, kShownValue);
    // With a height of 3.4, a bed of 0.1 and a given part of 1.0, the rest is 2.3.
    const double rest = CManholePluginRegistry::GetInstance()->GetHeight(node, item) - ReadManholeBed(node) - given;
    // GivesLowerPart takes a reference, so the pointer is tested first. An item without properties
    // counts as giving the upper part.
    if (properties && GivesLowerPart(*properties)) return {.upper = rest, .lower = given};
    return {.upper = given, .lower = rest};
}

}  // namespace

double ReadManholeBed(const Topology::CEntity* node) {
    return ReadEntityReal(CEntityDataDefinitions::GetInstance()->GetManholeBed(), node).value_or(0.0);
}

double ReadManholeCover(const Topology::CEntity* node) {
    return ReadEntityReal(CEntityDataDefinitions::GetInstance()->GetManholeCover(), node).value_or(0.0);
}

bool GivesLowerPart(const CPropertiesEx& item) {
    CString part;
    // Anything but exactly H2 means the upper part, and so does a missing entry.
    return item.GetString(part, ItemKey::kManholeGivenPart, L"H1", kHiddenValue) == L"H2";
}

double IManholeTypePlugin::ComputeHeight(Node node, CatalogItemPtr item) {
    if (!node || !item) return 0.0;
    double terrain = 0.0;
    node->ReadTerrainElevation(terrain, ReadManholeTerrainId(node.get()));
    const std::optional<double> bottom = FindManholeBottom(*node);
    if (!bottom) return 0.0;
    // Terrain 100.0, floor 97.0, cover 0.1, wall 0.2 and bed 0.1 give 3.4.
    return terrain - *bottom + ReadManholeCover(node.get()) + GetWallThickness(item) + ReadManholeBed(node.get());
}

double IManholeTypePlugin::GetHeightH1(Topology::CEntity* node, CatalogItemPtr item) {
    return SplitHeight(node, item).upper;
}

double IManholeTypePlugin::GetHeightH2(Topology::CEntity* node, CatalogItemPtr item) {
    return SplitHeight(node, item).lower;
}

double IManholeTypePlugin::GetS1(CatalogItemPtr item) {
    return item ? ItemValue(item->GetProperties(), ItemKey::kManholeWall, kShownValue) : 0.0;
}

double IManholeTypePlugin::GetS2(CatalogItemPtr item) {
    return item ? ItemValue(item->GetProperties(), ItemKey::kManholeS2, kShownValue) : 0.0;
}

}  // namespace TevGis::Data
