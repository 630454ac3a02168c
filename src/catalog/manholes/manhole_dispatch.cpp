// The questions that the manhole registry passes on to the plug-in of a manhole's type.

#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/catalog_keys.h"
#include "catalog/model/item_values.h"
#include "catalog/model/plugin_call.h"
#include "topology/entities/node.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Data {
namespace {

// The low ten bits are all set, so the mask also covers the 512 of the kind below.
constexpr unsigned kAllComponentKinds = 1023;
constexpr unsigned kKindWithExtraHeight = 512;

// Reads the hidden value of the property, so heights are summed from the stored numbers and not
// from display texts.
double ComponentValue(const CCatalogItem& component, std::wstring_view key) {
    return ItemValue(component.GetProperties(), key, kHiddenValue);
}

}  // namespace

// The item alone selects the plug-in, and the method goes to Ask as a member pointer. The lookup
// result is passed on unchecked, so the case of no plug-in is left to Ask. The getters below work
// the same way.
int CManholePluginRegistry::GetShapeKind(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetShapeKind, item);
}

double CManholePluginRegistry::GetDiameter(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetDiameter, item);
}

double CManholePluginRegistry::GetItemValue15(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetItemValue15, item);
}

double CManholePluginRegistry::GetItemValue16(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetItemValue16, item);
}

double CManholePluginRegistry::GetItemValue17(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetItemValue17, item);
}

double CManholePluginRegistry::GetItemValue19(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetItemValue19, item);
}

double CManholePluginRegistry::GetWallThickness(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetWallThickness, item);
}

double CManholePluginRegistry::GetItemValue21(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetItemValue21, item);
}

double CManholePluginRegistry::GetItemValue22(const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetItemValue22, item);
}

// The node is handed on to the plug-in but has no part in choosing it.
double CManholePluginRegistry::GetHeight(const Node& node, const CatalogItemPtr& item) const {
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetHeight, node, item);
}

// The plug-in wants a shared node, so the raw entity is looked up again in the network by its
// GUID. A null entity gives 0 without a lookup.
double CManholePluginRegistry::GetHeight(Topology::CEntity* node, const CatalogItemPtr& item) const {
    return node ? GetHeight(Topology::FindNetworkNode(node->GetGuid()), item) : 0.0;
}

// The plug-in is looked up just to see whether the item's type has one. The height comes from a
// function of the plug-in class that needs no instance, so an individual plug-in cannot supply its
// own.
double CManholePluginRegistry::GetHeightH1(Topology::CEntity* node, const CatalogItemPtr& item) const {
    return FindTypePlugin(item) ? IManholeTypePlugin::GetHeightH1(node, item) : 0.0;
}

double CManholePluginRegistry::GetHeightH2(Topology::CEntity* node, const CatalogItemPtr& item) const {
    return FindTypePlugin(item) ? IManholeTypePlugin::GetHeightH2(node, item) : 0.0;
}

// For callers that have no use for the point arrays. The plug-in method expects them between the
// second and third pointer, so a throwaway list fills that place.
int CManholePluginRegistry::BuildOutlines(CCatalogItem* item, void* first, void* second, void* third, int option1,
                                          int option2) const {
    std::vector<AcGePoint3dArray> discarded;
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::BuildOutlines, item, first, second, discarded, third, option1,
               option2);
}

// The answer depends on the list after the call and not on what the plug-in returns. Pass in an
// empty list, because entries that are already there would count as components.
bool CManholePluginRegistry::HasComponents(CCatalogItem* item, CatalogItemList& components, unsigned kindMask) const {
    if (!item) return false;
    Ask(FindTypePlugin(item), &IManholeTypePlugin::GetComponents, item, components, kindMask);
    return !components.empty();
}

