#include "topology/polygons/polygon.h"

#include <gmock/gmock.h>

#include "data/definitions/data_api.h"
#include "foundation/cad/curve_vertices.h"
#include "host/database/entities/line.h"
#include "host/editor/graphics.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "topology/polygons/name_factory.h"
#include "topology/polygons/polygon_data.h"
#include "topology/polygons/polygon_edge.h"
#include "topology/polygons/polygon_node.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Geometry {
namespace {

using Data::CDataBox;
using testing::ElementsAre;

const AcGePoint3dArray kSquare{{0, 0, 5}, {9, 0, 5}, {9, 9, 5}, {0, 9, 5}};
const AcGePoint3dArray kTriangle{{1, 1, 5}, {2, 1, 5}, {1, 2, 5}};

class PolygonTest : public NetworkTest {
protected:
    static AcDbObjectId Draw(const AcGePoint3dArray& points) {
        auto* polyline = new AcDbPolyline;
        AppendVertices(*polyline, points);
        polyline->setClosed(true);
        polyline->setElevation(points.first().z);
        return AddToModelSpace(polyline);
    }

    static AcGePoint3dArray Drawn(AcDbObjectId id) { return VerticesOf(*CEntityPtr<AcDbPolyline>(id, AcDb::kForRead)); }

    static void Store(AcDbObjectId objectId, std::wstring_view id, const CDataBox& value) {
        CEntityPtr<AcDbEntity> entity(objectId, AcDb::kForWrite);
        ASSERT_TRUE(Data::SetObjectDataById(id, &entity, value));
    }

    static std::unique_ptr<CPolygon> PolygonOf(AcDbObjectId id) {
        auto outer = std::make_unique<CAcadPolygon>();
        EXPECT_EQ(outer->Open(id, AcDb::kForRead), Acad::eOk);
        return std::make_unique<CPolygon>(std::move(outer));
    }

    static AcDbObjectIdArray HolesOf(AcDbObjectId id) {
        AcDbObjectIdArray holes;
        ReadPolygonHoleIds(id, holes);
        return holes;
    }

    static bool IsFree(AcDbObjectId id) { return static_cast<bool>(CEntityPtr<AcDbEntity>(id, AcDb::kForWrite)); }

