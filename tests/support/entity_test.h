// The fixture of tests that make entities and look at their geometry.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/extents.h"
#include "host/os/string_array.h"
#include "tests/support/drawing_test.h"
#include "tests/support/geometry_matchers.h"

// Also fails the test if a selection set was not freed.
class EntityTest : public DrawingTest {
protected:
    ~EntityTest() override;

    // Each adds an entity to the current space.
    static AcDbObjectId AddLine(const AcGePoint3d& start, const AcGePoint3d& end);
    static AcDbObjectId AddCircle(const AcGePoint3d& centre, double radius);
    static AcDbObjectId AddRectangle(const AcGePoint3d& corner, const AcGePoint3d& oppositeCorner);
    static AcDbObjectId AddText(const CString& text, const AcGePoint3d& position = {}, double rotationDegrees = 0.0);
    static AcDbObjectId AddReference(AcDbObjectId blockId, const AcGePoint3d& position, const CStringArray& texts = {});

    // A block that takes over the new entities.
    static AcDbObjectId DefineBlock(std::wstring_view name, std::initializer_list<AcDbEntity*> entities);

    // Throws, which fails the test, when the entity does not open as that class.
    template <class T = AcDbEntity>
    static CEntityPtr<T> Open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
        CEntityPtr<T> entity(id, mode);
        if (!entity) throw std::runtime_error("the open failed with status " + std::to_string(entity.GetStatus()));
        return entity;
    }

    static AcDbExtents BoxOf(AcDbObjectId id);
    static AcGePoint3dArray VerticesOfCurve(AcDbObjectId id);
};
