#include "host/database/table_style.h"

#include <algorithm>

#include "host/database/dictionary.h"
#include "host/database/symbol_tables.h"
#include "host/dxf/dxf_output.h"
#include "host/dxf/dxf_runs.h"

namespace {

constexpr int kDxfDescription = 3;
constexpr int kDxfRowTextHeight = 140;

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbTableStyle, AcDbObject, "TABLESTYLE");

CString AcDbTableStyle::name() const {
    return DictionaryKeyOf(*this);
}

void AcDbTableStyle::visitReferences(const IdVisitor& visit) {
    for (RowText& row : m_rows) visit(row.styleId);
}

void AcDbTableStyle::dxfInFields(const DxfFields& fields) {
    const std::vector<DxfFields> runs = RunsOf(fields, AcDb::kDxfTextStyleName);
    for (size_t i = 0; i < std::min(runs.size(), m_rows.size()); ++i) {
        m_rows[i] = {runs[i].Real(kDxfRowTextHeight, kDefaultTextHeight),
                     runs[i].Symbol<AcDbTextStyleTable>(AcDb::kDxfTextStyleName)};
    }
}

void AcDbTableStyle::dxfOutFields(DxfOutput& out) const {
    out.Subclass("AcDbTableStyle");
    out.Text(kDxfDescription, name());
    for (const RowText& row : m_rows) {
        const CString styleName = SymbolNameOf(row.styleId);
        out.Text(AcDb::kDxfTextStyleName, styleName.IsEmpty() ? kStandardStyleName : styleName.View());
        out.Real(kDxfRowTextHeight, row.height);
    }
}
