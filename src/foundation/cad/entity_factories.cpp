#include "foundation/cad/entity_factories.h"

#include <algorithm>

#include "foundation/cad/angle_units.h"
#include "foundation/cad/arc_geometry.h"
#include "foundation/cad/current_space.h"
#include "foundation/cad/curve_vertices.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/dimension.h"
#include "host/database/entities/ellipse.h"
#include "host/database/entities/line.h"
#include "host/database/entities/point.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"
#include "host/database/entities/quadrilateral.h"
#include "host/database/entities/ray.h"
#include "host/database/entities/text_metric.h"

namespace {

// The factory of an entity whose constructor takes all there is to say.
template <class T, class... Arguments>
AcDbObjectId Create(AcDbObjectId& id, CEntityPtr<T>* out, const Arguments&... arguments) {
    return AppendAndHandOver(id, AcDbObjectPointer<T>::create(arguments...), out);
}

AcDbObjectId TextStyleOrStandard(AcDbObjectId styleId) {
    CTextStyleTablePtr styles;
    if (styles && std::ranges::count(styles->recordIds(), styleId) == 0) styles.GetAt(kStandardStyleName, styleId);
    return styleId;
}

void TakeShapeFromStyle(AcDbText& text) {
    AcGiTextStyle style;
    if (fromAcDbTextStyle(style, text.textStyle()) != Acad::eOk) return;
    text.setWidthFactor(style.xScale());
    text.setOblique(style.obliquingAngle());
}

void AppendAttributes(AcDbBlockReference& reference, const CStringArray* texts) {
    const AcDbObjectPointer<AcDbBlockTableRecord> block(reference.blockTableRecord());
    if (!block) return;
    int nextText = 0;
    for (const AcDbObjectId id : block->entityIds()) {
        const CEntityPtr<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
        if (!definition || definition->isA() != AcDbAttributeDefinition::desc()) continue;
        const auto attribute = AcDbObjectPointer<AcDbAttribute>::create();
        attribute->setAttributeFromBlock(definition.Get(), reference.blockTransform());
        attribute->setTextString(texts && nextText < texts->GetSize() ? (*texts)[nextText++] : CString());
        reference.appendAttribute(attribute.get());
    }
}

}  // namespace

AcDbObjectId CreatePoint(AcDbObjectId& id, const AcGePoint3d& position, CEntityPtr<AcDbPoint>* out) {
    return Create(id, out, position);
}

AcDbObjectId CreateLine(AcDbObjectId& id, const AcGePoint3d& start, const AcGePoint3d& end, CEntityPtr<AcDbLine>* out) {
    return Create(id, out, start, end);
}

AcDbObjectId CreateRay(AcDbObjectId& id, const AcGePoint3d& basePoint, const AcGeVector3d& unitDirection,
                       CEntityPtr<AcDbRay>* out) {
    auto ray = AcDbObjectPointer<AcDbRay>::create();
    ray->setBasePoint(basePoint);
    ray->setUnitDir(unitDirection);
    return AppendAndHandOver(id, std::move(ray), out);
}

AcDbObjectId CreateCircle(AcDbObjectId& id, const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                          CEntityPtr<AcDbCircle>* out) {
    return Create(id, out, centre, normal, radius);
}

