/*
 * Keeps a sheet's cells as small records in one vector, with texts and formats beside it reached
 * by index and formulas reached by position. Loading and editing calls both append records through
 * put(), which merely notes whether the vector is still in order; a lookup, count or visit sorts
 * it and drops overwritten cells when it has to. While loading, setFormats must come before the
 * cells, because a style index is checked against the formats present at that moment, and shared
 * strings stay bare indices until resolveSharedStrings gives them texts. Cell objects are built on
 * request, so changing one does not change the sheet.
 */
#include "libs/xlsx/Worksheet.h"

#include <QDateTime>

#include <algorithm>

namespace QXlsx {

Worksheet::Worksheet(const QString& name, bool date1904)
    : AbstractSheet(name, ST_WorkSheet)
    , m_date1904(date1904)
{
}

Worksheet::~Worksheet() = default;

bool Worksheet::isValidCell(int row, int column)
{
    return row >= 1 && row <= maxRows && column >= 1 && column <= maxColumns;
}

// Appending costs no search. A key equal to the last one also clears the flag, so a cell written
// twice in a row still goes through order(), which drops the older record.
void Worksheet::put(const Stored& cell)
{
    if (m_ordered && !m_cells.empty()) {
        const Stored& last = m_cells.back();
        m_ordered = key(last.row, last.column) < key(cell.row, cell.column);
    }
    m_cells.push_back(cell);
}

// Sorted by position; of cells written twice the later one stays.
void Worksheet::order() const
{
    // Though const, this may rearrange and shrink the mutable m_cells, so a pointer got from
    // find() must not be kept across later writes and lookups.
    if (m_ordered)
        return;
    // The sort has to be stable: records of one position stay in the order they were written, and
    // the pass below relies on the last of them being the newest.
    std::stable_sort(m_cells.begin(), m_cells.end(),
                     [](const Stored& a, const Stored& b) { return key(a.row, a.column) < key(b.row, b.column); });
    size_t kept = 0;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // A record is skipped when the next one has the same position. Writing B1=5, A1=1, B1=7
        // sorts to A1=1, B1=5, B1=7 and leaves A1=1, B1=7.
        if (i + 1 < m_cells.size() && key(m_cells[i].row, m_cells[i].column) == key(m_cells[i + 1].row, m_cells[i + 1].column))
            continue;
        m_cells[kept++] = m_cells[i];
    }
    m_cells.resize(kept);
    m_ordered = true;
}

const Worksheet::Stored* Worksheet::find(int row, int column) const
{
    order();
    const quint64 k = key(row, column);
    // The binary search needs the vector sorted and free of duplicates, hence order() first.
    // lower_bound gives the first key not below k, which may belong to a later cell, so the key is
    // compared again.
    const auto it = std::lower_bound(m_cells.begin(), m_cells.end(), k,
                                     [](const Stored& c, quint64 v) { return key(c.row, c.column) < v; });
    return it != m_cells.end() && key(it->row, it->column) == k ? &*it : nullptr;
}

QVariant Worksheet::valueOf(const Stored& cell) const
{
    switch (cell.kind) {
    case Number: return cell.number;
    case Boolean: return cell.number != 0;
    case Text: return m_texts.value(qsizetype(cell.text));
    case SharedText: return QVariant(); // not resolved: the reader failed before it was used
    default: return QVariant();
    }
}

Cell Worksheet::cellOf(const Stored& stored) const
{
    // Style -1 means no format of its own and gives a default Format; an index past the list gives
    // the same.
    Cell cell(valueOf(stored), Cell::CellType(stored.type),
              stored.style >= 0 && stored.style < m_formats.size() ? m_formats.at(stored.style) : Format(), m_date1904);
    // Formulas live outside the records, keyed by position, so whatever replaces a cell's content
    // has to deal with m_formulas too.
    const auto formula = m_formulas.constFind(key(stored.row, stored.column));
    if (formula != m_formulas.constEnd())
        cell.setFormula(*formula);
    return cell;
}

std::shared_ptr<Cell> Worksheet::cellAt(int row, int column) const
{
    const Stored* stored = find(row, column);
    return stored ? std::make_shared<Cell>(cellOf(*stored)) : nullptr;
}

QVariant Worksheet::read(int row, int column) const
{
    const std::shared_ptr<Cell> cell = cellAt(row, column);
    if (!cell)
        return {};
    // Only a normal formula is given as text; a cell with another formula type falls through to
    // its stored result, as a date or a plain value.
    if (cell->hasFormula() && cell->formula().formulaType() == CellFormula::NormalType)
        return QVariant(QLatin1Char('=') + cell->formula().formulaText());
    if (cell->isDateTime())
        return cell->dateTime();
    return cell->value();
}

void Worksheet::forEachCell(const std::function<void(int row, int column, const Cell& cell)>& visit) const
{
    // The visitor must not write cells to this sheet: an append can reallocate the vector this
    // loop is walking.
    order();
    for (const Stored& stored : m_cells)
        visit(stored.row, stored.column, cellOf(stored));
}

