#include "host/database/symbol_tables.h"

#include <cmath>

#include "host/database/database.h"
#include "host/database/host_access.h"
#include "host/database/object_pointer.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"

namespace {

constexpr int kDxfFlags = 70;

namespace layer {
constexpr int kFrozenFlag = 1;
constexpr int kLockedFlag = 4;
constexpr int kDxfPlottable = 290;
}  // namespace layer

namespace linetype {
constexpr int kDxfDescription = 3;
constexpr int kDxfPatternLength = 40;
constexpr int kDxfDash = 49;
constexpr int kDxfAlignment = 72;
constexpr int kDxfDashCount = 73;
constexpr int kDxfDashKind = 74;
constexpr int kOnlyAlignment = 'A';
}  // namespace linetype

namespace style {
constexpr int kDxfFont = 3;
constexpr int kDxfTextSize = 40;
constexpr int kDxfXScale = 41;
}  // namespace style

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, "LAYER");
ACRX_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, "LTYPE");
ACRX_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, "STYLE");
ACRX_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, "DIMSTYLE");
ACRX_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, "APPID");
ACRX_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, "TABLE");
ACRX_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, "TABLE");
ACRX_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, "TABLE");
ACRX_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, "TABLE");
ACRX_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, "TABLE");

AcDbLayerTableRecord::AcDbLayerTableRecord() {
    m_color.setColorIndex(AcCmColor::kWhite);
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    return color.isByLayer() || color.isByBlock() ? Acad::eInvalidInput : Assign(m_color, color);
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
    if (id.isNull()) return Acad::eNullObjectId;
    return PeekObject<AcDbLinetypeTableRecord>(id) ? Assign(m_linetypeId, id) : Acad::eInvalidInput;
}

void AcDbLayerTableRecord::onAddedToDatabase() {
    if (m_linetypeId.database() == database()) return;
    m_linetypeId = database()->symbolId<AcDbLinetypeTable>(SymbolNameOf(m_linetypeId));
    if (m_linetypeId.isNull()) m_linetypeId = database()->symbolId<AcDbLinetypeTable>(kContinuousLinetypeName);
}

// A layer that is off has a negative colour index.
void AcDbLayerTableRecord::dxfInFields(const DxfFields& fields) {
    AcDbSymbolTableRecord::dxfInFields(fields);
    const int index = static_cast<int16_t>(fields.Int(AcDb::kDxfColor, AcCmColor::kWhite));
    AcCmColor color;
    color.setColorIndex(std::abs(index));
    if (const DxfGroup* rgb = fields.Find(AcDb::kDxfColorRGB)) color.setRGB(rgb->Int());
    setColor(color);
    setLinetypeObjectId(fields.Symbol<AcDbLinetypeTable>(AcDb::kDxfLinetypeName));
    m_lineWeight = static_cast<AcDb::LineWeight>(fields.Int(AcDb::kDxfLineWeight, AcDb::kLnWtByLwDefault));
    m_off = index < 0;
    m_frozen = fields.Int(kDxfFlags) & layer::kFrozenFlag;
    m_locked = fields.Int(kDxfFlags) & layer::kLockedFlag;
    m_plottable = fields.Int(layer::kDxfPlottable, 1) != 0;
}

void AcDbLayerTableRecord::dxfOutFields(DxfOutput& out) const {
    AcDbSymbolTableRecord::dxfOutFields(out);
    const bool inPalette = m_color.colorIndex() > AcCmColor::kByBlock && m_color.colorIndex() < AcCmColor::kByLayer;
    const int index = inPalette ? m_color.colorIndex() : AcCmColor::kWhite;
    out.Int(kDxfFlags, (m_frozen ? layer::kFrozenFlag : 0) | (m_locked ? layer::kLockedFlag : 0));
    out.Int(AcDb::kDxfColor, m_off ? -index : index);
    if (m_color.isByColor()) out.Int(AcDb::kDxfColorRGB, m_color.rgb());
    out.Symbol(AcDb::kDxfLinetypeName, m_linetypeId);
    if (!m_plottable) out.Int(layer::kDxfPlottable, 0);
    out.Int(AcDb::kDxfLineWeight, m_lineWeight);
}

