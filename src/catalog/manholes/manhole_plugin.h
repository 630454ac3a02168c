// The interfaces of the plug-ins that implement the types of manholes and of their components.
#pragma once

#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalog/manholes/scheme_pipe_data.h"
#include "catalog/model/item_template.h"
#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "host/os/types.h"

namespace TevGis::Topology {
class CEntity;
class CNode;
class CSection;
}  // namespace TevGis::Topology

namespace TevGis::Data {

// Plug-ins rely on the order of the virtual operations. The numbered operations and the untyped arguments mean
// something only to a plug-in and its callers.
class KESTIL_API IManholeTypePlugin {
public:
    using Settings = boost::shared_ptr<CPropertiesEx>;
    using Node = boost::shared_ptr<Topology::CNode>;
    using Section = boost::shared_ptr<Topology::CSection>;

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

    // --- What every plug-in inherits. Heights are in metres, and 0 without a node or an item.

    // From the underside of the bed and the floor plate to the top of the cover.
    double ComputeHeight(Node node, CatalogItemPtr item);
    // The upper and the lower part of the height above the bed. The item gives one, and the other is the rest.
    static double GetHeightH1(Topology::CEntity* node, CatalogItemPtr item);
    static double GetHeightH2(Topology::CEntity* node, CatalogItemPtr item);
    static double GetS1(CatalogItemPtr item);
    static double GetS2(CatalogItemPtr item);
    // The caller deletes the handle; null when there is no sketch of that name.
    static HBITMAP LoadCatalogSketch(std::wstring_view sketchName, int unused);

    // --- Drawings in the current space. Each appends the ids of its entities; an int answer is 1 when it was drawn.

    // The solid of the manhole that the node names, standing just below its lowest pipe.
    static int DrawManholeBody(Settings settings, Node node, CatalogItemPtr item, const AcGePoint3d& position,
                               AcDbObjectIdArray& ids);
    // The walls, folded out or unrolled, with the levels of the pipes. Without an item, the node's own is taken.
    int DrawManholeScheme(Settings settings, Node node, CatalogItemPtr item, const AcGePoint3d& position,
                          AcDbObjectIdArray& ids);

    // The mark and the dimensions of one pipe's level, as the LevelFlag bits ask. Lengths are in drawing units.
    // Nothing is drawn for a section without a level, or for a terrain of kNoTerrain.
    static void DrawRectWallLevels(Node node, Section section, const AcGePoint3d& position, double scale, int unit,
                                   int wall, double sideA, double sideB, double height, double cover, double terrain,
                                   double bed, AcDbObjectId dimensionStyle, AcDbObjectId textStyle, double markHeight,
                                   AcDbObjectId markStyle, int markColor, double distance, int flags,
                                   AcDbObjectIdArray& ids);
    static void DrawRoundWallLevels(Node node, Section section, const AcGePoint3d& bandFoot, double scale, int unit,
                                    double offset, double diameter, double height, double cover, double terrain,
                                    double bed, AcDbObjectId dimensionStyle, AcDbObjectId textStyle, double markHeight,
                                    AcDbObjectId markStyle, int markColor, double distance, int flags,
                                    AcDbObjectIdArray& ids);
    // The level as a text, and an arrow with its tip at the point.
    static void DrawLevelMark(const AcGePoint3d& point, double level, double height, int color, double rotation,
                              AcDbObjectId textStyle, AcDbObjectIdArray& ids);

    // An arrow along +x whose tip, or when shifted whose tail, is at the point. The point is left at the tail.
    static AcDbObjectId DrawFlowArrow(AcDbObjectId& out, AcGePoint3d& point, bool shifted, double size);
    // A wall's line in three pieces, of which the middle one is where the pipe that leaves the origin passes through.
    static int DrawWallOpening(const AcGePoint3d& wallStart, const AcGePoint3d& wallEnd, const AcGePoint3d& origin,
                               std::wstring_view sectionGuid, int upward, const CString& wallLinetype, int wallColor,
                               const CString& openingLinetype, int openingColor, double openingLinetypeScale,
                               double horizontalScale, double verticalScale, Node node, AcDbObjectIdArray& ids);

    // The scheme shows a pipe by its levels alone, so these three draw nothing.
    static void DrawPipeOnRectWall(Node, Section, const AcGePoint3d& /*position*/, double /*scale*/, int /*unit*/,
                                   double /*sideB*/, int /*hasLevels*/, double /*height*/, double /*cover*/,
                                   double /*bed*/, int /*wall*/, double /*terrain*/, double /*distance*/,
                                   Settings /*crossPipe*/, AcDbObjectIdArray& /*ids*/, double /*arrowSize*/,
                                   const SchemePipeData*, double /*textHeight*/, int /*textColor*/,
                                   AcDbObjectId /*textStyle*/, double /*textOffsetX*/, double /*textOffsetY*/) {}
    static void DrawPipeOnRoundWall(Node, Section, const AcGePoint3d& /*bandFoot*/, double /*scale*/, int /*unit*/,
                                    double /*height*/, double /*cover*/, double /*bed*/, double /*terrain*/,
                                    double /*offset*/, double /*distance*/, int /*hasLevels*/, Settings /*crossPipe*/,
                                    AcDbObjectIdArray& /*ids*/, double /*arrowSize*/, const SchemePipeData*,
                                    double /*textHeight*/, int /*textColor*/, AcDbObjectId /*textStyle*/,
                                    double /*textOffsetX*/, double /*textOffsetY*/) {}
    static int DrawReserved(boost::shared_ptr<void>, void*, boost::shared_ptr<void>) { return 0; }
};

// A component answers the same questions as a whole manhole, and stands in for a type of its name.
class KESTIL_API IManholeComponentPlugin : public IManholeTypePlugin {};

}  // namespace TevGis::Data