AcDbObjectId CreateEllipse(AcDbObjectId& id, const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                           const AcGeVector3d& majorAxis, double radiusRatio, double startAngle, double endAngle,
                           CEntityPtr<AcDbEllipse>* out) {
    return Create(id, out, centre, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

AcDbObjectId CreateArcThroughPoints(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& middle,
                                    const AcGePoint3d& last, CEntityPtr<AcDbArc>* out) {
    auto arc = AcDbObjectPointer<AcDbArc>::create();
    if (SetArcThroughPoints(*arc, first, middle, last) != Acad::eOk) return id = AcDbObjectId::kNull;
    return AppendAndHandOver(id, std::move(arc), out);
}

AcDbObjectId Create2dPolyline(AcDbObjectId& id, const AcGePoint3dArray& points, double elevation, int closed,
                              CEntityPtr<AcDb2dPolyline>* out) {
    return Create(id, out, AcDb::k2dSimplePoly, points, elevation, closed != 0);
}

AcDbObjectId Create3dPolyline(AcDbObjectId& id, const AcGePoint3dArray& points, int closed,
                              CEntityPtr<AcDb3dPolyline>* out) {
    return Create(id, out, AcDb::k3dSimplePoly, points, closed != 0);
}

AcDbObjectId CreateLightPolyline(AcDbObjectId& id, const AcGePoint3dArray& points, double elevation, int closed,
                                 CEntityPtr<AcDbPolyline>* out) {
    auto polyline = AcDbObjectPointer<AcDbPolyline>::create();
    AppendVertices(*polyline, points);
    polyline->setElevation(elevation);
    polyline->setClosed(closed != 0);
    polyline->minimizeMemory();
    return AppendAndHandOver(id, std::move(polyline), out);
}

AcDbObjectId CreateRectangle(AcDbObjectId& id, const AcGePoint3d& corner, const AcGePoint3d& oppositeCorner,
                             CEntityPtr<AcDbPolyline>* out) {
    const AcGePoint3dArray corners = {
        corner, {oppositeCorner.x, corner.y, 0.0}, oppositeCorner, {corner.x, oppositeCorner.y, 0.0}};
    return CreateLightPolyline(id, corners, 0.0, true, out);
}

AcDbObjectId CreateFace(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third,
                        const AcGePoint3d& fourth, bool firstEdgeVisible, bool secondEdgeVisible, bool thirdEdgeVisible,
                        bool fourthEdgeVisible, CEntityPtr<AcDbFace>* out) {
    return Create(id, out, first, second, third, fourth, firstEdgeVisible, secondEdgeVisible, thirdEdgeVisible,
                  fourthEdgeVisible);
}

AcDbObjectId CreateFace(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third,
                        bool firstEdgeVisible, bool secondEdgeVisible, bool thirdEdgeVisible,
                        CEntityPtr<AcDbFace>* out) {
    return Create(id, out, first, second, third, firstEdgeVisible, secondEdgeVisible, thirdEdgeVisible, true);
}

AcDbObjectId CreateSolid(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second,
                         const AcGePoint3d& third, const AcGePoint3d& fourth, CEntityPtr<AcDbSolid>* out) {
    return Create(id, out, first, second, third, fourth);
}

AcDbObjectId CreateSolid(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second,
                         const AcGePoint3d& third, CEntityPtr<AcDbSolid>* out) {
    return Create(id, out, first, second, third);
}

AcDbObjectId CreateText(AcDbObjectId& id, const AcGePoint3d& position, const CString& text, double height,
                        double rotationDegrees, AcDb::TextVertMode verticalMode, AcDb::TextHorzMode horizontalMode,
                        AcDbObjectId styleId, CEntityPtr<AcDbText>* out) {
    auto entity = AcDbObjectPointer<AcDbText>::create(position, text, TextStyleOrStandard(styleId), height,
                                                      rotationDegrees * kRadiansPerDegree);
    return AppendAndHandOver(id, std::move(entity), out, [&](AcDbText& appended) {
        appended.setHorizontalMode(horizontalMode);
        appended.setVerticalMode(verticalMode);
        appended.setAlignmentPoint(position);
        TakeShapeFromStyle(appended);
    });
}

AcDbObjectId CreateRotatedDimension(AcDbObjectId& id, const AcGePoint3d& firstExtensionPoint,
                                    const AcGePoint3d& secondExtensionPoint, const AcGePoint3d& dimensionLinePoint,
                                    double rotation, const CString& text, AcDbObjectId styleId,
                                    CEntityPtr<AcDbRotatedDimension>* out) {
    return Create(id, out, rotation, firstExtensionPoint, secondExtensionPoint, dimensionLinePoint, text, styleId);
}

AcDbObjectId Create3PointAngularDimension(AcDbObjectId& id, const AcGePoint3d& centre,
                                          const AcGePoint3d& firstExtensionPoint,
                                          const AcGePoint3d& secondExtensionPoint, const AcGePoint3d& arcPoint,
                                          const CString& text, AcDbObjectId styleId,
                                          CEntityPtr<AcDb3PointAngularDimension>* out) {
    return Create(id, out, centre, firstExtensionPoint, secondExtensionPoint, arcPoint, text, styleId);
}

AcDbObjectId Create2LineAngularDimension(AcDbObjectId& id, const AcGePoint3d& firstStart, const AcGePoint3d& firstEnd,
                                         const AcGePoint3d& secondStart, const AcGePoint3d& secondEnd,
                                         const AcGePoint3d& arcPoint, const CString& text, AcDbObjectId styleId,
                                         CEntityPtr<AcDb2LineAngularDimension>* out) {
    return Create(id, out, firstStart, firstEnd, secondStart, secondEnd, arcPoint, text, styleId);
}

AcDbObjectId InsertBlockReference(AcDbObjectId& id, AcDbObjectId blockId, const AcGePoint3d& position,
                                  const CStringArray* attributeTexts, double scale,
                                  CEntityPtr<AcDbBlockReference>* out) {
    auto reference = AcDbObjectPointer<AcDbBlockReference>::create(position, blockId);
    reference->setScaleFactors(AcGeScale3d(scale));
    return AppendAndHandOver(id, std::move(reference), out,
                             [&](AcDbBlockReference& appended) { AppendAttributes(appended, attributeTexts); });
}
