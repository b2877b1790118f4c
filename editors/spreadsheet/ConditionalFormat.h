#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QTableWidget;

// One conditional format of the spreadsheet: a comparison of one cell's number (such as B5<0)
// and what it does to that cell while the comparison holds. The field names are also the keys
// of the document file.
struct ConditionalFormat
{
    QString condition;
    QColor fontColor = Qt::red;
    QColor bgColor = Qt::white;
    bool bold = false;
    bool italic = false;
    QString replaceText;
    bool replaceContent = false;

    // The cell a condition names: the first run of capital letters and digits ("B5"), as a grid
    // row and column from 0 (columns read as base 26, A = 1); false when there is none.
    static bool reference(const QString& condition, int* row, int* column, QString* text = nullptr);
    // The comparison operators, two-letter ones first: each means what it says.
    static QStringList operators();
    // Whether the condition holds when its cell shows value.
    static bool holds(const QString& condition, double value);

    // One pass of every format, in list order, over the grid: the effects of each format whose
    // condition holds are applied to its cell. Nothing is undone when a condition stops holding.
    static void applyAll(QTableWidget* table, const QList<ConditionalFormat>& formats);
};
