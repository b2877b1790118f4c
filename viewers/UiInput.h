#pragma once

#include "viewers/EnvelopeGraph.h"

#include <qcustomplot.h>

#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class DragTreeWidget;
class MyTicker;
class QAction;
class QCPAxis;
class QCPGraph;
class QCustomPlot;
class QTextCursor;
class QCPHighSelectRange;
class QCPRange;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QPainter;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeView;
class QTreeWidgetItem;
class UiInputDrop;

// The plain CSV curve viewer: the file's columns in a data-source tree beside the plot canvas;
// a column dragged onto the canvas becomes a curve of its own row. The tool bar zooms and fits,
// opens the zoom window with its read-out, steps back through rectangle zooms, switches
// annotation mode, exports pictures, the shown table and the zoom window's rows, and prints the
// report. The file list of the side panel opens or appends further files.
class UiInput : public QWidget
{
    Q_OBJECT

public:
    explicit UiInput(QWidget* parent = nullptr);
    ~UiInput() override;

    // Reads a file into the row store (newFile) or appends it; false when it cannot be opened or
    // the user declined the large-file question.
    virtual bool loadCsvFile(const QString& path, bool newFile);

    // The curves removed (the zoom window closed first); with the marks on the strip too.
    void clearCurves();
    void clearMarksAndCurves();
    void fitValueRange(const QCPRange& range, QCPGraph* graph);
    // "XY-adaptive" (also by the name fitValuesInWindow).
    void fitValueAxesToKeyRange();
    void fitValuesInWindow();
    void rescaleAllCurves();
    void narrowKeyRange();
    void widenKeyRange();
    void setPlotBackground(const QColor& colour);
    // The curves drawn on white, saved as a picture file or put on the clipboard, and the dark
    // look restored; lightPicture() hands the picture back instead.
    void takeLightPicture(bool toFile);
    QPixmap lightPicture();
    void exportCurveImage(bool checkTab);
    void toggleZoomWindow();
    // The zoom window toggled when the chart has curves (the "Zoom window" tool's check).
    void toggleZoomWindowIfPlotted();
    void showCursorReadout(bool show, double leftKey, double rightKey);
    void exportTable();
    // "Export out data" (also by the name exportZoomWindowCsv).
    void exportRangeData();
    void exportZoomWindowCsv();
    // The report's marks and band tables (also by the name reportHtml).
    QString buildReportHtml() const;
    QString reportHtml() const;
    // The header line of a file as text: UTF-8, or GBK when it is not valid UTF-8.
    static QString decodeHeaderLine(const QByteArray& bytes);
    // The "PDF" and "Print" commands of the report menu.
    void exportReportPdf();
    void showReportPreview();
    void zoomBack();
    void setZoomSelect(bool on);
    // The last `rows` rows of the store added to every curve, and the x range set to them.
    void appendGraphRows(int rows);
    // A table's rows removed in blocks behind the release's progress dialog, then the table deleted.
    void releaseTable(QTableWidget* table);

