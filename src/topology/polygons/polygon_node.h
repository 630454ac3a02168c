// A node at a vertex of a polygon's outline.
#pragma once

#include <set>

#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "host/os/cstring.h"

namespace TevGis::Geometry {

class CPolygonNode {
public:
    static constexpr int kNoIndex = -1;

    virtual ~CPolygonNode() = default;

    // Whatever meets at the node. It owns none of it.
    const std::set<const void*>& GetLinks() const { return m_links; }
    void AddLink(const void* item) { m_links.insert(item); }
    void RemoveLink(const void* item) { m_links.erase(item); }

    AcGePoint3d& GetPoint() { return m_point; }
    const AcGePoint3d& GetPoint() const { return m_point; }
    void GetPoint(AcGePoint3d& out) const { out = m_point; }
    void SetPoint(const AcGePoint3d& point) { m_point = point; }

    // Of the vertex in its outline.
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    // The node's own drawing entity.
    AcDbObjectId GetObjectId() const { return m_objectId; }
    void SetObjectId(AcDbObjectId id) { m_objectId = id; }
    AcDbObjectId GetSecondObjectId() const { return m_secondObjectId; }
    void SetSecondObjectId(AcDbObjectId id) { m_secondObjectId = id; }

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name, int writeToDrawing);

private:
    std::set<const void*> m_links;
    AcGePoint3d m_point;
    CString m_name;
    int m_index = kNoIndex;
    AcDbObjectId m_objectId;
    AcDbObjectId m_secondObjectId;
};

}  // namespace TevGis::Geometry
