#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class CustomBars;
class DragTreeWidget;
class QAction;
class QCheckBox;
class QCPAxisRect;
class QCPAxisTickerText;
class QCPBarsGroup;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolBar;
class QTreeWidgetItem;
class UiInputDropHarm;

// The harmonic CSV viewer: a table of rows in which every measured quantity (a source) has one
// column per harmonic order. Sources dragged from the tree onto the plot become bar graphs over
// orders 2 to N of the current row; the toolbar steps through the rows, stacks further axis rects,
// zooms, and exports the table as CSV and the plot as PNG. The instrument page's data view fills
// a viewer with recalled rows itself.
class UiInputHarm : public QWidget
{
    Q_OBJECT

public:
    explicit UiInputHarm(QWidget* parent = nullptr);
    ~UiInputHarm() override;

    // Reads a harmonic CSV file into a fresh viewer; false when the file cannot be opened.
    bool loadHarmonicCsv(const QString& path);
    // 0 first, 1 previous, 2 next, 3 last, 7 the row in the spin box, anything else re-shows.
    void gotoRow(int mode);

    void clearCurves();
    void exportCsv();
    void narrowKeyRange();
    void widenKeyRange();
    void narrowValueRanges();
    void widenValueRanges();
    void fitAllAxes();
    void exportPlotPng();
    QCPAxisRect* addAxisRect();
    void moveSelectedUp();
    void moveSelectedDown();

    DragTreeWidget* sourceTree = nullptr;
    UiInputDropHarm* plotPanel = nullptr;
    QPushButton* callHarmonicButton = nullptr;
    QAction* callHarmonicAction = nullptr;
    QStringList sourceNames;
    QStringList orderColumns;
    // Per source k: the table column of each order its header names. A source without an entry
    // here (filled from outside) reads order n from its base column + n.
    QList<QMap<int, int>> sourceOrderColumns;
    QCPBarsGroup* barsGroup = nullptr;
    int upTargetRect = 0;
    QAction* exportImageAction = nullptr;
    QList<double> tickPositions;
    QStringList tickLabels;
    QStringList curveBaseColumns;
    // Per bar graph: the index of its source.
    QList<int> curveSources;
    QList<CustomBars*> barGraphs;
    int currentRow = 0;
    QSpinBox* rowSpin = nullptr;
    bool cascade = false;
    QCheckBox* displayValue = nullptr;
    QRadioButton* groupButton = nullptr;
    QRadioButton* cascadeButton = nullptr;

public slots:
    void addGraph(QString text, int rectIndex);
    void selectColor(QTreeWidgetItem* item, int column);
    void contextMenuRequest(QPoint pos);
    void selectionChangedByUser();
    void showValue();
    void ItemCheckChanged(QTreeWidgetItem* item, int column);

private:
    void buildToolBar(QToolBar* bar);
    // A text ticker with the collected order ticks.
    QSharedPointer<QCPAxisTickerText> orderTicker() const;
    // The table column that order of bar graph n reads; -1 when the source names no such order.
    int columnOf(int graph, int order) const;
    void linkBottomAxes();
    void moveGraphInto(CustomBars* graph, QCPAxisRect* rect);
    int maxOrder() const;
};
