#pragma once

#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QTableWidget;

// Small widget factories of the IEC panel's pages: the black value card, the result tables'
// header style and the grey note label.

// A card with a bold title and a bold, larger value label (returned through valueOut).
QFrame* valueCard(const QString& title, QLabel** valueOut);
// Clears the table and heads it with the labels; smaller header text for more than 4 columns.
void styleTableHeader(QTableWidget* table, const QStringList& labels);
QLabel* grayLabel(const QString& text);
// What the shown columns need together: each as wide as its header and the rows in view need.
int wantedColumnsWidth(const QTableWidget* table);
// Every column as wide as its header and the rows in view need, the width the table has to spare
// shared out among them.
void fitColumnsToWidth(QTableWidget* table);
// The box as wide as its widest entry, so that the entries read whole in the box and its list.
void fitComboToEntries(QComboBox* combo);
