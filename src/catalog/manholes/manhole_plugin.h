// The interfaces of the plug-ins that implement the types of manholes and of their components.
#pragma once

#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalog/model/item_template.h"
#include "host/geometry/point.h"

namespace TevGis::Topology {
class CEntity;
class CNode;
}  // namespace TevGis::Topology

namespace TevGis::Data {

// Plug-ins rely on the order of the virtual operations. The numbered operations and the untyped arguments mean
// something only to a plug-in and its callers.
class KESTIL_API IManholeTypePlugin {
public:
    using Settings = boost::shared_ptr<CPropertiesEx>;
    using Node = boost::shared_ptr<Topology::CNode>;

    // The shape kind of a rectangular plan; any other is round.
    static constexpr int kRectangular = 2;

    // Called once after the module has been loaded. Here the plug-in adds itself to the registry.
    virtual void Initialize() = 0;
    virtual ItemTemplatePtr& GetItemTemplate(ItemTemplatePtr& out) = 0;
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual int BuildOutlines(CCatalogItem* item, void* first, void* second, std::vector<AcGePoint3dArray>& outlines,
                              void* third, int option1, int option2) = 0;
    virtual int DrawNode5(Settings settings, Node node, CatalogItemPtr item, AcGePoint3d position, double value1,
                          double value2, double value3, double value4, double value5, void* first, void* second,
                          void* third, int option, void* context) = 0;
    virtual void Reserved6() {}
    virtual int DrawNode7(Settings settings, Topology::CNode* node, CatalogItemPtr item, AcGePoint3d position,
                          void* context, int option) = 0;
    virtual int DrawNode8(Settings settings, Node node, CatalogItemPtr item, AcGePoint3d position, void* context) = 0;
    // Appends the item's components of the kinds in the mask.
    virtual void GetComponents(CCatalogItem* item, CatalogItemList& components, unsigned kindMask) = 0;
    virtual int DrawNode10(Settings settings, Node node, CatalogItemPtr item, AcGePoint3d position, void* context) = 0;
    virtual double GetElementValue(Topology::CEntity* node, CatalogItemPtr item, void* element) = 0;
    virtual int DrawNode12(Settings settings, Node node, CatalogItemPtr item, AcGePoint3d position, void* context) = 0;
    virtual int GetShapeKind(CatalogItemPtr item) = 0;
    virtual double GetDiameter(CatalogItemPtr item) = 0;
    virtual double GetItemValue15(CatalogItemPtr item) = 0;
    virtual double GetItemValue16(CatalogItemPtr item) = 0;
    virtual double GetItemValue17(CatalogItemPtr item) = 0;
    // The whole height of the manhole at that node.
    virtual double GetHeight(Node node, CatalogItemPtr item) = 0;
    virtual double GetItemValue19(CatalogItemPtr item) = 0;
    virtual double GetWallThickness(CatalogItemPtr item) = 0;
    virtual double GetItemValue21(CatalogItemPtr item) = 0;
    virtual double GetItemValue22(CatalogItemPtr item) = 0;

    virtual ~IManholeTypePlugin() = default;
};

// A component answers the same questions as a whole manhole, and stands in for a type of its name.
class KESTIL_API IManholeComponentPlugin : public IManholeTypePlugin {};

}  // namespace TevGis::Data
