// What holds for all entity classes, shown on a drawing with one of each.
#include "host/database/dictionary.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/dimension.h"
#include "host/database/entities/ellipse.h"
#include "host/database/entities/hatch.h"
#include "host/database/entities/line.h"
#include "host/database/entities/mtext.h"
#include "host/database/entities/point.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"
#include "host/database/entities/quadrilateral.h"
#include "host/database/entities/ray.h"
#include "host/database/entities/solid_3d.h"
#include "host/database/entities/table.h"
#include "host/database/group.h"
#include "host/database/resbuf.h"
#include "host/database/table_style.h"
#include "host/dxf/dxf_file.h"
#include "host/os/format.h"
#include "tests/host/database/entities/entity_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Builds a drawing with many kinds of entity and sends it through files, transforms and insertion.
// The plain entities serve each of the three round trips; dimensions and a table join only where
// boxes need not follow a matrix.
class EveryEntity : public EntityTest {
protected:
    // Each is made near the origin, then moved to a place of its own.
    static void Add(AcDbEntity* entity) {
        // Cells are 6 units wide, six to a row, and rows go downwards. With 8 entities present the
        // quotient is 1 and the remainder 2, so the next one moves by (12, -6, 0).
        const auto [row, column] = std::div(static_cast<int>(ModelSpaceIds().size()), 6);
        EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation({column * 6.0, row * -6.0, 0})), Acad::eOk);
        AddToModelSpace(entity);
    }

    static void AddPlainEntities() {
        // The open polyline has three vertices but two segments, so two bulges are enough.
        const AcGeDoubleArray bulges{0.0, -0.5};
        Add(new AcDbLine({0, 0, 1}, {3, 2, 2}));
        Add(new AcDbCircle({2, 2, 1}, kUp, 1.5));
        // From 300 to 100 degrees the arc passes through zero and sweeps 160 degrees.
        Add(new AcDbArc({2, 2, 0}, 2, RadiansOf(300), RadiansOf(100)));
        // The reversed normal makes the arc run the other way round when seen from above.
        Add(new AcDbArc({2, 2, 1}, -kUp, 2, 0, kQuarterTurn));
        Add(new AcDbEllipse({2, 2, 0}, kUp, {2, 1, 0}, 0.5, 0, RadiansOf(250)));
        Add(NewPolyline({{{0, 0}, 0.0, 0.0, 0.4}, {{3, 0}, 0.7}, {{3, 3}}}, true));
        Add(new AcDb2dPolyline(AcDb::k2dSimplePoly, {{0, 0, 0}, {1, 3, 0}, {4, 3, 0}}, 2.0, false, 0, 0, &bulges));
        Add(new AcDb3dPolyline(AcDb::k3dSimplePoly, {{0, 0, 0}, {1, 3, 1}, {4, 2, 5}}, true));
        Add(new AcDbPoint({2, 2, 2}));
        Add(new AcDbFace({0, 0, 0}, {3, 0, 1}, {3, 3, 2}, {0, 2, 1}, true, false));
        Add(new AcDbSolid({0, 0, 0}, {3, 0, 0}, {1, 3, 0}));

        // Letters outside ASCII show whether text survives being written and read.
        auto* text = new AcDbText({2, 2, 0}, L"Šachta ⌀", {}, 0.5, 0.5);
        text->setHorizontalMode(AcDb::kTextCenter);
        text->setVerticalMode(AcDb::kTextTop);
        Add(text);
        auto* paragraph = new AcDbMText;
        paragraph->setContents(L"one\\Ptwo");
        paragraph->setLocation({0, 3, 0});
        Add(paragraph);

        auto* definition = new AcDbAttributeDefinition({1, 1, 0}, L"K1", L"NAME", L"Name?");
        auto* reference =
            new AcDbBlockReference({1, 1, 0}, AddBlock(L"MARK", {new AcDbCircle({}, kUp, 0.5), definition}));
        // Scale and rotation have to be set before the transform is read below, because the
        // attribute is placed by the transform as it is at that moment.
        reference->setScaleFactors({2, 1.5, 1});
        reference->setRotation(0.3);
        auto* attribute = new AcDbAttribute;
        // The definition now belongs to the block in the drawing, but the pointer to it stays
        // usable.
        attribute->setAttributeFromBlock(definition, reference->blockTransform());
        reference->appendAttribute(attribute);
        Add(reference);

        Add(NewHatch(L"ANSI31", AcGeScale3d(1)));
        // Halving y alone turns the circular edges into elliptical ones, a form that the first
        // hatch does not have.
        Add(NewHatch(L"SOLID", {1, 0.5, 1}));
    }

    // With edges that run both ways, around an island.
    static AcDbHatch* NewHatch(std::wstring_view pattern, const AcGeScale3d& scale) {
        auto* hatch = new AcDbHatch;
        hatch->setPattern(AcDbHatch::kPreDefined, pattern);
        hatch->setPatternScale(2);
        // The bulges 0.6 and -0.4 give one counterclockwise and one clockwise arc beside two
        // straight edges.
        hatch->appendLoop(AcDbHatch::kExternal, {{0, 0}, {3, 0}, {3, 4}, {0, 4}}, {0.0, 0.6, 0.0, -0.4});
        // Two half circles with bulge -1 close to a clockwise circle of radius 0.5 around (2.5,
        // 2).
        hatch->appendLoop(AcDbHatch::kDefault, {{2, 2}, {3, 2}}, {-1.0, -1.0});
        hatch->evaluateHatch();
        hatch->transformBy(AcGeMatrix3d::scaling(scale));
        return hatch;
    }

    static void AddComposedEntities() {
        // Turned by a quarter, the dimension measures along y: 3 between (2, 0) and (3, 3), not
        // the slanted distance.
        Add(new AcDbRotatedDimension(kQuarterTurn, {2, 0, 0}, {3, 3, 0}, {1, 0, 0}));
        Add(new AcDb3PointAngularDimension({}, {1, 0, 0}, {0, 1, 0}, {2, 2, 0}));
        Add(new AcDb2LineAngularDimension({0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {1, 2, 0}, {3, 1, 0}, L"bend"));

        const auto style = AcDbObjectPointer<AcDbTableStyle>::create();
        for (const auto type : {AcDb::kTitleRow, AcDb::kHeaderRow, AcDb::kDataRow}) style->setTextHeight(0.4, type);
        AcDbObjectId styleId;
        // The table refers to its style by id, and the style gets one by entering the dictionary.
        AcDbObjectPointer<AcDbDictionary>(Database()->tableStyleDictionaryId(), AcDb::kForWrite)
            ->setAt(L"Small", style.get(), styleId);
        auto* table = new AcDbTable;
        table->setTableStyle(styleId);
        table->setPosition({0, 3, 0});
        table->insertColumns(0, 2.0, 2);
        // The requested row height of 0.1 is less than the text height of 0.4 set in the style.
        table->insertRows(1, 0.1);
        table->mergeCells(0, 0, 0, 1);
        table->setValue(0, 0, AcValue(L"Pipes"));
        table->setValue(1, 1, AcValue(L"300"));
        // The layout is generated after the cells are merged and filled, so that it takes them
        // into account.
        table->generateLayout();
        Add(table);
    }

    // The groups of every entity, without ids, and what its box says of the entities that it owns or shows.
    static std::vector<CString> Describe() {
        // Rounds to the six decimals that are printed. Adding 0.0 turns a negative zero into a
        // positive one; otherwise -0.0000001 would print as -0.000000 and differ from 0.000000.
        const auto rounded = [](double number) { return std::round(number * 1e6) / 1e6 + 0.0; };
        std::vector<CString> descriptions;
        for (const AcDbObjectId id : ModelSpaceIds()) {
            ads_name name;
            acdbGetAdsName(name, id);
            CString& text = descriptions.emplace_back();
            const auto addPoint = [&](const auto& xyz) {
                AppendFormat(text, L"%f,%f,%f ", rounded(xyz[0]), rounded(xyz[1]), rounded(xyz[2]));
            };
            for (const resbuf& item : ResbufChain(acdbEntGet(name))) {
                // The code is written for each group, whatever its kind. Groups of a kind not
                // handled below, such as ids, thus still count by presence and order, while their
                // values, which may change on reading, stay out.
                AppendFormat(text, L" %d=", item.restype);
                const GroupKind kind = KindOfGroup(item.restype);
                if (kind == GroupKind::Text) text += item.resval.rstring;
                if (kind == GroupKind::Real) AppendFormat(text, L"%f", rounded(item.resval.rreal));
                if (kind == GroupKind::Int16) AppendFormat(text, L"%d", item.resval.rint);
                if (kind == GroupKind::Point) addPoint(item.resval.rpoint);
            }
            AcDbExtents box;
            // The status is ignored because a ray has no extents; its box then keeps its initial
            // value, the same before and after.
            AcDbObjectPointer<AcDbEntity>(id)->getGeomExtents(box);
            addPoint(box.minPoint());
            addPoint(box.maxPoint());
        }
        return descriptions;
    }
};

