#include "host/database/entities/table.h"

#include <algorithm>

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/entities/polyline.h"
#include "host/database/host_access.h"
#include "host/database/table_style.h"
#include "host/dxf/dxf_runs.h"

namespace {

constexpr int kDxfCellText = 302;  // newer files hold a cell's text here, older ones in group 1
constexpr int kDxfRowCount = 91;
constexpr int kDxfColumnCount = 92;
constexpr int kDxfRowHeight = 141;
constexpr int kDxfColumnWidth = 142;
constexpr int kDxfCellType = 171;
constexpr int kDxfIsCovered = 173;
constexpr int kDxfColumnSpan = 175;
constexpr int kDxfRowSpan = 176;
constexpr int kDxfStyleId = 342;
constexpr int kDxfBlockId = 343;

constexpr int kTextCell = 1;
constexpr double kRowHeightPerTextHeight = 1.5;

AcDb::RowType TypeOfRow(int row) {
    return row == 0 ? AcDb::kTitleRow : row == 1 ? AcDb::kHeaderRow : AcDb::kDataRow;
}

const AcDbTableStyle& StyleOrDefault(AcDbObjectId styleId) {
    static const AcDbTableStyle kDefault;
    const auto* style = PeekObject<AcDbTableStyle>(styleId);
    return style ? *style : kDefault;
}

std::unique_ptr<AcDbEntity> Frame(double left, double right, double top, double bottom) {
    auto frame = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d& corner : {AcGePoint2d(left, top), {right, top}, {right, bottom}, {left, bottom}}) {
        frame->addVertexAt(frame->numVerts(), corner);
    }
    frame->setClosed(true);
    return frame;
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbTable, AcDbEntity, "ACAD_TABLE");

AcDbTable::AcDbTable() : ComposedEntity(L"*T"), m_rows{{AcDbTableStyle::kDefaultTextHeight, {}}} {}

Acad::ErrorStatus AcDbTable::insertRows(int before, double height, int count) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (before < 0 || before > numRows()) return Acad::eInvalidIndex;
    if (count < 0 || height < 0.0) return Acad::eInvalidInput;
    m_rows.insert(m_rows.begin() + before, count, {height, std::vector<Cell>(m_columnWidths.size())});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::insertColumns(int before, double width, int count) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (before < 0 || before > numColumns()) return Acad::eInvalidIndex;
    if (count < 0 || width < 0.0) return Acad::eInvalidInput;
    m_columnWidths.insert(m_columnWidths.begin() + before, count, width);
    for (Row& row : m_rows) row.cells.insert(row.cells.begin() + before, count, Cell());
    return Acad::eOk;
}

double AcDbTable::rowHeight(int row) const {
    return row >= 0 && row < numRows() ? m_rows[row].height : 0.0;
}

double AcDbTable::columnWidth(int column) const {
    return column >= 0 && column < numColumns() ? m_columnWidths[column] : 0.0;
}

Acad::ErrorStatus AcDbTable::setColumnWidth(int column, double width) {
    if (column < 0 || column >= numColumns()) return Acad::eInvalidIndex;
    return width < 0.0 ? Acad::eInvalidInput : Assign(m_columnWidths[column], width);
}

bool AcDbTable::HasCell(int row, int column) const {
    return row >= 0 && row < numRows() && column >= 0 && column < numColumns();
}

CString AcDbTable::textString(int row, int column) const {
    return HasCell(row, column) ? m_rows[row].cells[column].text : CString();
}

Acad::ErrorStatus AcDbTable::setValue(int row, int column, const AcValue& value) {
    return HasCell(row, column) ? Assign(m_rows[row].cells[column].text, value.text()) : Acad::eInvalidIndex;
}

Acad::ErrorStatus AcDbTable::mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!HasCell(firstRow, firstColumn) || !HasCell(lastRow, lastColumn)) return Acad::eInvalidIndex;
    if (lastRow < firstRow || lastColumn < firstColumn) return Acad::eInvalidInput;

    const Cell first{textString(firstRow, firstColumn), lastRow - firstRow + 1, lastColumn - firstColumn + 1};
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) m_rows[row].cells[column] = {{}, 1, 1, true};
    }
    m_rows[firstRow].cells[firstColumn] = first;
    return Acad::eOk;
}

bool AcDbTable::isMergedCell(int row, int column) const {
    if (!HasCell(row, column)) return false;
    const Cell& cell = m_rows[row].cells[column];
    return cell.covered || cell.rowSpan > 1 || cell.columnSpan > 1;
}

