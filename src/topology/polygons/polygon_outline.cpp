/*
 * Copies the vertices and the type of a light polyline, and edits its vertices in the drawing.
 * Searches work on the copy and need no open polyline. An edit takes the polyline out of the
 * member for one call, so that it is closed when the edit returns.
 */
#include "topology/polygons/polygon_outline.h"

#include "data/definitions/object_values.h"
#include "foundation/cad/coordinate_key.h"
#include "foundation/cad/curve_vertices.h"
#include "foundation/interaction/temporary_graphics.h"
#include "topology/polygons/polygon_data.h"
#include "topology/polygons/polygon_node.h"

namespace TevGis::Geometry {

namespace {

constexpr unsigned kFewestVertices = 3;

}  // namespace

Acad::ErrorStatus CAcadPolygon::Open(AcDbObjectId id, AcDb::OpenMode mode) {
    if (const Acad::ErrorStatus status = m_polyline.Open(id, mode); status != Acad::eOk) return status;
    m_objectId = id;
    m_vertices = VerticesOf(*m_polyline);
    // Closed before the type is read, because that read reaches the same entity by its id.
    m_polyline.Close();

    const Data::CDataBox type = Data::ReadObjectValue(L"POLYGON_TYPE", id);
    m_polygonType = type.HasValue() ? type.GetShort() : 0;
    return Acad::eOk;
}

bool CAcadPolygon::OpenForWrite() {
    return m_polyline.IsOpenForWrite() || m_polyline.Open(m_objectId, AcDb::kForWrite) == Acad::eOk;
}

CEntityPtr<AcDbEntity> CAcadPolygon::OpenEntity(AcDb::OpenMode mode) {
    m_polyline.Close();
    return {m_objectId, mode};
}

CEntityPtr<AcDbPolyline> CAcadPolygon::TakePolyline() {
    OpenForWrite();
    // The move leaves the member empty, so the next edit opens the polyline anew.
    return std::move(m_polyline);
}

CString& CAcadPolygon::GetName(CString& out) {
    m_polyline.Close();
    return GetPolygonEntityName(out, m_objectId);
}

int CAcadPolygon::FindVertex(CPolygonNode* node, int setIndex) const {
    if (!node) return 0;
    const CCoordinateKey key(*node);
    for (int index = 0; index < m_vertices.length(); ++index) {
        if (CCoordinateKey(m_vertices[index]) != key) continue;
        if (setIndex) node->SetIndex(index);
        return 1;
    }
    return 0;
}

int CAcadPolygon::MoveVertex(const CPolygonNode* node, const AcGePoint3d& point) {
    const CEntityPtr<AcDbPolyline> polyline = TakePolyline();
    // The vertex is chosen by the node's index, which FindVertex can set, and not by its
    // coordinates.
    return polyline && node && polyline->setPointAt(node->GetIndex(), InPlan(point)) == Acad::eOk;
}

int CAcadPolygon::RemoveVertex(int index) {
    const CEntityPtr<AcDbPolyline> polyline = TakePolyline();
    // With four vertices one can go and a triangle remains; with three the call answers 0.
    if (!polyline || polyline->numVerts() <= kFewestVertices || polyline->removeVertexAt(index) != Acad::eOk) return 0;
    // The later vertices move down by one index, so the copy is read anew. Indexes stored in nodes
    // are not adjusted here.
    m_vertices = VerticesOf(*polyline);
    return 1;
}

void DrawPolygonOutline(const AcGePoint3dArray& points, int color, int highlight, int skip) {
    if (!skip) DrawPolylineTemporary(points, true, color, highlight);
}

}  // namespace TevGis::Geometry
