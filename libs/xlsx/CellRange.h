#pragma once

#include <QString>

namespace QXlsx {

// A rectangle of workbook cells, rows and columns counted from 1 ("A1:C3"); all four numbers 0
// for an empty range.
class CellRange
{
public:
    CellRange() = default;
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // "B2:D4" or a single cell "B2"; an empty range when the text is not one.
    explicit CellRange(const QString& range);

    int firstRow() const { return m_firstRow; }
    int firstColumn() const { return m_firstColumn; }
    int lastRow() const { return m_lastRow; }
    int lastColumn() const { return m_lastColumn; }
    int rowCount() const { return m_lastRow - m_firstRow + 1; }
    int columnCount() const { return m_lastColumn - m_firstColumn + 1; }
    bool isValid() const { return m_firstRow > 0 && m_firstColumn > 0 && m_lastRow >= m_firstRow && m_lastColumn >= m_firstColumn; }
    QString toString() const;

    bool operator==(const CellRange& o) const
    {
        return m_firstRow == o.m_firstRow && m_firstColumn == o.m_firstColumn && m_lastRow == o.m_lastRow
            && m_lastColumn == o.m_lastColumn;
    }

private:
    int m_firstRow = 0;
    int m_firstColumn = 0;
    int m_lastRow = 0;
    int m_lastColumn = 0;
};

}
