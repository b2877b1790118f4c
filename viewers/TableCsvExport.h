#pragma once

class QString;
class QTableWidget;

// The table as shown, as CSV: the header texts, then every row, each field followed by ","
// (a cell without item is "0.0"; line breaks are dropped and "," becomes "_"). False when the
// file cannot be opened for writing; then nothing is written.
bool exportTableToCsv(QTableWidget* table, const QString& path);
