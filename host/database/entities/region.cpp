#include "host/database/entities/region.h"

#include "host/database/entities/curve.h"

ACRX_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, "REGION");

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbEntityArray& curves, AcDbEntityArray& regions) {
    std::vector<CurveChain> chains;
    for (const AcDbEntity* entity : curves) {
        const AcDbCurve* curve = AcDbCurve::cast(entity);
        if (!curve) return Acad::eInvalidInput;
        chains.push_back(curve->chain());
    }

    const int countBefore = regions.length();
    for (CurveChain& loop : JoinIntoLoops(std::move(chains))) {
        if (auto profile = Profile::Inside(std::move(loop))) regions.append(new AcDbRegion(std::move(*profile)));
    }
    return regions.length() > countBefore ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
    area = m_profile.Area();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getGeomExtents(AcDbExtents& extents) const {
    extents = ExtentsOf(m_profile.Outline());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& transform) {
    const auto moved = Profile::Inside(Transformed(m_profile.Outline(), transform));
    return moved ? Assign(m_profile, *moved) : Acad::eDegenerateGeometry;
}
