/*
 * Measures a text from a list of groups without creating an entity. One pass collects the text,
 * height and style, and the box is then computed from them, with the style's width factor applied.
 */
#include "host/editor/text_box.h"

#include <optional>

#include "host/database/database.h"
#include "host/database/entities/text_metric.h"
#include "host/database/group_codes.h"
#include "host/database/symbol_tables.h"

int acedTextBox(const resbuf* description, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
    const AcDbDatabase* database = acdbCurDwg();
    if (!database) return RTERROR;

    std::optional<std::wstring_view> text;
    double height = 0.0;
    AcDbObjectId styleId = database->textstyle();
    // When a group occurs twice, the later item wins.
    for (const resbuf* item = description; item; item = item->rbnext) {
        if (item->restype == AcDb::kDxfText) text = TextOf(*item);
        if (item->restype == AcDb::kDxfReal) height = item->resval.rreal;
        if (item->restype == AcDb::kDxfTextStyleName && !TextOf(*item).empty()) {
            styleId = database->symbolId<AcDbTextStyleTable>(TextOf(*item));
        }
    }

    AcGiTextStyle style;
    // An empty text is accepted, since only a missing one leaves the optional unset. The negated
    // comparison also refuses a height that is NaN. The corners are written only after these
    // checks.
    if (!text || !(height > 0.0) || fromAcDbTextStyle(style, styleId) != Acad::eOk) return RTERROR;
    lowerLeft = AcGePoint3d::kOrigin;
    upperRight = {TextWidth(*text, height, style.xScale()), height, 0.0};
    return RTNORM;
}
