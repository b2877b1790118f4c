#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

// The CSV form of the data view's tables: a header line of the column titles, then one line per
// row. Fields holding a comma, a quote or a line break are quoted (quotes doubled); a cell without
// an item is an empty field, so later cells keep their columns. Every line ends in ",\n" as the
// files of earlier versions did; files are UTF-8.
namespace TableCsv {

QString joinLine(const QStringList& fields);
// One line of a file into its fields; the empty field after a closing "," is dropped.
QStringList splitLine(const QString& line);

// The table written whole or not at all; false with the system's reason in *reason (when not
// null), an earlier file then as it was.
bool save(const QTableWidget* table, const QString& path, QString* reason = nullptr);
// Reads path into table (rows replaced, column count from the header line); false when the file
// cannot be opened, and the table is then left as it was.
bool load(QTableWidget* table, const QString& path);

}
