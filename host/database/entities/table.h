// A grid of texts, which hangs down from its upper left corner.
#pragma once

#include "host/database/entities/composed_entity.h"
#include "host/os/cstring.h"

// What a cell holds; only texts.
class AcValue {
public:
    explicit AcValue(std::wstring_view text) : m_text(text) {}

    const CString& text() const { return m_text; }

private:
    CString m_text;
};

// A new table has one row and no columns. Its first row is styled as a title, its second as a header. A row or column
// that the table lacks gives eInvalidIndex.
class AcDbTable : public ComposedEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbTable);

    AcDbTable();

    int numRows() const { return static_cast<int>(m_rows.size()); }
    int numColumns() const { return static_cast<int>(m_columnWidths.size()); }
    Acad::ErrorStatus insertRows(int before, double height, int count = 1);
    Acad::ErrorStatus insertColumns(int before, double width, int count = 1);

    // 0 for a row or column that the table lacks.
    double rowHeight(int row) const;
    double columnWidth(int column) const;
    Acad::ErrorStatus setColumnWidth(int column, double width);

    CString textString(int row, int column) const;
    Acad::ErrorStatus setValue(int row, int column, const AcValue& value);

    // The range shows the text of its first cell.
    Acad::ErrorStatus mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
    bool isMergedCell(int row, int column) const;

    AcGePoint3d position() const { return m_position; }
    AcDbObjectId tableStyle() const { return m_styleId; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position) { return Assign(m_position, position); }
    Acad::ErrorStatus setTableStyle(AcDbObjectId styleId);

    // Makes each row high enough for its text and brings the picture up to date.
    Acad::ErrorStatus generateLayout();

    void visitReferences(const IdVisitor& visit) override;

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;

    struct Cell {
        CString text;
        int rowSpan = 1;
        int columnSpan = 1;
        bool covered = false;  // by a merged range that starts in another cell
    };

    struct Row {
        double height;
        std::vector<Cell> cells;
    };

    OwnedEntities Compose() const override;
    AcGeMatrix3d Placement() const override;

    bool HasCell(int row, int column) const;
    void ReadCells(const DxfFields& fields);

    std::vector<Row> m_rows;
    std::vector<double> m_columnWidths;
    AcDbObjectId m_styleId;
    AcGePoint3d m_position;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
};
