#include "host/dxf/object_factory.h"

std::unique_ptr<AcDbObject> CreateObjectForDxf(std::string_view, const DxfFields&) {
    return nullptr;
}
