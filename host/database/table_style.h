// The text sizes and text styles of a table's kinds of row, kept in the table style dictionary.
#pragma once

#include <array>

#include "host/database/object.h"
#include "host/os/cstring.h"

namespace AcDb {

enum RowType { kDataRow = 1, kTitleRow = 2, kHeaderRow = 4 };

}  // namespace AcDb

class AcDbTableStyle : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbTableStyle);

    static constexpr double kDefaultTextHeight = 1.0;

    // Its key in the dictionary.
    CString name() const;

    double textHeight(AcDb::RowType type) const { return m_rows[IndexOf(type)].height; }
    AcDbObjectId textStyle(AcDb::RowType type) const { return m_rows[IndexOf(type)].styleId; }
    Acad::ErrorStatus setTextHeight(double height, AcDb::RowType type) {
        return Assign(m_rows[IndexOf(type)].height, height);
    }
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId, AcDb::RowType type) {
        return Assign(m_rows[IndexOf(type)].styleId, styleId);
    }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;
    void visitReferences(const IdVisitor& visit) override;

private:
    struct RowText {
        double height = kDefaultTextHeight;
        AcDbObjectId styleId;
    };

    // The order of a DXF file.
    static size_t IndexOf(AcDb::RowType type) { return type == AcDb::kDataRow ? 0 : type == AcDb::kTitleRow ? 1 : 2; }

    std::array<RowText, 3> m_rows;
};
