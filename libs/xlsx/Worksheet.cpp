#include "libs/xlsx/Worksheet.h"

#include <QDateTime>

namespace QXlsx {

Worksheet::Worksheet(const QString& name, bool date1904)
    : AbstractSheet(name, ST_WorkSheet)
    , m_date1904(date1904)
{
}

bool Worksheet::isValidCell(int row, int column)
{
    return row >= 1 && row <= maxRows && column >= 1 && column <= maxColumns;
}

std::shared_ptr<Cell> Worksheet::cellAt(int row, int column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : it->second;
}

QVariant Worksheet::read(int row, int column) const
{
    const std::shared_ptr<Cell> cell = cellAt(row, column);
    if (!cell)
        return {};
    if (cell->hasFormula() && cell->formula().formulaType() == CellFormula::NormalType)
        return QVariant(QLatin1Char('=') + cell->formula().formulaText());
    if (cell->isDateTime())
        return cell->dateTime();
    return cell->value();
}

void Worksheet::setCell(int row, int column, std::shared_ptr<Cell> cell)
{
    m_cells[{row, column}] = std::move(cell);
}

bool Worksheet::write(int row, int column, const QVariant& value, const Format& format)
{
    if (!isValidCell(row, column))
        return false;
    Cell::CellType type = Cell::StringType;
    QVariant stored = value;
    switch (value.typeId()) {
    case QMetaType::Bool:
        type = Cell::BooleanType;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        type = Cell::NumberType;
        stored = value.toDouble();
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        type = Cell::NumberType;
        stored = serialFromDateTime(value.toDateTime(), m_date1904);
        break;
    default:
        stored = value.toString();
        break;
    }
    setCell(row, column, std::make_shared<Cell>(stored, type, format, m_date1904));
    m_formulaResults.erase({row, column});
    return true;
}

bool Worksheet::writeFormula(int row, int column, const CellFormula& formula, const Format& format, const QVariant& result)
{
    if (!isValidCell(row, column) || !formula.isValid())
        return false;
    auto cell = std::make_shared<Cell>(result, result.typeId() == QMetaType::QString ? Cell::StringType : Cell::NumberType,
                                       format, m_date1904);
    cell->setFormula(formula);
    setCell(row, column, cell);
    m_formulaResults[{row, column}] = result;
    return true;
}

QVariant Worksheet::formulaResult(int row, int column) const
{
    const auto it = m_formulaResults.find({row, column});
    return it == m_formulaResults.end() ? QVariant() : it->second;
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
    for (const Picture& p : m_pictures)
        if (p.row == row && p.column == column) {
            image = p.image;
            return true;
        }
    return false;
}

bool Worksheet::mergeCells(const CellRange& range, const Format& format)
{
    Q_UNUSED(format);
    if (!range.isValid() || !isValidCell(range.lastRow(), range.lastColumn())
        || (range.rowCount() == 1 && range.columnCount() == 1))
        return false;
    for (const CellRange& other : m_merges)
        if (range.firstRow() <= other.lastRow() && other.firstRow() <= range.lastRow()
            && range.firstColumn() <= other.lastColumn() && other.firstColumn() <= range.lastColumn())
            return false;
    m_merges << range;
    return true;
}

bool Worksheet::addConditionalFormatting(const ConditionalFormatting& formatting)
{
    if (formatting.ranges().isEmpty())
        return false;
    for (const CellRange& range : formatting.ranges())
        if (!range.isValid() || !isValidCell(range.lastRow(), range.lastColumn()))
            return false;
    m_conditionalFormats << formatting;
    return true;
}

CellRange Worksheet::dimension() const
{
    if (m_cells.empty() && m_merges.isEmpty())
        return CellRange();
    int top = maxRows, left = maxColumns, bottom = 0, right = 0;
    for (const auto& [key, cell] : m_cells) {
        top = qMin(top, key.first);
        bottom = qMax(bottom, key.first);
        left = qMin(left, key.second);
        right = qMax(right, key.second);
    }
    for (const CellRange& merged : m_merges) {
        top = qMin(top, merged.firstRow());
        bottom = qMax(bottom, merged.lastRow());
        left = qMin(left, merged.firstColumn());
        right = qMax(right, merged.lastColumn());
    }
    return CellRange(top, left, bottom, right);
}

}