    DragTreeWidget* dataSourceTree = nullptr;
    UiInputDrop* canvas = nullptr;
    QPushButton* callWaveButton = nullptr;
    QAction* callWaveAction = nullptr;
    QStringList plottedColumns;
    QFileSystemModel* fileModel = nullptr;
    QTreeView* fileView = nullptr;
    QTextEdit* reportEditor = nullptr;
    struct ZoomStep
    {
        QCPRange keyRange;   // the strip's x range
        QCPRange valueRange; // the chart's row-0 value range
    };
    QList<ZoomStep> zoomHistory;
    int zoomLevel = 0;
    double fitLower = -1.2;
    double fitUpper = 1.2;
    QAction* exportDataAction = nullptr;
    QPushButton* exportCurveButton = nullptr;
    QAction* exportCurveAction = nullptr;
    QPushButton* reportButton = nullptr;
    QAction* pdfAction = nullptr;
    QAction* printAction = nullptr;
    bool zoomWindowOn = false;
    QCPHighSelectRange* selectBand = nullptr;
    int pageCount = 1;
    QWidget* browserPane = nullptr;
    QSharedPointer<MyTicker> tickerA;
    QSharedPointer<MyTicker> tickerB;
    QToolBar* toolBar = nullptr;
    QToolButton* fullScreenButton = nullptr;
    QToolButton* zoomSelectButton = nullptr;
    QToolButton* zoomBackButton = nullptr;
    QToolButton* annotationButton = nullptr;
    QLabel* hintLabel = nullptr;
    QAction* zoomWindowAction = nullptr;
    QLabel* bannerLabel = nullptr;

public slots:
    void addGraph(QString text);
    void reSizer(QString text);
    void selectColor(QTreeWidgetItem* item, int column);
    void treeMenuRequest(QPoint pos);
    void treeViewDclick(QModelIndex index);
    void printPreview(QPrinter* printer);
    void drawHeader(QPainter* painter, const QRectF& pageRect, double height, int page);
    void drawFooter(QPainter* painter, const QRectF& pageRect, double height, int page);
    void hideSelect();
    void onRangeChanged(const QCPRange& range);

protected:
    // A viewer built around its own kind of canvas (made without parent; the window takes it).
    UiInput(QWidget* parent, UiInputDrop* ownCanvas);

    // The time at one edge of the zoom window: the cell and label texts and the time in ms.
    struct EdgeTime
    {
        bool found = false;
        double ms = 0;
        QString cell;
        QString label;
    };
    virtual EdgeTime edgeTime(double key) const;
    // After the read-out's time row was filled (from the band's refresh when fromBand, else from
    // building the read-out): the band's labels placed; the plain viewer leaves them where they are.
    virtual void placeBandLabels(bool leftFound, bool rightFound, bool fromBand);
    // The two time tickers (bottom, top) stepping by whole rows, on the comparison plot and the strip.
    void installTickers(const QSharedPointer<MyTicker>& bottom, const QSharedPointer<MyTicker>& top);
    // The curve of a table column, its points as made by curveRows, on a chart row's axes.
    virtual QCPGraph* makeCurve(QCPAxis* keyAxis, QCPAxis* valueAxis, EnvelopeGraph::Rows rows);
    // How a curve draws a row without its column's field.
    virtual EnvelopeGraph::Missing missingRows() const;
    // The print preview's title.
    virtual QString previewTitle() const;
    // A plot's picture of the given size at the report's cursor.
    virtual void insertPlotPicture(QTextCursor& cursor, QCustomPlot* plot, int width, int height);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The file's top item in the source tree, and on open the table's columns and one child per
    // data column; the item is added to the tree.
    QTreeWidgetItem* addSourceItems(const QString& path, const QStringList& header, bool newFile);
    // Above this many rows the user is asked before a load goes on.
    virtual qint64 askAbove() const;
    // The rows let go when the window closes (a large store in steps behind a progress dialog).
    virtual void releaseRows();

private:
    void buildToolBar();
    void buildSidePanel();
    void setLightTheme(bool light);
    void setAnnotation(bool on);
    void setFullScreen(bool on);
    void recordZoomStep();
    void openFromList(const QString& path);
    void appendFiles(const QStringList& paths);
    // A column's curve points: those of a long column made on another thread while the window
    // runs its events (but the user's input); false when the window went meanwhile.
    bool curveRows(int column, EnvelopeGraph::Rows* rows);
    void fillTimeRow(double leftKey, double rightKey, bool widthRule);
    void fillCurveRows(double leftKey, double rightKey);
    QString rowTime(int row) const;
    int edgeRow(double key) const;
    bool m_coupled = false;
    // While the window runs events in the middle of its work (a load, the file list's open and
    // append, a long curve's points), a close asked for is held back: a load stops at its next
    // pause, and the window closes when the outermost work is done.
    class BusyScope;
    void endBusy();
    int m_busy = 0;
    bool m_loading = false;
    bool m_closeAsked = false;
};