// Adds up the heights of an item's components. Heights 0.5 and 0.3, the second of the kind with an
// extra height of 0.1, give 0.8, or 0.9 when withF is set. An item without components gives 0.
double CManholePluginRegistry::GetComponentsHeight(CCatalogItem* item, int withF) {
    CatalogItemList components;
    if (!HasComponents(item, components, kAllComponentKinds)) return 0.0;

    double height = 0.0;
    for (auto entry = components.rbegin(); entry != components.rend(); ++entry) {
        const CatalogItemPtr& component = *entry;
        // The list may hold null entries, which add nothing.
        if (!component) continue;
        height += ComponentValue(*component, ItemKey::kComponentHeight);
        // The kind is compared for equality and not tested as a bit, so a component must be of
        // exactly this kind to add its extra height.
        if (withF && GetComponentKind(component) == kKindWithExtraHeight) {
            height += ComponentValue(*component, ItemKey::kComponentExtraHeight);
        }
    }
    return height;
}

// Finds the manhole item from the node itself, so callers need no item. A missing item or a null
// element gives 0 before a plug-in is looked up.
double CManholePluginRegistry::GetElementValue(Topology::CEntity* node, void* element) const {
    const CatalogItemPtr item = FindManholeOf(node);
    if (!item || !element) return 0.0;
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::GetElementValue, node, item, element);
}

// The drawing calls from here on share one pattern: the node's manhole item is found first, 0 is
// returned when there is none, and the item then selects the plug-in and is passed to it along
// with the node.
int CManholePluginRegistry::DrawNode5(const Settings& settings, const Node& node, const AcGePoint3d& position,
                                      double value1, double value2, double value3, double value4, double value5,
                                      void* first, void* second, void* third, int option, void* context) const {
    const CatalogItemPtr item = FindManholeOf(node.get());
    if (!item) return 0;
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::DrawNode5, settings, node, item, position, value1, value2,
               value3, value4, value5, first, second, third, option, context);
}

// This overload does the work for both forms of DrawNode7, because its plug-in method takes the
// raw node.
int CManholePluginRegistry::DrawNode7(const Settings& settings, Topology::CNode* node, const AcGePoint3d& position,
                                      void* context, int option) const {
    const CatalogItemPtr item = FindManholeOf(node);
    if (!item) return 0;
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::DrawNode7, settings, node, item, position, context, option);
}

// Lends the raw pointer for the length of the call, while the caller's shared node keeps the
// object alive.
int CManholePluginRegistry::DrawNode7(const Settings& settings, const Node& node, const AcGePoint3d& position,
                                      void* context, int option) const {
    return DrawNode7(settings, node.get(), position, context, option);
}

int CManholePluginRegistry::DrawNode8(const Settings& settings, const Node& node, const AcGePoint3d& position,
                                      void* context) const {
    const CatalogItemPtr item = FindManholeOf(node.get());
    if (!item) return 0;
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::DrawNode8, settings, node, item, position, context);
}

int CManholePluginRegistry::DrawNode10(const Settings& settings, const Node& node, const AcGePoint3d& position,
                                       void* context) const {
    const CatalogItemPtr item = FindManholeOf(node.get());
    if (!item) return 0;
    IManholeTypePlugin* plugin = FindTypePlugin(item);
    // Unlike its neighbours this does not go through Ask: an item whose type has no plug-in gives
    // 1, whereas a node without an item gives 0. Keep the two cases apart when changing this.
    return plugin ? plugin->DrawNode10(settings, node, item, position, context) : 1;
}

// Follows the common pattern again, so the case of no plug-in is back with Ask and does not give
// the fixed 1 of DrawNode10.
int CManholePluginRegistry::DrawNode12(const Settings& settings, const Node& node, const AcGePoint3d& position,
                                       void* context) const {
    const CatalogItemPtr item = FindManholeOf(node.get());
    if (!item) return 0;
    return Ask(FindTypePlugin(item), &IManholeTypePlugin::DrawNode12, settings, node, item, position, context);
}

}  // namespace TevGis::Data
