#include "foundation/cad/current_space.h"

#include "foundation/cad/block_definitions.h"

namespace {

std::wstring_view currentSpaceName = ACDB_MODEL_SPACE;

}  // namespace

void SetCurrentSpaceModel() {
    currentSpaceName = ACDB_MODEL_SPACE;
}

void SetCurrentSpacePaper() {
    currentSpaceName = ACDB_PAPER_SPACE;
}

Acad::ErrorStatus AppendToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id) {
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    const Acad::ErrorStatus status = OpenBlock(currentSpaceName, AcDb::kForWrite, space);
    return space ? space->appendAcDbEntity(id, entity) : status;
}
