#pragma once

#include <QtGlobal>

namespace QXlsx {

// How much of a workbook a read keeps. Everything by default, within bounds that fit a desktop
// program; a reader that shows only part of a sheet (the spreadsheet's grid) keeps only that and
// learns what it left out (Worksheet::extent, Worksheet::picturesLeftOut, the sheets not read).
struct ReadOptions
{
    // Only the sheet that is current when the workbook opens is read; the others keep their names
    // and parts.
    bool currentSheetOnly = false;
    // No cells at all: the sheets' names and parts only (what the streaming reader needs).
    bool cells = true;
    // Cells, merged ranges and pictures kept only when they start within these rows and columns
    // (from 1; 0 for all).
    int maxRows = 0;
    int maxColumns = 0;
    // Bounds of a whole read: cells kept (a merged range counts as one) and picture pixels decoded.
    int maxCells = 4000000;
    qint64 maxPicturePixels = 64LL * 1024 * 1024;

    bool keeps(int row, int column) const
    {
        return (maxRows <= 0 || row <= maxRows) && (maxColumns <= 0 || column <= maxColumns);
    }
};

}