TEST_F(EveryEntity, PassesTheAuditAndReadsBackTheSame) {
    AddPlainEntities();
    AddComposedEntities();
    // The ray is added only in this test, as the others ask for the box of each entity and would
    // fail on it.
    Add(new AcDbRay);
    {
        const auto group = AcDbObjectPointer<AcDbGroup>::create(L"the first two");
        AcDbObjectId id;
        // The group enters the dictionary before it takes members and becomes anonymous; it is
        // then found under the generated name *A1.
        AcDbObjectPointer<AcDbDictionary>(Database()->groupDictionaryId(), AcDb::kForWrite)
            ->setAt(L"G", group.get(), id);
        group->append({ModelSpaceIds()[0], ModelSpaceIds()[1]});
        group->setAnonymous();
    }
    // The description is taken before saving, as opening the file replaces the current drawing.
    const std::vector<CString> written = Describe();
    const CString path = SaveDrawing();
    EXPECT_TRUE(PassesDxfAudit(path));

    OpenDrawing(path);
    EXPECT_THAT(Describe(), testing::ElementsAreArray(written));
    AcDbObjectIdArray members;
    AcDbObjectPointer<AcDbGroup>(AcDbObjectPointer<AcDbDictionary>(Database()->groupDictionaryId())->idAt(L"*A1"))
        ->allEntityIds(members);
    // The ids are those of the reopened drawing, so this shows that the group's references were
    // carried over to the new objects.
    EXPECT_THAT(members, ElementsAre(ModelSpaceIds()[0], ModelSpaceIds()[1]));
}