void AcDbLinetypeTableRecord::dxfInFields(const DxfFields& fields) {
    AcDbSymbolTableRecord::dxfInFields(fields);
    m_description = fields.Text(linetype::kDxfDescription);
    m_dashes.clear();
    for (const DxfGroup& group : fields) {
        if (group.code == linetype::kDxfDash) m_dashes.push_back(group.Real());
    }
}

void AcDbLinetypeTableRecord::dxfOutFields(DxfOutput& out) const {
    double length = 0.0;
    for (const double dash : m_dashes) length += std::abs(dash);

    AcDbSymbolTableRecord::dxfOutFields(out);
    out.Int(kDxfFlags, 0);
    out.Text(linetype::kDxfDescription, m_description);
    out.Int(linetype::kDxfAlignment, linetype::kOnlyAlignment);
    out.Int(linetype::kDxfDashCount, std::ssize(m_dashes));
    out.Real(linetype::kDxfPatternLength, length);
    for (const double dash : m_dashes) {
        out.Real(linetype::kDxfDash, dash);
        out.Int(linetype::kDxfDashKind, 0);
    }
}

void AcDbTextStyleTableRecord::dxfInFields(const DxfFields& fields) {
    AcDbSymbolTableRecord::dxfInFields(fields);
    m_textSize = fields.Real(style::kDxfTextSize);
    m_xScale = fields.Real(style::kDxfXScale, 1.0);
    m_obliquingAngle = fields.Angle(AcDb::kDxfAngle);
    m_fileName = fields.Text(style::kDxfFont);
}

void AcDbTextStyleTableRecord::dxfOutFields(DxfOutput& out) const {
    AcDbSymbolTableRecord::dxfOutFields(out);
    out.Int(kDxfFlags, 0);
    out.Real(style::kDxfTextSize, m_textSize);
    out.Real(style::kDxfXScale, m_xScale);
    out.Angle(AcDb::kDxfAngle, m_obliquingAngle);
    out.Text(style::kDxfFont, m_fileName);
}

void AcDbDimStyleTableRecord::dxfInFields(const DxfFields& fields) {
    AcDbSymbolTableRecord::dxfInFields(fields);
    m_settings = {};
    for (const GroupList::Item item : fields.ToGroupList()) {
        const GroupKind kind = KindOfGroup(item.code);
        if (item.code != kDxfFlags && (kind == GroupKind::Real || kind == GroupKind::Int16)) m_settings.Append(item);
    }
}

void AcDbDimStyleTableRecord::dxfOutFields(DxfOutput& out) const {
    AcDbSymbolTableRecord::dxfOutFields(out);
    out.Int(kDxfFlags, 0);
    out.Groups(m_settings);
}

void AcDbRegAppTableRecord::dxfOutFields(DxfOutput& out) const {
    AcDbSymbolTableRecord::dxfOutFields(out);
    out.Int(kDxfFlags, 0);
}

CString SymbolNameOf(AcDbObjectId recordId) {
    const auto* record = AcDbSymbolTableRecord::cast(PeekAnyObject(recordId));
    return record ? record->name() : CString();
}

int acdbRegApp(std::wstring_view name) {
    return acdbCurDwg() && RegisterApplication(*acdbCurDwg(), name) ? RTNORM : RTERROR;
}

bool RegisterApplication(AcDbDatabase& database, std::wstring_view name) {
    auto* table = PeekObject<AcDbRegAppTable>(database.symbolTableId(AcDbRegAppTable::desc()));
    if (!table || table->has(name)) return false;

    const auto record = AcDbObjectPointer<AcDbRegAppTableRecord>::create();
    const HostWriteAccess access(*table);
    return record->setName(name) == Acad::eOk && table->add(record.get()) == Acad::eOk;
}
