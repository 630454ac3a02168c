// Where questions about manholes are asked: the plug-ins of the manhole types, and the lookups in their catalogs.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalog/manholes/manhole_plugin.h"
#include "catalog/model/catalog.h"

namespace TevGis::Data {

// One line of a manhole's outline, in metres. Only x and y count.
struct OutlineSegment {
    AcGePoint3d start;
    AcGePoint3d end;
};

class KESTIL_API CManholePluginRegistry {
public:
    using Settings = IManholeTypePlugin::Settings;
    using Node = IManholeTypePlugin::Node;
    using ComponentPlugins = std::map<CString, boost::shared_ptr<IManholeComponentPlugin>, std::less<>>;

    // The first call loads the plug-in modules of the install folder.
    static CManholePluginRegistry* GetInstance();

    // A name that is taken keeps its plug-in and its kind.
    void AddTypePlugin(const CString& typeName, boost::shared_ptr<IManholeTypePlugin> plugin);
    void AddComponentPlugin(const CString& componentName, boost::shared_ptr<IManholeComponentPlugin> plugin,
                            unsigned kind);

    // A component plug-in answers for a name that has no type plug-in.
    IManholeTypePlugin* FindTypePlugin(std::wstring_view typeName) const;
    IManholeTypePlugin* FindTypePlugin(const CatalogItemPtr& item) const { return FindTypePlugin(item.get()); }
    IManholeTypePlugin* FindTypePlugin(const CCatalogItem* item) const;
    IManholeTypePlugin* FindTypePlugin(const CPropertiesEx* properties) const;

    IManholeComponentPlugin* FindComponentPlugin(std::wstring_view typeName) const;
    IManholeComponentPlugin* FindComponentPlugin(const CatalogItemPtr& item) const;
    IManholeComponentPlugin* FindComponentPlugin(const CCatalogItem* item) const;
    IManholeComponentPlugin* FindComponentPlugin(const CPropertiesEx* properties) const;
    const ComponentPlugins& GetComponentPlugins() const { return m_componentPlugins; }

    // Empty when the type property is missing or null.
    static CString& GetManholeTypeName(CString& out, const CatalogItemPtr& item);
    static CString& GetManholeTypeName(CString& out, const CCatalogItem* item);
    static CString& GetManholeTypeName(CString& out, const CPropertiesEx* properties);

    // Asking for an unknown name fixes its kind as 0. A plug-in goes by the item type of its template.
    unsigned GetComponentKind(const CString& name) { return m_componentKinds[name]; }
    unsigned GetComponentKind(const CatalogItemPtr& item) { return GetComponentKind(item.get()); }
    unsigned GetComponentKind(const CCatalogItem* item) { return GetComponentKind(FindComponentPlugin(item)); }
    unsigned GetComponentKind(IManholeComponentPlugin* plugin);

    // The catalogs. Lists are appended to.
    CatalogPtr& GetManholeCatalog(CatalogPtr& out) const;
    CatalogPtr& GetLibraryManholeCatalog(CatalogPtr& out) const;
    // Among the manhole types, then among the prefabricated manholes.
    CatalogItemPtr& FindManholeCatalogItem(CatalogItemPtr& out, std::wstring_view key) const;
    CatalogItemPtr& FindLabelCatalogItem(CatalogItemPtr& out, std::wstring_view key) const;
    // The item that the node names as its manhole; empty when there is none.
    CatalogItemPtr FindManholeOf(const Topology::CEntity* node) const;
    void GetManholeGroups(CatalogItemList& out, int fromLibrary) const;
    // The group's children that have a plug-in, by diameter.
    void GetSortedGroupItems(std::wstring_view groupGuid, CatalogItemList& out, int fromLibrary,
                             std::wstring_view catalogReference) const;
    void GetSortedManholeGroupItems(std::wstring_view groupName, CatalogItemList& out, int fromLibrary) const;

