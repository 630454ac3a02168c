#include "foundation/cad/tables.h"

#include <algorithm>
#include <cmath>

#include "foundation/cad/current_space.h"
#include "foundation/cad/text_extents.h"
#include "host/database/database.h"
#include "host/database/dictionary.h"
#include "host/database/entities/table.h"
#include "host/database/table_style.h"

namespace {

constexpr double kColumnWidthPerTextWidth = 1.5;
constexpr double kWidthWithoutTexts = 10.0;

using StylePointer = AcDbObjectPointer<AcDbTableStyle>;

struct RowText {
    double height = 1.0;
    AcDbObjectId styleId;
};

Acad::ErrorStatus OpenStyleDictionary(AcDbObjectPointer<AcDbDictionary>& styles, AcDb::OpenMode mode) {
    const AcDbDatabase* database = acdbCurDwg();
    return database ? database->getTableStyleDictionary(styles.receive(), mode) : Acad::eNoDatabase;
}

// A style's name is its key.
std::vector<AcDbDictionary::Entry> TableStyles() {
    AcDbObjectPointer<AcDbDictionary> styles;
    if (OpenStyleDictionary(styles, AcDb::kForRead) != Acad::eOk) return {};
    std::vector<AcDbDictionary::Entry> entries = styles->entries();
    std::erase_if(entries, [](const AcDbDictionary::Entry& entry) { return !StylePointer(entry.id); });
    return entries;
}

RowText RowTextOf(AcDbObjectId tableStyleId, AcDb::RowType type) {
    const StylePointer style(tableStyleId);
    return style ? RowText{style->textHeight(type), style->textStyle(type)} : RowText();
}

void WidenToFit(std::vector<double>& widths, const CStringArray& cells, const RowText& text) {
    for (int column = 0; column < cells.GetSize(); ++column) {
        const double width = GetTextExtents(cells[column], text.height, 0.0, text.styleId) * kColumnWidthPerTextWidth;
        if (column == std::ssize(widths)) widths.push_back(width);
        widths[column] = std::max(widths[column], width);
    }
}

void FillLastRow(AcDbTable& table, const CStringArray& cells, const std::vector<double>& widths) {
    for (int column = 0; column < cells.GetSize(); ++column) {
        table.setColumnWidth(column, widths[column]);
        table.setValue(table.numRows() - 1, column, AcValue(cells[column]));
    }
}

}  // namespace

AcDbObjectId FindTableStyle(std::wstring_view name) {
    for (const AcDbDictionary::Entry& style : TableStyles()) {
        if (EqualNoCase(style.key, name)) return style.id;
    }
    return AcDbObjectId::kNull;
}

int ListTableStyleNames(CStringArray& names) {
    names.RemoveAll();
    for (const AcDbDictionary::Entry& style : TableStyles()) names.Add(style.key);
    return names.GetSize();
}

Acad::ErrorStatus RemoveTableStyle(AcDbObjectId styleId) {
    AcDbObjectPointer<AcDbDictionary> styles;
    const Acad::ErrorStatus status = OpenStyleDictionary(styles, AcDb::kForWrite);
    return styles ? styles->remove(styleId) : status;
}

AcDbObjectId CreateTable(AcDbObjectId& id, const AcGePoint3d& position, const wchar_t* title,
                         const CStringArray* header, const std::vector<CStringArray>& rows, AcDbObjectId styleId) {
    const RowText dataText = RowTextOf(styleId, AcDb::kDataRow);
    const CStringArray headerCells = header ? *header : CStringArray();
    std::vector<double> widths;
    WidenToFit(widths, headerCells, RowTextOf(styleId, AcDb::kHeaderRow));
    for (const CStringArray& row : rows) WidenToFit(widths, row, dataText);
    const int columns = (headerCells.IsEmpty() && !rows.empty() ? rows.front() : headerCells).GetSize();

    auto table = AcDbObjectPointer<AcDbTable>::create();
    table->insertColumns(0, widths.empty() ? kWidthWithoutTexts : std::trunc(widths.front()), columns);
    if (title) table->insertRows(table->numRows(), dataText.height);
    FillLastRow(*table, headerCells, widths);
    for (const CStringArray& row : rows) {
        table->insertRows(table->numRows(), dataText.height);
        FillLastRow(*table, row, widths);
    }
    if (!styleId.isNull()) table->setTableStyle(styleId);
    if (title) {
        table->mergeCells(0, 0, 0, columns - 1);
        table->setValue(0, 0, AcValue(title));
    }
    table->setPosition(position);
    table->generateLayout();
    return AppendAndHandOver(id, std::move(table));
}
