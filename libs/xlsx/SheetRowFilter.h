#pragma once

#include <QByteArray>

#include <functional>

class QIODevice;

// A sheet part read as it inflates with the rows below maxRows left out before any XML reader
// sees them: their cells are only counted, by the references in their tags, which a plain scan
// of the bytes finds a hundred times faster than parsing them. What it passes on is well-formed
// whenever the part is: everything outside the sheet's cells, and each row that is kept, whole.
// Rows come in ascending order in a sheet part, so the rows beyond the window are all at its end.
class SheetRowFilter
{
public:
    // A single tag (or comment, or processing instruction) longer than this is no workbook's.
    static constexpr qsizetype maxConstruct = 16 * 1024 * 1024;

    SheetRowFilter(QIODevice* part, int maxRows, std::function<void(int row, int column)> cellLeftOut);

    // The next piece to hand to the XML reader (ending where a kept row, or the part, ends);
    // false at the end of the part, or when it cannot be read or a construct runs past the bound
    // (then failed() says so).
    bool next(QByteArray* piece);
    bool failed() const { return m_failed; }

private:
    bool fill();
    void construct(qsizetype begin, qsizetype end);

    QIODevice* m_part;
    int m_maxRows;
    std::function<void(int, int)> m_cellLeftOut;
    QByteArray m_input;      // read, not yet scanned
    QByteArray m_output;     // scanned, to be passed on
    bool m_atEnd = false;
    bool m_failed = false;
    int m_depth = 0;         // of elements open at the scan's position
    int m_sheetDataDepth = -1;
    int m_rowDepth = -1;     // the depth of the row being scanned, -1 outside one
    bool m_keepRow = true;
    bool m_rowDone = false;  // a kept row has just ended: the output may go
    int m_lastRow = 0;
};
