#include "topology/polygons/polygon.h"

#include "data/definitions/object_values.h"
#include "topology/polygons/polygon_data.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Geometry {

void CPolygon::Clear() {
    m_outer.reset();
    m_children.clear();
}

System::CGisSystem* CPolygon::GetSystem() {
    if (m_system || !m_outer) return m_system;
    CEntityPtr<AcDbEntity> polyline = m_outer->OpenEntity(AcDb::kForRead);
    const Data::CDataBox id = Data::ReadObjectValue(L"SYSTEMID", polyline);
    if (id.HasValue()) m_system = System::CSystemManager::GetInstance()->FindSystemById(id.GetLong());
    return m_system;
}

void CPolygon::WriteHoles() {
    if (!m_outer) return;
    CStringArray handles;
    for (const auto& child : m_children) {
        const AcDbObjectId id = child->m_outer ? child->m_outer->GetObjectId() : AcDbObjectId();
        if (!id.isNull()) handles.Add(id.handle().ascii());
    }
    CEntityPtr<AcDbEntity> polyline = m_outer->OpenEntity(AcDb::kForWrite);
    WritePolygonHoleHandles(polyline, handles);
}

int CPolygon::EraseChildOutlines() {
    for (const auto& child : m_children) {
        if (!child->m_outer) continue;
        if (const auto polyline = child->m_outer->OpenEntity(AcDb::kForWrite)) polyline->erase();
    }
    return static_cast<int>(m_children.size());
}

int CPolygon::OpenTypedOutlines() {
    if (m_outer && m_outer->GetPolygonType() != 0) {
        m_outer->OpenForWrite();
        return 0;
    }
    for (const auto& child : m_children) child->OpenTypedOutlines();
    return 1;
}

}  // namespace TevGis::Geometry
