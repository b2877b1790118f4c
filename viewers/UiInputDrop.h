#pragma once

#include "ui/test/shared/panel/ChartPanel.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>

class DataStorage;
class QAbstractItemModel;
class QCPItemLine;
class QCPItemText;
class XyTraceLine;
class XyTracer;

// The plot canvas of the plain CSV viewer: the stacked chart of the file's columns over the time
// strip, the data table that shows one page of stored rows, and the comparison plot. It handles
// the pointer: the cursor with one tracer per curve and the row's time on the strip, marks fixed
// by double clicks in annotation mode (also at both edges of the band), their clearing, the copy
// of curves into the comparison plot with its T0, T1, T2 marks (their times taken from the rows'
// own time stamps), deleting curves and giving every curve a row of its own.
class UiInputDrop : public ChartPanel
{
    Q_OBJECT

public:
    explicit UiInputDrop(QWidget* parent = nullptr);
    ~UiInputDrop() override;

    QCustomPlot* plotM = nullptr;
    QPushButton* Cls = nullptr;
    QPushButton* Reset = nullptr;
    QPushButton* yAdaptiveButton = nullptr;
    DataStorage* storage = nullptr;

    int annotationMode = 0;
    bool axisPicked = false;
    bool trackersVisible = true;
    double pointerY = 20;
    int firstShownRow = 0;
    QRect lastSelectionRect;

    QPointer<QCPItemText> cursorLabel;
    QPointer<QCPItemLine> cursorLine;
    XyTracer* valueTracer = nullptr;
    XyTraceLine* liveTraceLine = nullptr;
    QList<XyTracer*> liveTracers;
    // One entry per fixed mark: its connecting line on the strip and what it took over.
    QList<QPair<QCPItemLine*, XyTraceLine*>> markLines;
    QList<QPair<QCPItemLine*, QList<XyTracer*>>> markTracers;
    struct WindowAnnotation
    {
        QCPItemLine* bracketLine = nullptr;
        QCPItemText* bracketText = nullptr;
        QString leftLetter;
        QString rightLetter;
        QList<XyTracer*> leftTracers;
        QList<XyTracer*> rightTracers;
    };
    QList<WindowAnnotation> windowAnnotations;
    QCPAbstractItem* selectedItem = nullptr;

    void setTrackersVisible(bool on);
    void clearMarks();
    // The marks cleared when there are any: the chart has curves and the strip items.
    void clearMarksIfAny();
    // Every item of the strip shown or hidden while the chart has curves.
    void setStripItemsVisible(bool on);
    void addFixedMark(double key);
    // The data table showing the page of stored rows that starts at row; moved by a number of rows.
    void showPageAt(int row);
    void movePage(int rows);
    int pageRows() const;
    // The annotation button's new state (the window rewrites its button and hint).
    void setAnnotationMode(bool on);
    // The time of a row's first field in ms (0 when it reads as none).
    double rowMsecs(int row) const;

    // The rows behind the curves, in the row store: how many, a row's first field (null beyond
    // the rows), and the table brought to a row. The plain canvas shows one page at a time.
    int rowCount() const;
    QString rowText(int row) const;
    virtual void showRow(int row);
    // The data table: the columns of a file opened (its "Order" column hidden), the rows shown
    // after a load, and everything in it cleared.
    virtual void setTableColumns(const QStringList& header, bool orderColumn);
    virtual void showLoadedRows(bool newFile);
    virtual void clearTable();
    // The data table as it is shown (what "Export" writes).
    virtual QAbstractItemModel* shownTable() const;

    // A labelled light grey line on the strip at key, the text's blanks turned into line breaks
    // (date over time); the line goes with its label, and clearing the marks removes both.
    void addMark(double key, const QString& text);

    // The same operations under the names the plain and the interpolating canvas also go by:
    // the tracker switch, a fixed mark, and the T0, T1, T2 marks of the comparison plot made and
    // placed (placed only while the comparison plot has curves).
    void setTracking(bool on);
    void fixMarkAt(double key);
    void createCompareMarks(QCustomPlot* plot);
    void updateCompareMarks(QCustomPlot* plot, double t0, double t1, double t2);

signals:
    void hideSelect();

public slots:
    void selectionChangedByUser() override;
    void selectionChangedByUserQh();
    void addCompare();
    void addCompareR();
    void deleteGraph();
    void myMoveEvent(QMouseEvent* event) override;
    void myMoveEventM(QMouseEvent* event);
    void mydbClicked(QMouseEvent* event, QCustomPlot* plot) override;
    void mousePressItem(QCPAbstractItem* item, QMouseEvent* event) override;
    void deleteItem(QCPAbstractItem* item, QMouseEvent* event);
    void clsitem() override;
    void on_btnReallocate_clicked();
    void clearComparePlot();

protected:
    // The cursor's row and its time text on the strip at key.
    virtual int cursorRow(double key) const;
    virtual QString cursorText(double key) const;

    // A label on the strip at key (its bottom edge), and a mark's light grey line from a label's
    // top to the strip's upper value bound; the line goes with its label.
    QCPItemText* addStripLabel(double key, const QString& text, const QColor& colour, int pointSize = 9);
    QCPItemLine* addMarkLine(QCPItemText* label, double key);

    QCustomPlot* comparisonPlot() const override { return plotM; }
    void addToComparisonArea(bool rightAxis) override;
    void showReadout(double key) override;
    void onCursorCheckChanged(int state) override;

private:
    void buildWidgets();
    void connectPlots();
    void onWheelM(QWheelEvent* event);
    void onYAdaptive();
    void onClsClicked();
    void onResetClicked();
    QString rowTimeText(double key, bool nearest) const;
    XyTraceLine* ensureLiveTraceLine();
    void placeCursorTracers(double key);
    void ensureStripSignals();
    bool m_stripSignals = false;
    QList<XyTracer*> m_compareTracers;
};
