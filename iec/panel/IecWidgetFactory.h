#pragma once

#include <QStringList>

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
