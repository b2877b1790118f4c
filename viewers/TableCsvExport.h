#pragma once

class QAbstractItemModel;
class QString;
class QWidget;

// The table as shown, as CSV: the header texts, then every row, each field followed by ","
// (a cell without text is "0.0"; line breaks are dropped and "," becomes "_"). Written row by row
// through a file that replaces the old one only when everything was written; false with the
// system's reason in *reason (when not null) when it could not be, and then an existing file keeps
// its content.
bool exportTableToCsv(const QAbstractItemModel* table, const QString& path, QString* reason = nullptr);

// text as a whole file in the system's 8-bit code page; false with the system's reason in *reason
// when anything could not be written (an earlier file then stays as it was).
bool writeLocalText(const QString& path, const QString& text, QString* reason);

// The viewers' "Export" command: a save dialog over parent proposing proposed, the table written
// there, and "Success!" or "Failed!" with the reason in a box titled "Export". A cancelled dialog
// writes nothing.
void exportTableAsCsv(QWidget* parent, const QAbstractItemModel* table, const QString& proposed);
