// A flat area inside closed curves. DXF holds regions in a modeller's own form, so they are not written.
#pragma once

#include "host/database/entity.h"
#include "host/geometry/profile.h"

class AcDbRegion : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegion);

    // Appends a new region for each flat loop that the curves form; eInvalidInput when they form none.
    static Acad::ErrorStatus createFromCurves(const AcDbEntityArray& curves, AcDbEntityArray& regions);

    explicit AcDbRegion(Profile profile) : m_profile(std::move(profile)) {}

    const Profile& profile() const { return m_profile; }
    Acad::ErrorStatus getArea(double& area) const;
    bool contains(const AcGePoint3d& point) const { return m_profile.Contains(point); }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    bool hasDxfForm() const override { return false; }

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    Profile m_profile;
};
