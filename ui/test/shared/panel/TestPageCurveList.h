#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QStringList>

class BandTables;
class ChartPanel;
class QAction;
class QCPAxis;
class QCPGraph;
class QTableWidget;
class QCPHighSelectRange;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TestPageDrop;

// The curve handling of the test pages that capture over their own link (FFT test, fast sampling,
// dip extraction): a curve item of the page's tree becomes a chart row with its curve (or a curve
// computed from the channels), its check box shows and hides it, a double click recolours it, the
// selection band fills the value table, and the zoom, fit and clear actions of the tool bar.
//
// Curve items carry in their column-0 what's-this text "<curve number> <colour> <graph number>"
// (colour: eight lower-case hex digits of the ARGB value, alpha ff; graph number 1-based). The
// chart's graphs 0 to 11 are the channels U1, I1, ... U6, I6, with one point per sample from
// firstKey to sampleCount - 1.
class TestPageCurveList : public QObject
{
    Q_OBJECT

public:
    TestPageCurveList(QWidget* page, QTreeWidget* tree, TestPageDrop* panel);

    // The record on the chart, kept by the page's capture and import.
    quint64 firstKey = 0;
    quint64 sampleCount = 0;
    // No capture or import runs; check boxes act only then.
    bool idle = true;
    // Reference frequency of the derived curves' window, Hz.
    double refFrequency = 50.0;
    bool bandVisible = false;
    // Shown with the band ("Export out data") and without it ("Export out curve").
    QAction* exportDataAction = nullptr;
    QAction* exportCurveAction = nullptr;
    // Names of the curves added through addGraph.
    QStringList addedCurves;

    QCPHighSelectRange* band() const;

    // A "Data/Source" text "<name> <column 1> <curve number> <colour> <graph number>".
    virtual void addGraph(const QString& source);
    virtual void itemCheckChanged(QTreeWidgetItem* item, int column);
    void selectColor(QTreeWidgetItem* item);
    virtual void rangDis(bool on, double lower, double upper);
    virtual void reSizer();
    void toggleZoomWindow();
    // The "Zoom window" action: the band switch when there are curves, then the value table.
    void zoomWindowAction();
    void clearChart();
    void narrowKeyRange();
    void widenKeyRange();
    void narrowValueRanges();
    void widenValueRanges();
    void fitValueRanges();

    // A curve of a channel item on chart row `row`: the item's name and colour, selected in blue.
    QCPGraph* addChannelCurve(QTreeWidgetItem* item, int row);
    // A curve's name and pen, and its selection drawn blue and one pixel wide.
    static void styleCurve(QCPGraph* graph, const QString& name, const QColor& colour);

    // "ff" followed by the six hex digits of the colour's RGB value.
    static QString colourText(const QColor& colour);
    // A random bright curve colour; hues from 240 to 269 (hard to read on the dark chart) are moved
    // to the purples from 295 on.
    static QColor channelColour();
    // A colour chosen for a curve item: its text colour, field 1 of its what's-this text, and the
    // pen of the graph its field 2 names (when the chart has it).
    static void applyColour(QTreeWidgetItem* item, const QColor& colour, ChartPanel* panel);
    // Zooming the strip or the chart moves both: the strip's key axis styled as a chart axis and
    // linked both ways with chart row 0's key axis (and top axis).
    static void linkStripToChart(ChartPanel* panel);
    // A new chart row at the bottom of panel's chart with one curve of that name and colour; the
    // first five rows share 87 % of the chart pane, from the sixth on each row is 150 pixels tall.
    static QCPGraph* appendRowCurve(ChartPanel* panel, const QString& name, const QColor& colour);
    // The chart's first curve: the strip linked to the chart, both fitted to the curve, the
    // strip's value axis on the first row's.
    static void linkFirstCurve(ChartPanel* panel);
    // The strip's time range narrowed (factor > 0) or widened (< 0) by factor of its span at each
    // end; the chart's rows follow through the link. Every chart row's value range likewise.
    static void scaleKeyRange(ChartPanel* panel, double factor);
    static void scaleValueRanges(ChartPanel* panel, double factor);
    // Chart row 0's top axis as the pages show it: grey, ending in an arrow, plain tick labels.
    static void styleTopAxis(QCPAxis* top);

protected:
    // A "Data/Source" text split into its name, curve number (0 when none) and colour (black when
    // the colour field is no hex number of 32 bits).
    struct Source
    {
        QStringList parts;
        QString name;
        int number = 0;
        QColor colour;
    };
    static Source parseSource(const QString& source);
    bool hasCurveNamed(const QString& name) const;
    // A new chart row at the bottom with one curve of that name and colour; the chart's height follows.
    QCPGraph* appendCurveRow(const QString& name, const QColor& colour);
    // The first curve links the strip to the chart; the new curve is fitted and the chart scrolled to it.
    void finishAddedCurve(QCPGraph* graph);

    // Range views, as (key, value) of a curve holding points: the last point below key (the first
    // when none is); graph 0's gives the keys A and B of the band.
    static QPointF startAt(const QCPGraph* graph, double key);
    static void setCell(QTableWidget* table, int row, int column, const QString& text);
    // A curve's row of a value table: its values at the keys a and b of the time row and their
    // difference, three decimals.
    static void writeValueRow(QTableWidget* table, int row, const QCPGraph* graph, double a, double b);
    // Row 0 of a value table: a, b and b - a in ms.
    void writeTimeRow(QTableWidget* table, double a, double b) const;
    // The band's start and end labels at a and b (with their times when asked), its span between.
    void placeBandLabels(double a, double b, bool withTexts);
    // The band tables of this panel (channels 0 … 11), with a second table when given.
    BandTables bandTables(QTableWidget* second = nullptr) const;

    QWidget* m_page;
    QTreeWidget* m_tree;
    TestPageDrop* m_panel;

private:
    void addDerivedCurve(int curveNumber, int graphIndex);
};