Acad::ErrorStatus AcDbTable::setTableStyle(AcDbObjectId styleId) {
    return PeekObject<AcDbTableStyle>(styleId) ? Assign(m_styleId, styleId) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbTable::generateLayout() {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    for (int row = 0; row < numRows(); ++row) {
        const double needed = kRowHeightPerTextHeight * StyleOrDefault(m_styleId).textHeight(TypeOfRow(row));
        m_rows[row].height = std::max(m_rows[row].height, needed);
    }
    Redraw();
    return Acad::eOk;
}

OwnedEntities AcDbTable::Compose() const {
    std::vector<double> lefts{0.0};
    for (const double width : m_columnWidths) lefts.push_back(lefts.back() + width);
    std::vector<double> tops{0.0};
    for (const Row& row : m_rows) tops.push_back(tops.back() - row.height);

    const AcDbTableStyle& style = StyleOrDefault(m_styleId);
    OwnedEntities picture;
    for (int row = 0; row < numRows(); ++row) {
        for (int column = 0; column < numColumns(); ++column) {
            const Cell& cell = m_rows[row].cells[column];
            if (cell.covered) continue;
            const double right = lefts[column + std::min(cell.columnSpan, numColumns() - column)];
            const double bottom = tops[row + std::min(cell.rowSpan, numRows() - row)];
            picture.push_back(Frame(lefts[column], right, tops[row], bottom));
            if (cell.text.IsEmpty()) continue;

            const AcGePoint3d middle((lefts[column] + right) / 2.0, (tops[row] + bottom) / 2.0, 0.0);
            const AcDb::RowType type = TypeOfRow(row);
            picture.push_back(CentredText(middle, cell.text, style.textStyle(type), style.textHeight(type), 0.0));
        }
    }
    return picture;
}

AcGeMatrix3d AcDbTable::Placement() const {
    const AcGeVector3d& up = AcGeVector3d::kZAxis;
    return AcGeMatrix3d().setCoordSystem(m_position, m_direction, up.crossProduct(m_direction), up);
}

// The grid is scaled; the texts keep the sizes of their style.
Acad::ErrorStatus AcDbTable::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(AcGeVector3d::kZAxis, transform);
    if (!change || !change->keepsShapes || change->normal != AcGeVector3d::kZAxis)
        return Acad::eCannotScaleNonUniformly;

    m_position.transformBy(transform);
    m_direction = (transform * m_direction).normal();
    for (double& width : m_columnWidths) width *= change->scale;
    for (Row& row : m_rows) row.height *= change->scale;
    Redraw();
    return Acad::eOk;
}

void AcDbTable::visitReferences(const IdVisitor& visit) {
    AcDbEntity::visitReferences(visit);
    visit(m_styleId);
}

void AcDbTable::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    ReadBlockName(fields);
    m_position = fields.Point(kDxfFirstPoint);
    m_direction = fields.Vector(kDxfSecondPoint, AcGeVector3d::kXAxis).normal();
    m_styleId = fields.Id(kDxfStyleId);
    ReadCells(fields);
}

// Only rows whose cells are all there are kept.
void AcDbTable::ReadCells(const DxfFields& fields) {
    const std::vector<DxfFields> cells = RunsOf(fields, kDxfCellType);
    const DxfFields grid = fields.Slice(fields.begin(), cells.empty() ? fields.end() : cells.front().begin());
    for (const DxfFields& column : RunsOf(grid, kDxfColumnWidth))
        m_columnWidths.push_back(column.Real(kDxfColumnWidth));

    m_rows.clear();
    auto cell = cells.begin();
    for (const DxfFields& run : RunsOf(grid, kDxfRowHeight)) {
        if (cells.end() - cell < numColumns()) break;
        Row& row = m_rows.emplace_back(Row{run.Real(kDxfRowHeight), {}});
        for (int column = 0; column < numColumns(); ++column, ++cell) {
            row.cells.push_back({cell->Text(cell->Has(kDxfCellText) ? kDxfCellText : AcDb::kDxfText),
                                 std::max(cell->Int(kDxfRowSpan), 1), std::max(cell->Int(kDxfColumnSpan), 1),
                                 cell->Int(kDxfIsCovered) != 0});
        }
    }
}

void AcDbTable::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbBlockReference");
    out.Symbol(AcDb::kDxfName, PictureBlock());
    out.Point(kDxfFirstPoint, m_position);
    out.Subclass("AcDbTable");
    out.Id(kDxfStyleId, m_styleId);
    out.Id(kDxfBlockId, PictureBlock());
    out.Vector(kDxfSecondPoint, m_direction);
    out.Int(kDxfRowCount, numRows());
    out.Int(kDxfColumnCount, numColumns());
    for (const Row& row : m_rows) out.Real(kDxfRowHeight, row.height);
    for (const double width : m_columnWidths) out.Real(kDxfColumnWidth, width);
    for (const Row& row : m_rows) {
        for (const Cell& cell : row.cells) {
            out.Int(kDxfCellType, kTextCell);
            out.Int(kDxfIsCovered, cell.covered);
            out.Int(kDxfColumnSpan, cell.columnSpan);
            out.Int(kDxfRowSpan, cell.rowSpan);
            out.Text(AcDb::kDxfText, cell.text);
        }
    }
}
