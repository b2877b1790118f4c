#pragma once

#include <QCoreApplication>
#include <QPointF>

class QCPGraph;
class QTableWidget;
class TestPageDrop;

// The measuring band's value tables of the test-page panels: row 0 holds the times of the band's
// edges A and B and B − A; "tablegrid" has a row per channel curve (graphs 0 … channels − 1), a
// second table (when the panel has one) a row per shown curve from graph 12 on that holds points.
// A curve row holds its name in its colour, the value at A, the value at B and the difference.
// The band's labels show the times (key × msPerKey) with one decimal.
class BandTables
{
    Q_DECLARE_TR_FUNCTIONS(BandTables)

public:
    BandTables(TestPageDrop* panel, QTableWidget* second, int channels, double msPerKey);

    // For [lower, upper]: both tables made anew (A's value before lower, B's past upper).
    void rangDis(double lower, double upper);
    // For the band's edges: the rows made by the last rangDis filled again (B's value past the
    // right edge − 2), the labels' texts set.
    void reSizer();

    // The band's start and end labels at keys a and b (with their times when asked), its width
    // label between them.
    void placeLabels(double a, double b, bool withTexts);
    // Row 0 of a value table: a, b and b − a in ms.
    void writeTimeRow(QTableWidget* table, double a, double b) const;

    // As (key, value) of a graph holding points: the point before key (the last one below it, or
    // the first point), and the point past key (the one after the first point above it, at most
    // the last).
    static QPointF startAt(const QCPGraph* graph, double key);
    static QPointF endAt(const QCPGraph* graph, double key);
    static void setCell(QTableWidget* table, int row, int column, const QString& text);
    // Columns 1 to 3 of a curve's row: its value before `before`, past `past`, and their difference.
    static void writeValueRow(QTableWidget* table, int row, const QCPGraph* graph, double before, double past);

private:
    void fillTime(double a, double b, bool labelTexts);

    TestPageDrop* m_panel;
    QTableWidget* m_second;
    int m_channels;
    double m_msPerKey;
};
