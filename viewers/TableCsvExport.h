#pragma once

class QAbstractItemModel;
class QFile;
class QString;
class QWidget;

// The table as shown, as CSV: the header texts, then every row, each field followed by ","
// (a cell without text is "0.0"; line breaks are dropped and "," becomes "_"). Written row by row
// through a file that replaces the old one only when everything was written; false when it could
// not be, and then an existing file keeps its content.
bool exportTableToCsv(const QAbstractItemModel* table, const QString& path);

// text into the open file through a stream in the system's 8-bit code page, and the file closed;
// false when anything could not be written.
bool writeLocalText(QFile& file, const QString& text);

// The viewers' "Export" command: a save dialog over parent proposing proposed, the table written
// there, and "Success!" or "Failed!" in a box titled "Export". A cancelled dialog writes nothing.
void exportTableAsCsv(QWidget* parent, const QAbstractItemModel* table, const QString& proposed);