    // The answers of the item's plug-in; 0 without one.
    int GetShapeKind(const CatalogItemPtr& item) const;
    double GetDiameter(const CatalogItemPtr& item) const;
    double GetItemValue15(const CatalogItemPtr& item) const;
    double GetItemValue16(const CatalogItemPtr& item) const;
    double GetItemValue17(const CatalogItemPtr& item) const;
    double GetItemValue19(const CatalogItemPtr& item) const;
    double GetWallThickness(const CatalogItemPtr& item) const;
    double GetItemValue21(const CatalogItemPtr& item) const;
    double GetItemValue22(const CatalogItemPtr& item) const;
    double GetHeight(const Node& node, const CatalogItemPtr& item) const;
    // The plug-in gets the network's node of that GUID, or an empty pointer.
    double GetHeight(Topology::CEntity* node, const CatalogItemPtr& item) const;
    double GetHeightH1(Topology::CEntity* node, const CatalogItemPtr& item) const;
    double GetHeightH2(Topology::CEntity* node, const CatalogItemPtr& item) const;
    int BuildOutlines(CCatalogItem* item, void* first, void* second, void* third, int option1, int option2) const;
    // Appends the item's components and tells whether the list now has any.
    bool HasComponents(CCatalogItem* item, CatalogItemList& components, unsigned kindMask) const;
    double GetComponentsHeight(CCatalogItem* item, int withF);

    // The answers of the plug-in of the node's manhole; 0 without a manhole or a plug-in.
    double GetElementValue(Topology::CEntity* node, void* element) const;
    int DrawNode5(const Settings& settings, const Node& node, const AcGePoint3d& position, double value1, double value2,
                  double value3, double value4, double value5, void* first, void* second, void* third, int option,
                  void* context) const;
    int DrawNode7(const Settings& settings, Topology::CNode* node, const AcGePoint3d& position, void* context,
                  int option) const;
    int DrawNode7(const Settings& settings, const Node& node, const AcGePoint3d& position, void* context,
                  int option) const;
    int DrawNode8(const Settings& settings, const Node& node, const AcGePoint3d& position, void* context) const;
    // This one answers 1 for a manhole without plug-in.
    int DrawNode10(const Settings& settings, const Node& node, const AcGePoint3d& position, void* context) const;
    int DrawNode12(const Settings& settings, const Node& node, const AcGePoint3d& position, void* context) const;

    // Prefabricated manholes. Nothing is made or added while their catalog's item factory offers no template for them.
    // A new one goes into the library catalog; null components are skipped.
    static CatalogItemPtr& CreatePrefabricatedManhole(CatalogItemPtr& out,
                                                      const std::vector<CCatalogItem*>& components);
    // These give each item a new GUID and file it in the document catalog. An item that is not filed stays the
    // caller's.
    static CatalogItemPtr& AddPrefabricatedManhole(CatalogItemPtr& out, CCatalogItem* item);
    static void AddPrefabricatedManholes(const std::vector<CCatalogItem*>& items);
    // Removes from the library what no node of the network names, and saves both catalogs. Needs a network.
    static void PurgeUnusedPrefabricatedManholes();

    // Outlines. Each is drawn at the base point, which then moves on by the scaled extent; the ids are appended.
    // Nothing is drawn, and the answer is 0, for a node without a pipe.
    static int DrawManholeOutline(Node node, const std::vector<OutlineSegment>& outer,
                                  const std::vector<OutlineSegment>& inner,
                                  const std::vector<AcGePoint3dArray>& hatchBoundaries, Settings settings,
                                  const AcGeVector2d& extent, AcGePoint3d& base, AcDbObjectIdArray& ids);
    // The lines become a group, and the base point drops to z 0. Answers 1.
    static int DrawPrefabricatedManholeElement(double scaleX, double scaleY, const std::vector<OutlineSegment>& outer,
                                               const std::vector<OutlineSegment>& inner, Settings settings,
                                               const AcGeVector2d& extent, AcGePoint3d& base, AcDbObjectIdArray& ids);

    // Between metres and the drawing's unit: 0 is millimetres, 1 centimetres, any other code metres.
    static double ToDrawingUnits(double scale, int unit, double value);
    static double FromDrawingUnits(double scale, int unit, double value);

private:
    std::map<CString, boost::shared_ptr<IManholeTypePlugin>, std::less<>> m_typePlugins;
    ComponentPlugins m_componentPlugins;
    std::map<CString, unsigned, std::less<>> m_componentKinds;
};

}  // namespace TevGis::Data
