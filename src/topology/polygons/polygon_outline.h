// One outline of a polygon: a light polyline of the drawing with its vertices.
#pragma once

#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/polyline.h"

namespace TevGis::Geometry {

class CPolygonNode;

// Between operations the polyline is closed, unless OpenForWrite was the last of them.
class CAcadPolygon {
public:
    virtual ~CAcadPolygon() = default;

    // Reads the polyline's vertices and polygon type. A failure leaves the outline as it was.
    Acad::ErrorStatus Open(AcDbObjectId id, AcDb::OpenMode mode);
    bool OpenForWrite();
    // The polyline as the data layer takes it.
    CEntityPtr<AcDbEntity> OpenEntity(AcDb::OpenMode mode);

    AcDbObjectId GetObjectId() const { return m_objectId; }
    // 0 when the polyline has none.
    int GetPolygonType() const { return m_polygonType; }
    CString& GetName(CString& out);

    // At the polyline's elevation, as they were last read.
    const AcGePoint3dArray& GetVertices() const { return m_vertices; }
    void ClearVertices() { m_vertices.removeAll(); }

    // 1 when a vertex has the node's coordinate key; with `setIndex` the node gets the index of the first.
    int FindVertex(CPolygonNode* node, int setIndex) const;
    // Both change the polyline and answer 1, or answer 0. A triangle keeps its vertices.
    int MoveVertex(const CPolygonNode* node, const AcGePoint3d& point);
    int RemoveVertex(int index);

private:
    // Open for write, or empty. The caller closes it by letting go of it.
    CEntityPtr<AcDbPolyline> TakePolyline();

    AcDbObjectId m_objectId;
    CEntityPtr<AcDbPolyline> m_polyline;
    AcGePoint3dArray m_vertices;
    int m_polygonType = 0;
};

// Draws the closed outline with temporary vectors, unless `skip` is set.
void DrawPolygonOutline(const AcGePoint3dArray& points, int color, int highlight, int skip);

}  // namespace TevGis::Geometry
