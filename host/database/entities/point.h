// A single point.
#pragma once

#include "host/database/entity.h"

// Holds one world position, given on construction and later changed by a transformation or by
// reading DXF fields; there is no setter, and asking for the extents always succeeds.
class AcDbPoint : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbPoint);

    explicit AcDbPoint(const AcGePoint3d& position = {}) : m_position(position) {}

    AcGePoint3d position() const { return m_position; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    AcGePoint3d m_position;
};
