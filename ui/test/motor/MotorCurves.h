#pragma once

#include <QObject>
#include <QStringList>

class ChartPanel;
class MotorTraceTable;
class QAction;
class QCPGraph;
class QCPHighSelectRange;
class QCustomPlot;
class QTreeWidgetItem;
class QWidget;

// What every motor test page does with the curves of its plot panel, written once: a channel
// dropped from the channel tree becomes a curve in a new chart row with one point per data-table
// row (key = row number, value = the cell of the channel's column); a double click on a channel
// chooses its colour for later drops; "Clear curve" empties the chart; the zoom tools; and the
// "Zoom window" band with its range table (time and each curve's value at the band's edges A and
// B, and B - A) that the comparison plot's time range follows. Each page holds one, made by its
// MotorPageFrame, and forwards its slots to it.
//
// At both edges the range table takes, for time and values alike, the sample of the key's row:
// the last sample whose key is below the edge (the first sample left of it, the last one right of
// the data). The time shown at an edge is thus the time of the row whose values stand beside it.
class MotorCurves : public QObject
{
    Q_OBJECT

public:
    // What the page gives: its widget (the colour dialog's parent), the translation context of its
    // texts, its panel, the panel's comparison plot and the page's data table, its list of the
    // curves' table columns and its zoom-window flag (both kept up to date here), and its two
    // export actions.
    struct Page
    {
        QWidget* page = nullptr;
        const char* context = "";
        ChartPanel* panel = nullptr;
        QCustomPlot* compare = nullptr;
        const MotorTraceTable* table = nullptr;
        QStringList* graphColumns = nullptr;
        bool* zoomWindowOn = nullptr;
        QAction* exportData = nullptr;
        QAction* exportCurve = nullptr;
    };

    explicit MotorCurves(const Page& page);

    // A "Data/Source" text "<name> <column 1> <table column> <colour ffrrggbb>": one curve more.
    void addGraph(const QString& text);
    // The colour dialog for a channel item; the chosen colour (made opaque) for its later curves.
    void selectColor(QTreeWidgetItem* item);
    void clearCurves();
    // Every curve filled again from its table column (after a retrieval), then Y-adaptive.
    void refreshGraphs();
    // The time axis over every curve's points (after a retrieval, whose traces may be longer or
    // shorter than what the curves showed); nothing while no curve has a point.
    void fitTimeToCurves();
    // graph's points from table's column: one per row that has a cell there (a MotorCurveGraph
    // shares the column's stored trace).
    static void fillCurve(QCPGraph* graph, const MotorTraceTable& table, int column);

    void zoomInX();
    void zoomOutX();
    void zoomOutY();
    void zoomInY();
    void adaptY();
    // The band shown or hidden at two and three fifths of the chart's width.
    void toggleZoomWindow();
    // The "Zoom window" tool: the toggle, while the chart has a curve.
    void zoomWindowAction();
    // The range table built for the band's keys a and b and shown, or hidden.
    void rangDis(bool show, double a, double b);
    // The band moved or was placed: the range table's cells, the band's labels and the
    // comparison plot's time range follow it.
    void reSizer();

    // The index of graph's sample at key (see above); -1 when the graph has no sample.
    static int sampleAt(const QCPGraph* graph, double key);

private:
    QString text(const char* source) const;
    QCPHighSelectRange* band() const;
    // The row 0 time cells and the band's labels at a and b; every curve's value cells in rows
    // the table has.
    void writeEdges(double a, double b);
    void followInComparison(double a, double b);

    Page m_page;
};
