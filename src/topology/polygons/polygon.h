// An area with an outer outline and holes.
#pragma once

#include <memory>
#include <vector>

#include "topology/polygons/polygon_outline.h"

namespace TevGis::System {
class CGisSystem;
}

namespace TevGis::Geometry {

class CPolygon {
public:
    using Children = std::vector<std::unique_ptr<CPolygon>>;

    CPolygon() = default;
    explicit CPolygon(std::unique_ptr<CAcadPolygon> outer, AcDbObjectId objectId = {})
        : m_outer(std::move(outer)), m_objectId(objectId) {}
    virtual ~CPolygon() = default;

    CAcadPolygon* GetOuter() const { return m_outer.get(); }
    // The holes, each a polygon of its own.
    Children& GetChildren() { return m_children; }
    const Children& GetChildren() const { return m_children; }
    // Deletes the outline and the holes, and leaves the drawing alone.
    void Clear();

    // The polygon's own drawing object.
    AcDbObjectId GetObjectId() const { return m_objectId; }

    // The one that was set, or else the one that the outer polyline names; null without either.
    System::CGisSystem* GetSystem();
    void SetSystem(System::CGisSystem* system) { m_system = system; }

    // Lists the holes' polylines on the outer one.
    void WriteHoles();
    // Erases the holes' polylines, and answers the number of holes.
    int EraseChildOutlines();
    // Opens the outermost outlines that have a polygon type for write. Answers 0 when this polygon's own has one.
    int OpenTypedOutlines();
    // No polygon is ever found.
    int FindPolygon() const { return 0; }

private:
    std::unique_ptr<CAcadPolygon> m_outer;
    Children m_children;
    AcDbObjectId m_objectId;
    System::CGisSystem* m_system = nullptr;
};

}  // namespace TevGis::Geometry
