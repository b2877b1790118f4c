#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QPointF>
#include <QString>

#include <functional>

class QCPGraph;
class QTableWidget;
class TestPageDrop;

// The measuring band's value tables of the test-page panels: row 0 holds the times of the band's
// edges A and B and B − A; "tablegrid" has a row per channel curve (graphs 0 … channels − 1), a
// second table (when the panel has one) a row per shown curve from graph 12 on that holds points.
// A curve row holds its name in its colour, its value at A, its value at B and the difference.
// A and B are keys of graph 0's points (its last point before the band's edge, or its first), and
// every curve's value is read at those same keys, so that a row shows one moment of that curve
// whatever the thinning of the curves and the order they were made in. The band's labels show
// the times (key × msPerKey) with one decimal.
class BandTables
{
    Q_DECLARE_TR_FUNCTIONS(BandTables)

public:
    // Where a page keeps the recording its curves show thinned or as a min/max envelope: the
    // values recorded at a key, by curve name; empty where it holds no row at that key (the
    // curves' own points count then).
    using RecordedRow = std::function<QHash<QString, double>(double key)>;

    BandTables(TestPageDrop* panel, QTableWidget* second, int channels, double msPerKey,
               RecordedRow recorded = RecordedRow());

    // For [lower, upper]: both tables made anew.
    void rangDis(double lower, double upper);
    // For the band's edges: the rows made by the last rangDis filled again, the labels' texts set.
    void reSizer();

    // The band's start and end labels at keys a and b (with their times when asked), its width
    // label between them.
    void placeLabels(double a, double b, bool withTexts);
    // Row 0 of a value table: a, b and b − a in ms.
    void writeTimeRow(QTableWidget* table, double a, double b) const;

    // As (key, value) of a graph holding points: the point before key (the last one below it, or
    // the first point).
    static QPointF startAt(const QCPGraph* graph, double key);
    static void setCell(QTableWidget* table, int row, int column, const QString& text);
    // Columns 1 to 3 of a curve's row: its values at keys a and b (those of the time row) and
    // their difference.
    static void writeValueRow(QTableWidget* table, int row, const QCPGraph* graph, double a, double b);

private:
    // A band edge: its key and what the page recorded there.
    struct Edge
    {
        double key = 0.0;
        QHash<QString, double> recorded;
    };
    Edge edge(double key) const;
    static double valueAt(const QCPGraph* graph, const Edge& edge);
    static void writeRow(QTableWidget* table, int row, const QCPGraph* graph, const Edge& a, const Edge& b);
    // A and B for the band's edges at lower and upper, shown in the labels (with their times when
    // asked) and the time rows; false, with nothing shown, while graph 0 holds no point.
    bool showEdges(double lower, double upper, bool labelTexts, Edge* a, Edge* b);

    TestPageDrop* m_panel;
    QTableWidget* m_second;
    int m_channels;
    double m_msPerKey;
    RecordedRow m_recorded;
};
