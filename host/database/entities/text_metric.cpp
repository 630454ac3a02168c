#include "host/database/entities/text_metric.h"

#include "host/database/host_access.h"
#include "host/database/symbol_tables.h"

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, AcDbObjectId styleId) {
    const auto* record = PeekObject<AcDbTextStyleTableRecord>(styleId);
    if (!record) return Acad::eKeyNotFound;
    style.m_xScale = record->xScale();
    style.m_obliquingAngle = record->obliquingAngle();
    return Acad::eOk;
}
