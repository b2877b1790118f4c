/*
 * Converts cell ranges to and from text, putting the smaller row and column first whichever
 * corners are named.
 */
#include "libs/xlsx/CellRange.h"

#include "libs/xlsx/SheetStreamReader.h"

#include <QStringList>

namespace QXlsx {

CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : m_firstRow(firstRow)
    , m_firstColumn(firstColumn)
    , m_lastRow(lastRow)
    , m_lastColumn(lastColumn)
{
}

CellRange::CellRange(const QString& range)
{
    // Dollar signs are dropped, so "$D$4:$B$2" reads as D4:B2 and ends up as rows 2 to 4, columns
    // 2 to 4.
    const QStringList corners = range.trimmed().remove(QLatin1Char('$')).split(QLatin1Char(':'));
    if (corners.isEmpty() || corners.size() > 2)
        return;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // Returning early leaves all four numbers 0, so isValid is false.
    if (!parseCellReference(corners.first(), &r1, &c1))
        return;
    r2 = r1;
    c2 = c1;
    if (corners.size() == 2 && !parseCellReference(corners.last(), &r2, &c2))
        return;
    *this = CellRange(qMin(r1, r2), qMin(c1, c2), qMax(r1, r2), qMax(c1, c2));
}

QString CellRange::toString() const
{
    return cellReferenceText(m_firstRow, m_firstColumn) + QLatin1Char(':') + cellReferenceText(m_lastRow, m_lastColumn);
}

}
