// The fixture of the entity tests: short ways to make entities and blocks, and to ask about them.
#pragma once

#include <initializer_list>
#include <memory>

#include "host/database/entities/entity_copies.h"
#include "host/database/entities/polyline.h"
#include "tests/support/drawing_test.h"
#include "tests/support/geometry_matchers.h"

inline constexpr AcGeVector3d kUp = AcGeVector3d::kZAxis;

// The helpers work on the fixture's current drawing. Entities returned as plain pointers belong to
// the caller until they are added to a block or wrapped in an owner.
class EntityTest : public DrawingTest {
protected:
    static AcDbPolyline* NewPolyline(std::initializer_list<BulgedVertex> vertices, bool closed = false) {
        auto* polyline = new AcDbPolyline;
        for (const auto& [point, bulge, startWidth, endWidth] : vertices) {
            // Using the current count as the index appends, which keeps the vertices in the order
            // of the list.
            polyline->addVertexAt(polyline->numVerts(), point, bulge, startWidth, endWidth);
        }
        polyline->setClosed(closed);
        return polyline;
    }

    // Takes over the new entities.
    static AcDbObjectId AddBlock(std::wstring_view name, std::initializer_list<AcDbEntity*> entities,
                                 const AcGePoint3d& origin = {}) {
        AcDbObjectPointer<AcDbBlockTable> blocks;
        Database()->getBlockTable(blocks.receive(), AcDb::kForWrite);
        const auto block = AcDbObjectPointer<AcDbBlockTableRecord>::create();
        block->setName(name);
        block->setOrigin(origin);
        // The block joins its table before it takes entities, so that they enter a block which is
        // already in the drawing.
        EXPECT_EQ(blocks->add(block.get()), Acad::eOk);
        // Each temporary pointer closes its entity at the end of the statement; the fixture fails
        // a test that leaves objects open.
        for (AcDbEntity* entity : entities) block->appendAcDbEntity(AcDbObjectPointer(entity).get());
        return block->objectId();
    }

    static AcDbExtents BoxOf(const AcDbEntity& entity) {
        AcDbExtents box;
        EXPECT_EQ(entity.getGeomExtents(box), Acad::eOk) << entity.isA()->name();
        return box;
    }

    // Opens the entity for read during the call, so it must not be open for write elsewhere.
    static AcDbExtents BoxOf(AcDbObjectId id) { return BoxOf(*AcDbObjectPointer<AcDbEntity>(id)); }

    static OwnedEntities PartsOf(const AcDbEntity& entity) {
        AcDbEntityArray parts;
        EXPECT_EQ(entity.explode(parts), Acad::eOk);
        // Exploding creates new entities in no drawing; the result owns and frees them.
        return {parts.begin(), parts.end()};
    }

    static std::vector<std::string_view> TypesOf(const OwnedEntities& entities) {
        std::vector<std::string_view> types;
        for (const auto& entity : entities) types.push_back(entity->dxfName());
        return types;
    }
};