// Quarter turns, mirrors and scaling keep a box a box, so each entity's box must go where the matrix takes it.
TEST_F(EveryEntity, FollowsTurnsMirrorsAndScalingAlsoThroughAFile) {
    AddPlainEntities();
    // The matrices add up: each pass starts from the drawing that the previous one saved and
    // reopened.
    for (const AcGeMatrix3d& matrix :
         {AcGeMatrix3d::rotation(kQuarterTurn, kUp, {3, 4, 0}), AcGeMatrix3d::scaling({-1, 1, 1}, {2, 0, 0}),
          AcGeMatrix3d::scaling(2.5, {1, 2, 3}), AcGeMatrix3d::rotation(kQuarterTurn, AcGeVector3d::kXAxis),
          AcGeMatrix3d::translation(kSurveyOffset)}) {
        std::vector<AcDbExtents> expected;
        for (const AcDbObjectId id : ModelSpaceIds()) {
            // The box is stored first and then moved in place, before its entity changes. In the
            // first pass the line's box from (0, 0, 1) to (3, 2, 2) turns about (3, 4) into (5, 1,
            // 1) to (7, 4, 2).
            expected.emplace_back(BoxOf(id)).transformBy(matrix);
            EXPECT_EQ(AcDbObjectPointer<AcDbEntity>(id, AcDb::kForWrite)->transformBy(matrix), Acad::eOk);
        }
        OpenDrawing(SaveDrawing());
        for (size_t i = 0; i < expected.size(); ++i) {
            // Reopening gives new ids, so entities are matched by their place in model space,
            // which the file must preserve.
            EXPECT_THAT(BoxOf(ModelSpaceIds().at(i)), Spans(expected[i].minPoint(), expected[i].maxPoint()))
                << "entity " << i;
        }
    }
}

TEST_F(EveryEntity, CanBeInsertedIntoAnotherDrawing) {
    AddPlainEntities();
    AddComposedEntities();
    AcDbExtents all;
    // The union of the single boxes is what one unscaled reference at the origin has to show.
    for (const AcDbObjectId id : ModelSpaceIds()) all.addExt(BoxOf(id));
    // Kept because Database() answers with the new drawing from here on; the source has to stay
    // open until it is inserted.
    AcDbDatabase* source = Database();

    NewDrawing();
    AcDbObjectId blockId;
    ASSERT_EQ(Database()->insert(blockId, L"ALL", source), Acad::eOk);
    EXPECT_THAT(BoxOf(AddToModelSpace(new AcDbBlockReference({}, blockId))), Spans(all.minPoint(), all.maxPoint()));
    EXPECT_TRUE(PassesDxfAudit(SaveDrawing()));
}

TEST_F(EveryEntity, RegionsAndSolidsAreReportedAsLeftOut) {
    AddToModelSpace(new AcDbRegion(Profile::Inside(AcDbCircle({}, kUp, 1).chain()).value()));
    AddToModelSpace(new AcDb3dSolid);
    // The left out types come with their counts and sorted by name, not in the order in which they
    // were added.
    EXPECT_THAT(WriteDxfFile(*Database(), SaveDrawing()).leftOut, ElementsAre(Pair("3DSOLID", 1), Pair("REGION", 1)));
}

}  // namespace