int Worksheet::cellCount() const
{
    // Without ordering first, a position written twice would count as two cells.
    order();
    return int(m_cells.size());
}

int Worksheet::styleOf(const Format& format)
{
    if (format.isEmpty())
        return -1;
    const QString k = format.key();
    // Equal formats share one entry, found by their key, so a thousand cells in one look add one
    // format to the list.
    const auto known = m_formatIndex.constFind(k);
    if (known != m_formatIndex.constEnd())
        return *known;
    m_formats << format;
    m_formatIndex.insert(k, int(m_formats.size() - 1));
    return int(m_formats.size() - 1);
}

void Worksheet::setFormats(const QList<Format>& formats)
{
    m_formats = formats;
    // The index refers to positions in the replaced list, so it cannot outlive it. The new formats
    // are not indexed: a later write with an equal format adds its own entry.
    m_formatIndex.clear();
}

void Worksheet::appendValue(int row, int column, const QVariant& value, Cell::CellType type, int style)
{
    Stored cell{};
    cell.row = row;
    cell.column = column;
    // Index 0 is dropped here because in a loaded workbook it is the default look. In write() and
    // writeFormula() the index comes from styleOf(), where 0 is a real format, so they store it
    // unchanged.
    cell.style = style > 0 && style < m_formats.size() ? style : -1;
    cell.type = quint8(type);
    switch (value.typeId()) {
    case QMetaType::Bool:
        cell.kind = Boolean;
        cell.number = value.toBool() ? 1 : 0;
        break;
    case QMetaType::Double:
        cell.kind = Number;
        cell.number = value.toDouble();
        break;
    case QMetaType::QString:
        cell.kind = Text;
        cell.text = m_texts.size();
        m_texts << value.toString();
        break;
    default:
        // A value of another type, an invalid one included, keeps the cell with its position and
        // style but no content. An integer lands here too, so numbers have to arrive as double.
        cell.kind = Empty;
        break;
    }
    put(cell);
}

void Worksheet::appendSharedString(int row, int column, int index, int style)
{
    Stored cell{};
    cell.row = row;
    cell.column = column;
    cell.style = style > 0 && style < m_formats.size() ? style : -1;
    cell.type = quint8(Cell::SharedStringType);
    cell.kind = SharedText;
    // This is the workbook's shared-string index, not yet a position in m_texts; the kind
    // SharedText marks the difference until resolveSharedStrings.
    cell.text = index;
    put(cell);
}

