/*
 * Picks the class for a DXF type name and returns a blank object of it, or null where no class
 * fits. Most names are compared with the name that each listed class gives itself; for three names
 * the flags in the fields decide, so those must be read before the object is created.
 */
#include "host/dxf/object_factory.h"

#include "host/database/entities/arc.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/dimension.h"
#include "host/database/entities/ellipse.h"
#include "host/database/entities/entity_groups.h"
#include "host/database/entities/hatch.h"
#include "host/database/entities/line.h"
#include "host/database/entities/mtext.h"
#include "host/database/entities/point.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"
#include "host/database/entities/quadrilateral.h"
#include "host/database/entities/ray.h"
#include "host/database/entities/table.h"
#include "host/database/group.h"
#include "host/database/table_style.h"
#include "host/dxf/dxf_fields.h"

namespace {

using NewObject = std::unique_ptr<AcDbObject>;

// An object of the first of the classes that goes by this name.
template <class Class, class... Others>
NewObject CreateNamed(std::string_view dxfName) {
    if (dxfName == Class::desc()->dxfName()) return std::make_unique<Class>();
    // Each step drops the class just tried. The check at compile time ends the recursion, as an
    // empty list would leave no class to instantiate.
    if constexpr (sizeof...(Others) > 0) return CreateNamed<Others...>(dxfName);
    return nullptr;
}

// Meshes, which share the names of polylines and their vertices, are not modelled.
template <class Flat, class Spatial>
NewObject CreateFlatOrSpatial(const DxfFields& fields) {
    const int flags = fields.Int(kDxfEntityFlags);
    // Tested before the 3D flag, so that any mesh bit rules the object out whatever else is set.
    if (flags & Spatial::kMeshFlags) return nullptr;
    if (flags & Spatial::k3dFlag) return std::make_unique<Spatial>();
    return std::make_unique<Flat>();
}

NewObject CreateDimension(const DxfFields& fields) {
    // The group also carries flags that have nothing to do with the kind, so the mask removes them
    // before the comparison. A kind without a case gives null.
    switch (fields.Int(kDxfEntityFlags) & AcDbDimension::kKindMask) {
    case AcDbDimension::kRotated: return std::make_unique<AcDbRotatedDimension>();
    case AcDbDimension::k2LineAngular: return std::make_unique<AcDb2LineAngularDimension>();
    case AcDbDimension::k3PointAngular: return std::make_unique<AcDb3PointAngularDimension>();
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<AcDbObject> CreateObjectForDxf(std::string_view dxfName, const DxfFields& fields) {
    // These names each cover several classes, so they are settled before the search by name.
    if (dxfName == "POLYLINE") return CreateFlatOrSpatial<AcDb2dPolyline, AcDb3dPolyline>(fields);
    if (dxfName == "VERTEX") return CreateFlatOrSpatial<AcDb2dVertex, AcDb3dPolylineVertex>(fields);
    if (dxfName == "DIMENSION") return CreateDimension(fields);
    // A new class must be added to this list to be created from a file. The first match wins, so a
    // class sharing a name with an earlier one would not be reached.
    return CreateNamed<AcDbLine, AcDbBlockReference, AcDbAttribute, AcDbText, AcDbArc, AcDbCircle, AcDbPolyline,
                       AcDbMText, AcDbPoint, AcDbAttributeDefinition, AcDbEllipse, AcDbRay, AcDbFace, AcDbSolid,
                       AcDbHatch, AcDbTable, AcDbGroup, AcDbTableStyle>(dxfName);
}
