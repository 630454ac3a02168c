// The members of CCoordinateKey that take their precision from the module configuration.
#include "data/config/module_configuration.h"
#include "foundation/cad/coordinate_key.h"

namespace TevGis {

CCoordinateKey::CCoordinateKey(const AcGePoint3d& point)
    : CCoordinateKey(point, CModuleConfiguration::GetInstance()->GetCoordinatePrecision()) {}

AcGePoint3d CCoordinateKey::GetPoint() const {
    return GetPoint(CModuleConfiguration::GetInstance()->GetCoordinatePrecision());
}

}  // namespace TevGis
