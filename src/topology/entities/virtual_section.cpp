#include "topology/entities/virtual_section.h"

#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/curve.h"

namespace TevGis::Topology {

bool CVirtualSection::GetStartPosition(AcGePoint3d& out) const {
    out = m_startPoint;
    return true;
}

bool CVirtualSection::GetEndPosition(AcGePoint3d& out) const {
    out = m_endPoint;
    return true;
}

double CVirtualSection::GetDrawingCurveLength() const {
    const CEntityPtr<AcDbCurve> curve(GetObjectId(), AcDb::kForWrite);
    AcGePoint3d end;
    double length = 0.0;
    if (!curve || curve->getEndPoint(end) != Acad::eOk || curve->getDistAtPoint(end, length) != Acad::eOk) return 0.0;
    return length;
}

}  // namespace TevGis::Topology
