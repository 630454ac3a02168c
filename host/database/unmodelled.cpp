#include "host/database/unmodelled.h"

ACRX_DEFINE_MEMBERS(UnmodelledEntity, AcDbEntity, "");
