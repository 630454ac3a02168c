/*
 * Adds simple entities and blocks to the drawing through the CAD factories and reads their
 * geometry back. The helpers that create something return its id, which a test can hand on to
 * AddReference, BoxOf or VerticesOfCurve. At the end the fixture also checks that no selection set
 * is left.
 */
#include "tests/support/entity_test.h"

#include "foundation/cad/curve_vertices.h"
#include "foundation/cad/entity_factories.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "host/editor/selection.h"

EntityTest::~EntityTest() {
    // Selection sets are counted apart from open objects and locks, so a set that was not freed
    // has to be caught here.
    EXPECT_EQ(SelectionSetCount(), 0u);
}

AcDbObjectId EntityTest::AddLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    AcDbObjectId id;
    return CreateLine(id, start, end);
}

AcDbObjectId EntityTest::AddCircle(const AcGePoint3d& centre, double radius) {
    AcDbObjectId id;
    // The normal is the z axis, so the circle lies flat at the height of its centre.
    return CreateCircle(id, centre, radius, AcGeVector3d::kZAxis);
}

AcDbObjectId EntityTest::AddRectangle(const AcGePoint3d& corner, const AcGePoint3d& oppositeCorner) {
    AcDbObjectId id;
    return CreateRectangle(id, corner, oppositeCorner);
}

AcDbObjectId EntityTest::AddText(const CString& text, const AcGePoint3d& position, double rotationDegrees) {
    AcDbObjectId id;
    // Aligned left on the baseline, so the position is where the text starts, and the rotation is
    // given in degrees.
    return CreateText(id, position, text, 1.0, rotationDegrees, AcDb::kTextBase, AcDb::kTextLeft, {});
}

AcDbObjectId EntityTest::AddReference(AcDbObjectId blockId, const AcGePoint3d& position, const CStringArray& texts) {
    AcDbObjectId id;
    // The texts are passed by address, which must not be null here, so a caller without attributes
    // passes an empty array.
    return InsertBlockReference(id, blockId, position, &texts, 1.0);
}

AcDbObjectId EntityTest::DefineBlock(std::wstring_view name, std::initializer_list<AcDbEntity*> entities) {
    const auto block = AcDbObjectPointer<AcDbBlockTableRecord>::create();
    block->setName(name);
    // The block joins the table before it gets its entities, so they are appended to a record that
    // already belongs to the database. The temporary table pointer closes the table again at the
    // end of the statement.
    EXPECT_EQ(CBlockTablePtr(AcDb::kForWrite)->add(block.get()), Acad::eOk);
    // Takes over the entities: each is held by a temporary that closes it right after it is
    // appended. Callers pass new objects and must not use the pointers afterwards.
    for (AcDbEntity* entity : entities) block->appendAcDbEntity(AcDbObjectPointer<AcDbEntity>(entity).get());
    return block->objectId();
}

AcDbExtents EntityTest::BoxOf(AcDbObjectId id) {
    AcDbExtents box;
    // An entity without extents marks the test as failed, but the box is still returned, so its
    // contents mean nothing then.
    EXPECT_EQ(Open(id)->getGeomExtents(box), Acad::eOk);
    return box;
}

AcGePoint3dArray EntityTest::VerticesOfCurve(AcDbObjectId id) {
    AcGePoint3dArray points;
    GetCurveVertices(id, points);
    return points;
}
