#include "foundation/cad/hatches.h"

#include "foundation/cad/angle_units.h"
#include "foundation/cad/current_space.h"
#include "host/database/entities/hatch.h"

namespace {

using HatchPointer = AcDbObjectPointer<AcDbHatch>;

HatchPointer NewHatch(double scale, double angleDegrees, const CString& pattern, int colorIndex) {
    auto hatch = HatchPointer::create();
    hatch->setNormal(AcGeVector3d::kZAxis);
    hatch->setElevation(0.0);
    hatch->setPatternScale(scale);
    hatch->setPatternAngle(angleDegrees * kRadiansPerDegree);
    hatch->setPattern(AcDbHatch::kPreDefined, pattern);
    hatch->setAssociative(false);
    hatch->setHatchStyle(AcDbHatch::kNormal);
    hatch->setColorIndex(colorIndex);
    return hatch;
}

void AppendPolylineLoop(AcDbHatch& hatch, const AcGePoint3dArray& points, const AcGeDoubleArray* bulges) {
    AcGePoint2dArray vertices;
    for (const AcGePoint3d& point : points) vertices.append(InPlan(point));
    hatch.appendLoop(AcDbHatch::kDefault, vertices, bulges ? *bulges : AcGeDoubleArray());
}

AcDbObjectId EvaluateAndAppend(AcDbObjectId& id, HatchPointer hatch) {
    hatch->evaluateHatch(false);
    return AppendAndHandOver(id, std::move(hatch));
}

}  // namespace

AcDbObjectId CreateHatch(AcDbObjectId& id, AcDbObjectId boundaryId, double scale, double angleDegrees,
                         const CString& pattern, int colorIndex, const AcDbObjectIdArray* islandIds) {
    return CreateHatchFromLoops(id, {boundaryId}, scale, angleDegrees, pattern, colorIndex, false, islandIds);
}

AcDbObjectId CreateHatchFromLoops(AcDbObjectId& id, const AcDbObjectIdArray& outerIds, double scale,
                                  double angleDegrees, const CString& pattern, int colorIndex, bool islandsAsOneLoop,
                                  const AcDbObjectIdArray* islandIds) {
    HatchPointer hatch = NewHatch(scale, angleDegrees, pattern, colorIndex);
    const auto appendLoop = [&](const AcDbObjectIdArray& curveIds) {
        if (!curveIds.isEmpty()) hatch->appendLoop(AcDbHatch::kExternal, curveIds);
    };
    appendLoop(outerIds);
    if (islandIds && islandsAsOneLoop) {
        appendLoop(*islandIds);
    } else if (islandIds) {
        for (const AcDbObjectId islandId : *islandIds) appendLoop({islandId});
    }
    return EvaluateAndAppend(id, std::move(hatch));
}

AcDbObjectId CreateHatchFromPoints(AcDbObjectId& id, const AcGePoint3dArray& outerPoints, double scale,
                                   double angleDegrees, const CString& pattern, int colorIndex,
                                   const AcGeDoubleArray* outerBulges, const AcGePoint3dArray* innerPoints,
                                   const AcGeDoubleArray* innerBulges) {
    HatchPointer hatch = NewHatch(scale, angleDegrees, pattern, colorIndex);
    AppendPolylineLoop(*hatch, outerPoints, outerBulges);
    if (innerPoints) AppendPolylineLoop(*hatch, *innerPoints, innerBulges);
    return EvaluateAndAppend(id, std::move(hatch));
}
