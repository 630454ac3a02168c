// An edge between two polygon nodes, the same in either direction.
#pragma once

#include "host/database/object_id.h"
#include "host/os/cstring.h"

namespace TevGis::Geometry {

class CPolygonNode;

// Owns neither node.
class CPolygonEdge {
public:
    CPolygonEdge() = default;
    CPolygonEdge(const CPolygonEdge&) = default;
    CPolygonEdge& operator=(const CPolygonEdge&) = default;
    virtual ~CPolygonEdge() = default;

    // The node at the higher address becomes the first.
    void SetNodes(CPolygonNode* a, CPolygonNode* b);
    CPolygonNode* GetFirstNode() const { return m_first; }
    CPolygonNode* GetSecondNode() const { return m_second; }

    // Equal for edges between the same nodes, and for no others.
    CString& GetKey(CString& out) const;

    // The polyline that the edge lies on.
    AcDbObjectId GetObjectId() const { return m_objectId; }
    void SetObjectId(AcDbObjectId id) { m_objectId = id; }

private:
    CPolygonNode* m_first = nullptr;
    CPolygonNode* m_second = nullptr;
    AcDbObjectId m_objectId;
};

}  // namespace TevGis::Geometry
