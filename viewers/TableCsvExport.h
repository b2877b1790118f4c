#pragma once

class QFile;
class QString;
class QTableWidget;
class QWidget;

// The table as shown, as CSV: the header texts, then every row, each field followed by ","
// (a cell without item is "0.0"; line breaks are dropped and "," becomes "_"). False when the
// file cannot be opened for writing; then nothing is written.
bool exportTableToCsv(QTableWidget* table, const QString& path);

// text into the open file through a stream in the system's 8-bit code page, and the file closed;
// false when anything could not be written.
bool writeLocalText(QFile& file, const QString& text);

// The viewers' "Export" command: a save dialog over parent proposing proposed, the table written
// there, and "Success!" or "Failed!" in a box titled "Export". A cancelled dialog writes nothing.
void exportTableAsCsv(QWidget* parent, QTableWidget* table, const QString& proposed);