QList<int> Worksheet::sharedStringIndices() const
{
    QList<int> indices;
    for (const Stored& cell : m_cells)
        if (cell.kind == SharedText)
            indices << int(cell.text);
    // Sorted and without repeats, since resolveSharedStrings searches the list by halves and takes
    // an index's place in it as the place of its text. Cells naming 7, 2, 7 give the list 2, 7.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

void Worksheet::resolveSharedStrings(const QList<int>& indices, const QStringList& strings)
{
    // The sheet's own texts come first, the shared ones after them.
    const qint64 offset = m_texts.size();
    m_texts << strings;
    for (Stored& cell : m_cells)
        if (cell.kind == SharedText) {
            // With 3 texts of the sheet's own and the indices 4 and 9, a cell naming 9 is found at
            // place 1 and now points to text 3 + 1 = 4. An index not in the list leaves the cell
            // empty.
            const auto it = std::lower_bound(indices.begin(), indices.end(), int(cell.text));
            if (it == indices.end() || *it != int(cell.text)) {
                cell.kind = Empty;
                continue;
            }
            cell.kind = Text;
            cell.text = offset + (it - indices.begin());
        }
}

void Worksheet::setFormula(int row, int column, const CellFormula& formula)
{
    m_formulas.insert(key(row, column), formula);
}

namespace {

CellRange united(const CellRange& a, const CellRange& b)
{
    // An invalid range stands for "nothing yet" and gives way to the other, so that a union can
    // start from a default CellRange without being pulled towards row 0.
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return CellRange(qMin(a.firstRow(), b.firstRow()), qMin(a.firstColumn(), b.firstColumn()),
                     qMax(a.lastRow(), b.lastRow()), qMax(a.lastColumn(), b.lastColumn()));
}

}

void Worksheet::noteCellLeftOut(int row, int column)
{
    m_leftOutRange = united(m_leftOutRange, CellRange(row, column, row, column));
}

bool Worksheet::write(int row, int column, const QVariant& value, const Format& format)
{
    if (!isValidCell(row, column))
        return false;
    Cell::CellType type = Cell::NumberType;
    QVariant stored;
    Format shown = format;
    switch (writtenKind(value)) {
    case WrittenKind::Boolean:
        type = Cell::BooleanType;
        stored = value.toBool();
        break;
    case WrittenKind::Number:
        stored = value.toDouble();
        break;
    case WrittenKind::DateTime:
        // Kept as its day number, shown through a date format so that it reads back as a date.
        stored = serialOf(value, m_date1904);
        // A date format chosen by the caller is kept. Otherwise only the number format of the copy
        // is replaced, so the font, fill and the rest of the caller's format still apply.
        if (!format.isDateTimeFormat())
            shown.setNumberFormat(defaultDateFormat(value));
        break;
    case WrittenKind::Text:
        type = Cell::StringType;
        stored = value.toString();
        break;
    }
    const int style = styleOf(shown);
    // The formula is keyed by position, so one left from an earlier writeFormula would attach
    // itself to the new value and read() would return it instead.
    m_formulas.remove(key(row, column));
    Stored cell{};
    cell.row = row;
    cell.column = column;
    cell.style = style;
    cell.type = quint8(type);
    if (stored.typeId() == QMetaType::Bool) {
        cell.kind = Boolean;
        cell.number = stored.toBool() ? 1 : 0;
    } else if (stored.typeId() == QMetaType::Double) {
        cell.kind = Number;
        cell.number = stored.toDouble();
    } else {
        cell.kind = Text;
        cell.text = m_texts.size();
        m_texts << stored.toString();
    }
    put(cell);
    return true;
}

bool Worksheet::writeFormula(int row, int column, const CellFormula& formula, const Format& format, const QVariant& result)
{
    if (!isValidCell(row, column) || !formula.isValid())
        return false;
    const int style = styleOf(format);
    Stored cell{};
    cell.row = row;
    cell.column = column;
    cell.style = style;
    // The stored value is the cached result. A valid result that is neither text nor Boolean is
    // converted to double, so an integer 3 becomes 3.0; an invalid one leaves the cell empty
    // beside its formula.
    if (result.typeId() == QMetaType::QString) {
        cell.type = quint8(Cell::StringType);
        cell.kind = Text;
        cell.text = m_texts.size();
        m_texts << result.toString();
    } else if (result.typeId() == QMetaType::Bool) {
        cell.type = quint8(Cell::BooleanType);
        cell.kind = Boolean;
        cell.number = result.toBool() ? 1 : 0;
    } else if (result.isValid()) {
        cell.type = quint8(Cell::NumberType);
        cell.kind = Number;
        cell.number = result.toDouble();
    } else {
        cell.type = quint8(Cell::NumberType);
        cell.kind = Empty;
    }
    put(cell);
    m_formulas.insert(key(row, column), formula);
    return true;
}

bool Worksheet::insertImage(int row, int column, const QImage& image)
{
    if (!isValidCell(row, column) || image.isNull())
        return false;
    m_pictures << Picture{row, column, image};
    return true;
}

bool Worksheet::getImage(int row, int column, QImage& image) const
{
    // Several pictures may share an anchor; the first one added is returned. When none is found,
    // image keeps what it held.
    for (const Picture& p : m_pictures)
        if (p.row == row && p.column == column) {
            image = p.image;
            return true;
        }
    return false;
}

bool Worksheet::canMerge(const CellRange& range, const QList<CellRange>& merged)
{
    if (!range.isValid() || !isValidCell(range.lastRow(), range.lastColumn())
        || (range.rowCount() == 1 && range.columnCount() == 1))
        return false;
    // Two ranges overlap when they meet in rows and in columns, shared edges included. A1:B2 and
    // B2:C3 share B2 and are refused; A1:B2 and C1:D2 share rows but no column and may both stand.
    for (const CellRange& other : merged)
        if (range.firstRow() <= other.lastRow() && other.firstRow() <= range.lastRow()
            && range.firstColumn() <= other.lastColumn() && other.firstColumn() <= range.lastColumn())
            return false;
    return true;
}

bool Worksheet::isValidFormatting(const ConditionalFormatting& formatting)
{
    if (formatting.ranges().isEmpty())
        return false;
    for (const CellRange& range : formatting.ranges())
        if (!range.isValid() || !isValidCell(range.lastRow(), range.lastColumn()))
            return false;
    return true;
}

bool Worksheet::mergeCells(const CellRange& range, const Format& format)
{
    Q_UNUSED(format);
    if (!canMerge(range, m_merges))
        return false;
    m_merges << range;
    return true;
}

bool Worksheet::addConditionalFormatting(const ConditionalFormatting& formatting)
{
    if (!isValidFormatting(formatting))
        return false;
    m_conditionalFormats << formatting;
    return true;
}

CellRange Worksheet::dimension() const
{
    CellRange range;
    if (!m_cells.empty()) {
        // The bounds start at the opposite extremes so that the first cell replaces them all.
        // Cells B2 and D5 give rows 2 to 5 and columns 2 to 4; a merge A1:B1 widens that to begin
        // at A1. No ordering is needed, since duplicates share their position.
        int top = maxRows, left = maxColumns, bottom = 0, right = 0;
        for (const Stored& cell : m_cells) {
            top = qMin(top, cell.row);
            bottom = qMax(bottom, cell.row);
            left = qMin(left, cell.column);
            right = qMax(right, cell.column);
        }
        range = CellRange(top, left, bottom, right);
    }
    for (const CellRange& merged : m_merges)
        range = united(range, merged);
    return range;
}

CellRange Worksheet::extent() const
{
    // Merged ranges count here as well, through dimension(), even where they reach beyond the
    // cells.
    return united(dimension(), m_leftOutRange);
}

}
