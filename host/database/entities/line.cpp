/*
 * Gives a line as a chain of one segment, moves it by transforming both ends, and carries it to
 * and from DXF as two points. The ends are world points without a normal, so even a flattening or
 * uneven transformation succeeds.
 */
#include "host/database/entities/line.h"

#include "host/database/entities/entity_groups.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"
#include "host/geometry/line.h"

ACRX_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE");

CurveChain AcDbLine::chain() const {
    return {AcGeLineSeg3d(m_start, m_end)};
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& transform) {
    m_start.transformBy(transform);
    m_end.transformBy(transform);
    return Acad::eOk;
}

void AcDbLine::dxfInFields(const DxfFields& fields) {
    AcDbCurve::dxfInFields(fields);
    m_start = fields.Point(kDxfFirstPoint);
    m_end = fields.Point(kDxfSecondPoint);
}

void AcDbLine::dxfOutFields(DxfOutput& out) const {
    AcDbCurve::dxfOutFields(out);
    out.Subclass("AcDbLine");
    out.Point(kDxfFirstPoint, m_start);
    out.Point(kDxfSecondPoint, m_end);
}