    const AcDbObjectId square = Draw(kSquare);
    const AcDbObjectId triangle = Draw(kTriangle);
    const AcDbObjectId line = AddToModelSpace(new AcDbLine({}, {1, 0, 0}));
    CAcadPolygon outline;
    CPolygonNode node;
    CString text;
};

TEST_F(PolygonTest, AnOutlineReadsALightPolylineAndNothingElse) {
    EXPECT_EQ(outline.Open(line, AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_TRUE(outline.GetObjectId().isNull());
    EXPECT_EQ(outline.MoveVertex(&node, {}), 0);
    EXPECT_EQ(outline.RemoveVertex(0), 0);
    EXPECT_EQ(outline.GetName(text), L"");

    Store(square, L"POLYGON_TYPE", CDataBox(3));
    Store(square, L"ENTITY_NAME", CDataBox(L"Park"));
    ASSERT_EQ(outline.Open(square, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(IsFree(square));
    EXPECT_EQ(outline.GetVertices(), kSquare);
    EXPECT_EQ(outline.GetPolygonType(), 3);
    EXPECT_EQ(outline.GetName(text), L"Park");
}

TEST_F(PolygonTest, TheFirstVertexWithTheNodesKeyIsFound) {
    outline.Open(Draw({{0, 0, 0}, {4, 0, 0}, {4.0002, 0, 0}, {0, 4, 0}}), AcDb::kForRead);
    node.SetPoint({4.001, 0, 0});
    EXPECT_EQ(outline.FindVertex(&node, 1), 0);
    node.SetPoint({4.0003, 0, 77});
    EXPECT_EQ(outline.FindVertex(&node, 0), 1);
    EXPECT_EQ(node.GetIndex(), CPolygonNode::kNoIndex);
    EXPECT_EQ(outline.FindVertex(&node, 1), 1);
    EXPECT_EQ(node.GetIndex(), 1);
}

TEST_F(PolygonTest, VerticesMoveAndGoUntilATriangleIsLeft) {
    outline.Open(square, AcDb::kForRead);
    EXPECT_EQ(outline.MoveVertex(nullptr, {}), 0);
    EXPECT_EQ(outline.MoveVertex(&node, {}), 0) << "the node has no index";
    EXPECT_EQ(outline.RemoveVertex(4), 0);

    node.SetIndex(2);
    EXPECT_EQ(outline.MoveVertex(&node, {7, 8, 99}), 1);
    EXPECT_EQ(outline.RemoveVertex(1), 1);
    EXPECT_EQ(outline.RemoveVertex(1), 0);
    EXPECT_THAT(Drawn(square), ElementsAre(IsAt(0, 0, 5), IsAt(7, 8, 5), IsAt(0, 9, 5)));
    EXPECT_EQ(outline.GetVertices(), Drawn(square));
}

TEST_F(PolygonTest, HolesAreListedOnTheOuterPolylineUntilTheLastIsGone) {
    const AcDbObjectId second = Draw(kTriangle);
    const auto polygon = PolygonOf(square);
    for (const AcDbObjectId hole : {second, triangle}) polygon->GetChildren().push_back(PolygonOf(hole));
    polygon->WriteHoles();
    EXPECT_THAT(HolesOf(square), ElementsAre(second, triangle));

    polygon->GetChildren().clear();
    polygon->WriteHoles();
    EXPECT_TRUE(HolesOf(square).isEmpty());
}

TEST_F(PolygonTest, HolesThatAreMissingOrNoPolylinesGiveNoOutline) {
    Store(square, L"POLYGON_HOLES", CDataBox(CStringArray{L"FFFFF", line.handle().ascii(), triangle.handle().ascii()}));
    std::vector<AcGePoint3dArray> outlines;
    ReadPolygonHoleOutlines(square, outlines);
    EXPECT_THAT(outlines, ElementsAre(kTriangle));
    EXPECT_THAT(HolesOf(square), ElementsAre(line, triangle));
}

TEST_F(PolygonTest, ATypedHoleOpensForWriteAndCanStillBeErased) {
    Store(triangle, L"POLYGON_TYPE", CDataBox(1));
    const auto polygon = PolygonOf(square);
    polygon->GetChildren().push_back(PolygonOf(triangle));
    EXPECT_EQ(polygon->OpenTypedOutlines(), 1);
    EXPECT_TRUE(IsFree(square));
    EXPECT_FALSE(IsFree(triangle));
    EXPECT_EQ(polygon->GetChildren()[0]->OpenTypedOutlines(), 0);

    EXPECT_EQ(polygon->EraseChildOutlines(), 1);
    EXPECT_THAT(ModelSpaceIds(), ElementsAre(square, line));
}

TEST_F(PolygonTest, TheSystemComesFromThePolylineAndIsRemembered) {
    UseSystems(LR"(<gisSystem id="4" name="Parcels"/>)");
    System::CGisSystem* parcels = System::CSystemManager::GetInstance()->FindSystemById(4);
    ASSERT_TRUE(parcels);
    const auto polygon = PolygonOf(square);
    EXPECT_EQ(polygon->GetSystem(), nullptr);
    Store(square, L"SYSTEMID", CDataBox(4L));
    EXPECT_EQ(polygon->GetSystem(), parcels);
    Store(square, L"SYSTEMID", CDataBox(5L));
    EXPECT_EQ(polygon->GetSystem(), parcels);
}

TEST_F(PolygonTest, ANodesNameReachesTheDrawingOnRequest) {
    node.SetObjectId(line);
    node.SetName(L"Corner", 1);
    node.SetName(L"Draft", 0);
    EXPECT_EQ(node.GetName(), L"Draft");
    EXPECT_EQ(GetPolygonEntityName(text, line), L"Corner");
}

TEST_F(PolygonTest, AnOutlineIsDrawnClosed) {
    DrawPolygonOutline(kSquare, 2, 1, 1);
    DrawPolygonOutline({kSquare.first()}, 2, 1, 0);
    DrawPolygonOutline(kTriangle, 2, 1, 0);
    ASSERT_EQ(TemporaryVectors().size(), 3u);
    EXPECT_EQ(TemporaryVectors().back(), (TemporaryVector{kTriangle.last(), kTriangle.first(), 2, 1}));
}

TEST(PolygonEdge, TheKeyHoldsBothAddressesInFullWhateverTheirOrder) {
    const auto key = [](uintptr_t a, uintptr_t b) {
        CPolygonEdge edge;
        edge.SetNodes(reinterpret_cast<CPolygonNode*>(a), reinterpret_cast<CPolygonNode*>(b));
        CString text;
        return edge.GetKey(text);
    };
    EXPECT_EQ(key(0x10, 0x7F00'0000'0020), L"00007F00000000200000000000000010");
    EXPECT_EQ(key(0x7F00'0000'0020, 0x10), key(0x10, 0x7F00'0000'0020));
}

TEST(PolygonNames, TemplatesBecomePatternsUntilANameIsAskedFor) {
    CNameFactory& factory = *CFactoryProvider::GetInstance()->GetNameFactory();
    factory.SetNameTemplate(L"Area");
    factory.SetNodeNameTemplate(L"#_N_#");
    EXPECT_EQ(CFactoryProvider::GetInstance()->GetNameFactory()->GetNameTemplate(), L"Area%d");
    EXPECT_EQ(factory.GetNodeNameTemplate(), L"%d_N_%d");

    CString name;
    EXPECT_EQ(factory.NewPolygonName(name), L"Invalid");
    EXPECT_EQ(factory.NewNodeName(name), L"Invalid");
    EXPECT_EQ(factory.GetNameTemplate(), L"Polygon_%d");
    EXPECT_EQ(factory.GetNodeNameTemplate(), L"Node_%d");
}

}  // namespace
}  // namespace TevGis::Geometry
