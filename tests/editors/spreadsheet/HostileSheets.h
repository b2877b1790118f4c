#pragma once

#include <QList>
#include <QString>

// Spreadsheet documents and workbooks that once made the editor hang or run out of memory, written
// into a folder: each must open, or be refused with a message, at once and in bounded memory. The
// tests open the small ones through the menus; the benchmark bench_sheet_inputs times them all,
// the large workbook included.
namespace HostileSheets {

struct Input
{
    QString name;
    QString file;
    bool workbook; // an Excel workbook, else a ".vevedu" document
};

QList<Input> write(const QString& folder, bool withLarge);

}
