// Makes entities in the current space.
//
// Each factory answers the new id and also stores it in its first argument; it is null when the entity could not be
// appended. Given an empty entity pointer, a factory leaves the entity open for write in it; otherwise it closes it.
#pragma once

#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/text.h"
#include "host/geometry/point.h"
#include "host/os/string_array.h"

class AcDb2dPolyline;
class AcDb2LineAngularDimension;
class AcDb3dPolyline;
class AcDb3PointAngularDimension;
class AcDbArc;
class AcDbBlockReference;
class AcDbCircle;
class AcDbEllipse;
class AcDbFace;
class AcDbLine;
class AcDbPoint;
class AcDbPolyline;
class AcDbRay;
class AcDbRotatedDimension;
class AcDbSolid;

// ---- Points and curves

AcDbObjectId CreatePoint(AcDbObjectId& id, const AcGePoint3d& position, CEntityPtr<AcDbPoint>* out = nullptr);
AcDbObjectId CreateLine(AcDbObjectId& id, const AcGePoint3d& start, const AcGePoint3d& end,
                        CEntityPtr<AcDbLine>* out = nullptr);
AcDbObjectId CreateRay(AcDbObjectId& id, const AcGePoint3d& basePoint, const AcGeVector3d& unitDirection,
                       CEntityPtr<AcDbRay>* out = nullptr);
AcDbObjectId CreateCircle(AcDbObjectId& id, const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                          CEntityPtr<AcDbCircle>* out = nullptr);
AcDbObjectId CreateEllipse(AcDbObjectId& id, const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                           const AcGeVector3d& majorAxis, double radiusRatio, double startAngle, double endAngle,
                           CEntityPtr<AcDbEllipse>* out = nullptr);

// Points that admit no circle make nothing.
AcDbObjectId CreateArcThroughPoints(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& middle,
                                    const AcGePoint3d& last, CEntityPtr<AcDbArc>* out = nullptr);

// ---- Polylines

AcDbObjectId Create2dPolyline(AcDbObjectId& id, const AcGePoint3dArray& points, double elevation, int closed,
                              CEntityPtr<AcDb2dPolyline>* out = nullptr);
AcDbObjectId Create3dPolyline(AcDbObjectId& id, const AcGePoint3dArray& points, int closed,
                              CEntityPtr<AcDb3dPolyline>* out = nullptr);
AcDbObjectId CreateLightPolyline(AcDbObjectId& id, const AcGePoint3dArray& points, double elevation, int closed,
                                 CEntityPtr<AcDbPolyline>* out = nullptr);

// A closed light polyline at elevation 0 whose first side runs along the X axis.
AcDbObjectId CreateRectangle(AcDbObjectId& id, const AcGePoint3d& corner, const AcGePoint3d& oppositeCorner,
                             CEntityPtr<AcDbPolyline>* out = nullptr);

// ---- Faces and filled shapes

AcDbObjectId CreateFace(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third,
                        const AcGePoint3d& fourth, bool firstEdgeVisible, bool secondEdgeVisible, bool thirdEdgeVisible,
                        bool fourthEdgeVisible, CEntityPtr<AcDbFace>* out = nullptr);
AcDbObjectId CreateFace(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third,
                        bool firstEdgeVisible, bool secondEdgeVisible, bool thirdEdgeVisible,
                        CEntityPtr<AcDbFace>* out = nullptr);
AcDbObjectId CreateSolid(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second,
                         const AcGePoint3d& third, const AcGePoint3d& fourth, CEntityPtr<AcDbSolid>* out = nullptr);
AcDbObjectId CreateSolid(AcDbObjectId& id, const AcGePoint3d& first, const AcGePoint3d& second,
                         const AcGePoint3d& third, CEntityPtr<AcDbSolid>* out = nullptr);

// ---- Texts, dimensions and blocks

// The text is aligned at the position and takes its width factor and slant from the style, which is "Standard" when the
// drawing lacks the given one.
AcDbObjectId CreateText(AcDbObjectId& id, const AcGePoint3d& position, const CString& text, double height,
                        double rotationDegrees, AcDb::TextVertMode verticalMode, AcDb::TextHorzMode horizontalMode,
                        AcDbObjectId styleId, CEntityPtr<AcDbText>* out = nullptr);

AcDbObjectId CreateRotatedDimension(AcDbObjectId& id, const AcGePoint3d& firstExtensionPoint,
                                    const AcGePoint3d& secondExtensionPoint, const AcGePoint3d& dimensionLinePoint,
                                    double rotation, const CString& text, AcDbObjectId styleId,
                                    CEntityPtr<AcDbRotatedDimension>* out = nullptr);
AcDbObjectId Create3PointAngularDimension(AcDbObjectId& id, const AcGePoint3d& centre,
                                          const AcGePoint3d& firstExtensionPoint,
                                          const AcGePoint3d& secondExtensionPoint, const AcGePoint3d& arcPoint,
                                          const CString& text, AcDbObjectId styleId,
                                          CEntityPtr<AcDb3PointAngularDimension>* out = nullptr);
AcDbObjectId Create2LineAngularDimension(AcDbObjectId& id, const AcGePoint3d& firstStart, const AcGePoint3d& firstEnd,
                                         const AcGePoint3d& secondStart, const AcGePoint3d& secondEnd,
                                         const AcGePoint3d& arcPoint, const CString& text, AcDbObjectId styleId,
                                         CEntityPtr<AcDb2LineAngularDimension>* out = nullptr);

// The reference gets an attribute for each attribute definition of the block. They take the texts (null: none) in
// order, and the rest stay empty.
AcDbObjectId InsertBlockReference(AcDbObjectId& id, AcDbObjectId blockId, const AcGePoint3d& position,
                                  const CStringArray* attributeTexts, double scale,
                                  CEntityPtr<AcDbBlockReference>* out = nullptr);
