/*
 * Joins a plot canvas, a toolbar and a side panel of sources and files into one widget that draws
 * table columns as stacked curves. A dropped source reaches addGraph as one text, becomes a graph
 * in a new chart row, and its column is remembered so that appendGraphRows can extend it. A
 * separate axis strip and the first row's key axis keep each other's range in step, so the key
 * zoom steps only move the strip. Pictures are taken by switching to a light look, grabbing the
 * widget and switching back.
 */
#include "viewers/UiInput.h"

#include "editors/shared/LightThemeIcon.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/PlotPicture.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "viewers/EnvelopeGraph.h"
#include "viewers/MyTicker.h"
#include "viewers/ReleaseInBlocks.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/DataStorage.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateTime>
#include <QDebug>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const char* const kMenuStyle =
    "QPushButton::menu-indicator {subcontrol-position: right center;subcontrol-origin: padding;right: 6;} ";
// The dark background used again after a white picture. The style sheet in setLightTheme repeats
// the same three numbers, so both have to change together.
const QColor kDark(48, 47, 47);


QToolButton* patternButton(QToolBar* bar, const QIcon& icon, const QString& tip, int width, const char* style)
{
    auto* button = new QToolButton(bar);
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setFixedSize(width, 50);
    button->setStyleSheet(QString::fromLatin1(style));
    bar->addWidget(button);
    return button;
}

// A maximum of 0 means no upper limit: blank(bar, 50, 150) stays between 50 and 150 pixels, while
// blank(bar, 0, 0) may take all the width left over and so keeps the items before it to the left.
QWidget* blank(QToolBar* bar, int minimum, int maximum)
{
    auto* spacer = new QWidget(bar);
    spacer->setObjectName("Blank");
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    spacer->setMinimumWidth(minimum);
    if (maximum > 0)
        spacer->setMaximumWidth(maximum);
    bar->addWidget(spacer);
    return spacer;
}
} // namespace

// The canvas is made without a parent because this is not yet a constructed widget while the
// arguments are evaluated; the other constructor adopts it.
UiInput::UiInput(QWidget* parent)
    : UiInput(parent, new UiInputDrop(nullptr))
{
}

// Takes ownership of ownCanvas by making it a child. The order matters: the canvas has to be set
// before the tickers, the toolbar and the panel are built, and each build method creates the
// member that the layout call after it adds.
UiInput::UiInput(QWidget* parent, UiInputDrop* ownCanvas)
    : QWidget(parent)
{
    canvas = ownCanvas;
    canvas->setParent(this);
    selectBand = canvas->plotQh->selectRange();
    reportEditor = new QTextEdit;
    installTickers(QSharedPointer<MyTicker>::create(canvas->tablegrid, canvas->storage, 0),
                   QSharedPointer<MyTicker>::create(canvas->tablegrid, canvas->storage, 1));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildToolBar();
    layout->addWidget(toolBar);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName("splitter");
    split->addWidget(canvas);
    buildSidePanel();
    split->addWidget(browserPane);
    // Only the proportion counts, since the splitter scales the numbers to the real width: 99000
    // to 20000 gives the canvas about 83 percent.
    split->setSizes({99000, 20000});
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);

    connect(canvas, &UiInputDrop::seleGraph, this, &UiInput::addGraph);
    connect(canvas, &UiInputDrop::hideSelect, this, &UiInput::hideSelect);
    connect(selectBand, &QCPHighSelectRange::reSizer, this, &UiInput::reSizer);
    connect(dataSourceTree, &QTreeWidget::itemDoubleClicked, this, &UiInput::selectColor);
    connect(canvas->widget_axis->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &UiInput::onRangeChanged);
    canvas->Reset->setText(tr("Y-Reset"));
}

// Both tickers use a base step of 1 and may only grow it by whole multiples, so ticks fall on
// whole keys however far the axis is zoomed in. The bottom ticker is shared by plotM and the
// strip; the top one is only stored here and reaches an axis in addGraph.
void UiInput::installTickers(const QSharedPointer<MyTicker>& bottom, const QSharedPointer<MyTicker>& top)
{
    tickerA = bottom;
    tickerB = top;
    for (const QSharedPointer<MyTicker>& ticker : {tickerA, tickerB}) {
        ticker->setTickStep(1);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
        ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    }
    canvas->plotM->xAxis->setTicker(tickerA);
    canvas->widget_axis->xAxis->setTicker(tickerA);
}

UiInput::~UiInput()
{
    // The editor was created without a parent and the constructor puts it in no layout, so no
    // widget would delete it.
    delete reportEditor;
}

void UiInput::buildToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bannerLabel = new QLabel(tr("Waveform"), toolBar);
    toolBar->addWidget(bannerLabel);
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Clear curve"), this, &UiInput::clearMarksAndCurves);
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"), this, &UiInput::exportTable);
    toolBar->addSeparator();
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-in-x")), QString(), this, &UiInput::narrowKeyRange)->setToolTip(tr("X-zoom in"));
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-out-x")), QString(), this, &UiInput::widenKeyRange)->setToolTip(tr("X-zoom out"));
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-out-y")), QString(), this, [this] {
        canvas->plotQh->setFixedHeight(int(canvas->plotQh->height() * 1.1));
        rescaleAllCurves();
    })->setToolTip(tr("Y-zoom out"));
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-in-y")), QString(), this, [this] {
        canvas->plotQh->setFixedHeight(int(canvas->plotQh->height() * 0.9));
        rescaleAllCurves();
    })->setToolTip(tr("Y-zoom in"));
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-fit-height")), QString(), this, &UiInput::rescaleAllCurves)->setToolTip(tr("Y-adaptive"));
    toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-fit-best")), QString(), this, &UiInput::fitValueAxesToKeyRange)->setToolTip(tr("XY-adaptive"));
    zoomWindowAction = toolBar->addAction(QIcon::fromTheme(QStringLiteral("zoom-select-x")), QString(), this, [this] {
        toggleZoomWindowIfPlotted();
        reSizer(QString());
    });
    zoomWindowAction->setToolTip(tr("Zoom window"));
    exportDataAction = toolBar->addAction(QIcon::fromTheme(QStringLiteral("document-export")), QString(), this, &UiInput::exportRangeData);
    exportDataAction->setToolTip(tr("Export out data"));
    // Hidden from the start; hideSelect and clearCurves hide it again when the selection or the
    // curves go.
    exportDataAction->setVisible(false);

    exportCurveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("image-x-generic")), tr("Export out curve"), toolBar);
    exportCurveButton->setToolTip(tr("Export out curve"));
    exportCurveButton->setStyleSheet(kMenuStyle);
    auto* more = new QMenu(tr("More"), exportCurveButton);
    more->addAction(tr("Export out curve"), this, [this] { exportCurveImage(true); });
    more->addSeparator();
    more->addAction(tr("Black and white"), this, [this] { takeLightPicture(true); })->setToolTip(" Ctrl+C (Copy To Clipboard)");
    more->addSeparator();
    more->addAction(tr("Black background"), this, [this] { setPlotBackground(kDark); });
    more->addSeparator();
    more->addAction(tr("Select background"), this, [this] {
        const QColor colour = QColorDialog::getColor(Qt::green, this, tr("Please select the curve color"),
                                                     QColorDialog::ShowAlphaChannel);
        // A cancelled dialog returns an invalid colour, which leaves the background alone.
        if (colour.isValid())
            setPlotBackground(colour);
    });
    exportCurveButton->setMenu(more);
    // The action is kept as well as the button, because a widget placed in a toolbar is shown and
    // hidden through its action.
    exportCurveAction = toolBar->addWidget(exportCurveButton);

    reportButton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-export")), tr("report"), toolBar);
    reportButton->setStyleSheet(kMenuStyle);
    auto* reportMenu = new QMenu(tr("More"), reportButton);
    pdfAction = reportMenu->addAction(tr("PDF"), this, &UiInput::exportReportPdf);
    printAction = reportMenu->addAction(tr("Print"), this, &UiInput::showReportPreview);
    reportButton->setMenu(reportMenu);
    toolBar->addWidget(reportButton);

    callWaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("media-playback-start")), tr("CallWave"), toolBar);
    callWaveAction = toolBar->addWidget(callWaveButton);
    blank(toolBar, 50, 150);
    auto* pattern = new QLabel(tr("Pattern:"), toolBar);
    pattern->setStyleSheet("border: 1px;");
    toolBar->addWidget(pattern);
    // The light buttons draw the light theme's dark glyphs; the dark theme's light ones would not show.
    fullScreenButton = patternButton(toolBar, LightThemeIcon::named(QStringLiteral("view-fullscreen")), tr("Full Screen"), 30,
                                     "border-radius: 5px;background-color:#9999cc;color:#000000");
    fullScreenButton->setCheckable(true);
    // clicked carries the new checked state into setFullScreen. Calling setChecked from code does
    // not emit clicked, so it would move the button without changing the view.
    connect(fullScreenButton, &QToolButton::clicked, this, &UiInput::setFullScreen);
    zoomSelectButton = patternButton(toolBar, LightThemeIcon::named(QStringLiteral("zoom-fit-selection")), tr("Select and zoom in with left button"), 30,
                                     "border-radius: 5px;background-color:#99cccc;color:#000000");
    zoomSelectButton->setCheckable(true);
    connect(zoomSelectButton, &QToolButton::clicked, this, &UiInput::setZoomSelect);
    zoomBackButton = patternButton(toolBar, LightThemeIcon::named(QStringLiteral("zoom-previous")), tr("Cancel the previous level of zooming"), 30,
                                   "border-radius: 5px;background-color:#99cccc;color:#000000");
    connect(zoomBackButton, &QToolButton::clicked, this, &UiInput::zoomBack);
    annotationButton = patternButton(toolBar, QIcon::fromTheme(QStringLiteral("insert-text")), tr("Enter annotation mode"), 130,
                                     "border-radius: 5px;background-color:#663399;color:#ffffff");
    annotationButton->setText(tr("Enter annotation mode"));
    annotationButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Wide enough for its icon and its longer text.
    annotationButton->setFixedWidth(qMax(130, annotationButton->sizeHint().width()));
    annotationButton->setCheckable(true);
    connect(annotationButton, &QToolButton::clicked, this, &UiInput::setAnnotation);
    hintLabel = new QLabel(tr("double-clicking on the left title will delete the selected curve."), toolBar);
    hintLabel->setStyleSheet("color:#cccccc");
    toolBar->addWidget(hintLabel);
    blank(toolBar, 0, 0);
}

void UiInput::buildSidePanel()
{
    browserPane = new QWidget(this);
    browserPane->setObjectName("layoutWidget");
    auto* layout = new QVBoxLayout(browserPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    dataSourceTree = new DragTreeWidget(browserPane);
    dataSourceTree->setHeaderLabel(tr("Drag and drop or double-click"));
    dataSourceTree->setMinimumWidth(260);
    dataSourceTree->setDragEnabled(false);
    dataSourceTree->setAcceptDrops(false);
    layout->addWidget(dataSourceTree);
    auto* label = new QLabel(tr("Local document(multiple)"), browserPane);
    label->setStyleSheet("color:#00ccff;  font-size: 12px;  font-weight:bold;");
    layout->addWidget(label);
    fileModel = new QFileSystemModel(this);
    // AllDirs exempts directories from the name filter, so folders stay open to browsing while
    // only CSV files are listed. With name filter disables off, other files are hidden rather than
    // greyed.
    fileModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    fileModel->setNameFilters({QStringLiteral("*.csv")});
    fileModel->setNameFilterDisables(false);
    fileModel->setRootPath(QDir::homePath());
    fileView = new QTreeView(browserPane);
    fileView->setObjectName("fileView");
    fileView->setModel(fileModel);
    fileView->setRootIndex(fileModel->index(QDir::currentPath()));
    // Columns 1 and 2 of a file system model are size and type, which leaves the name and the
    // date.
    fileView->setColumnHidden(1, true);
    fileView->setColumnHidden(2, true);
    fileView->setColumnWidth(0, 260);
    // The date column as wide as its title and its dates, so neither is cut; the names take the rest.
    fileView->header()->setStretchLastSection(false);
    fileView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    fileView->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    fileView->setIconSize(QSize(24, 24));
    fileView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileView->setMinimumWidth(260);
    fileView->resize(260, 300);
    fileView->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(fileView);
    connect(fileView, &QWidget::customContextMenuRequested, this, &UiInput::treeMenuRequest);
    connect(fileView, &QAbstractItemView::doubleClicked, this, &UiInput::treeViewDclick);
    // Keeps folders out of the multiple selection. The connection has to come after setModel,
    // which gives the view a new selection model. Deselecting emits the signal again, but then
    // with nothing newly selected, so the nested call ends at once. Testing column 0 handles each
    // row once.
    connect(fileView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                for (const QModelIndex& index : selected.indexes())
                    if (index.column() == 0 && fileModel->isDir(index))
                        fileView->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            });
}

// Draws one source item as a new row at the bottom of the chart. The text is split at blanks:
// "Motor speed x 3 ffff0000" gives five parts, the first two are joined again, and the result is
// name "Motor speed", column 3 and the colour red. Missing parts read as empty, and a column that
// is no number becomes 0.
void UiInput::addGraph(QString text)
{
    QStringList parts = text.split(QLatin1Char(' '));
    // The last two parts are the item's what's-this (column, colour) and the one before them its
    // second column: whatever precedes those is the name, blanks and all.
    if (parts.size() > 4)
        parts = QStringList{parts.mid(0, parts.size() - 3).join(QLatin1Char(' '))} + parts.mid(parts.size() - 3);
    const QString name = parts.value(0);
    bool ok = false;
    int column = parts.value(2).toInt(&ok);
    if (!ok)
        column = 0;
    // The mask drops the two leading alpha digits that selectColor writes, so curves are drawn
    // opaque: ffff0000 becomes ff0000.
    const QColor colour = QColor::fromRgb(QRgb(parts.value(3).toUInt(nullptr, 16) & 0xffffff));
    EnvelopeGraph::Rows rows;
    // Leaves before anything is inserted, so a column that yields no rows adds neither a chart row
    // nor an entry in plottedColumns.
    if (!curveRows(column, &rows))
        return;
    QCPHighChart* chart = canvas->plotQh;
    QCustomPlot* plot = chart->plot();
    const int row = chart->rowCount();
    chart->insertRow(row, false);
    QCPAxisRect* rect = plot->axisRect(row);
    QCPGraph* graph = makeCurve(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atRight), std::move(rows));
    rect->axis(QCPAxis::atRight)->setNumberFormat(QStringLiteral("f"));
    rect->axis(QCPAxis::atRight)->setNumberPrecision(3);
    // Entry k belongs to graph k of the plot, and appendGraphRows relies on that. Each graph added
    // here must therefore add exactly one entry, in the same order.
    plottedColumns << parts.value(2);
    QPen selected = graph->selectionDecorator()->pen();
    selected.setWidth(1);
    selected.setColor(Qt::blue);
    graph->selectionDecorator()->setPen(selected);
    graph->setPen(QPen(colour));
    graph->setName(name);
    if (QCPLegend* legend = rect->insetLayout()->elementCount() > 0
            ? qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0)) : nullptr)
        graph->addToLegend(legend);
    chart->title()->refresh();
    // Up to five rows share 90 percent of the visible height. From six on each row gets 150
    // pixels, so six rows make 900 and the chart can outgrow its area and scroll.
    if (chart->rowCount() < 6)
        chart->setFixedHeight(int(0.9 * canvas->layoutWidget1->height()));
    else
        chart->setFixedHeight(150 * chart->rowCount());

    if (plot->graphCount() == 1) {
        QCPAxis* strip = canvas->widget_axis->xAxis;
        chart->styleAxis(strip);
        // The strip outlives the rows, so it is connected only once; a second connection after
        // clearing and plotting again would run the handler twice. The handler looks up the first
        // row on each call and holds no pointer to an axis that may be gone.
        if (!m_coupled) {
            m_coupled = true;
            connect(strip, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this](const QCPRange& range) {
                QCustomPlot* p = canvas->plotQh->plot();
                if (p->axisRectCount() == 0)
                    return;
                QCPAxis* bottom = p->axisRect(0)->axis(QCPAxis::atBottom);
                if (bottom->range() != range)
                    bottom->setRange(range);
                p->axisRect(0)->axis(QCPAxis::atTop)->setRange(bottom->range());
                p->replot(QCustomPlot::rpQueuedReplot);
            });
        }
        QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
        // The other direction, connected for each new first row because the connection ends with
        // its axis. Both handlers compare the ranges before setting them, which stops the two axes
        // from answering each other endlessly.
        connect(bottom, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this](const QCPRange& range) {
            QCPAxis* s = canvas->widget_axis->xAxis;
            if (s->range() != range) {
                s->setRange(range);
                canvas->widget_axis->replot(QCustomPlot::rpQueuedReplot);
            }
        });
        graph->rescaleAxes();
        // Set outright as well, since rangeChanged is not emitted when the rescale leaves the
        // range as it was, and the strip would then miss it.
        strip->setRange(bottom->range());
        canvas->widget_axis->axisRect()->axis(QCPAxis::atRight)->setRange(rect->axis(QCPAxis::atRight)->range());
    }
    QCPAxis* top = plot->axisRect(0)->axis(QCPAxis::atTop);
    TestPanelStyle::showGreyAxis(top);
    top->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    plot->axisRect(0)->axis(QCPAxis::atBottom)->setTicker(tickerA);
    top->setTicker(tickerB);
    // Each row takes the ticker that is on the strip at this moment, so the marks of all rows line
    // up with the labels there.
    for (QCPAxisRect* r : plot->axisRects())
        r->axis(QCPAxis::atBottom)->setTicker(canvas->widget_axis->xAxis->ticker());
    // A later curve adopts the key range already on view and does not reset the user's zoom. The
    // first one was given its range by rescaleAxes above.
    if (row > 0)
        rect->axis(QCPAxis::atBottom)->setRange(plot->axisRect(0)->axis(QCPAxis::atBottom)->range());
    fitValueRange(plot->axisRect(0)->axis(QCPAxis::atBottom)->range(), graph);
    graph->valueAxis()->setRange(fitLower, fitUpper);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The graph registers itself with the plot that owns keyAxis, and that plot deletes it; callers
// must not.
QCPGraph* UiInput::makeCurve(QCPAxis* keyAxis, QCPAxis* valueAxis, EnvelopeGraph::Rows rows)
{
    auto* graph = new EnvelopeGraph(keyAxis, valueAxis);
    graph->setRows(std::move(rows));
    return graph;
}

// Leaves its result in fitLower and fitUpper, so a caller has to apply them before the next call
// overwrites them. Values from 2 to 12 have a spread of 10 and give 1 to 13, a tenth of the spread
// on either side.
void UiInput::fitValueRange(const QCPRange& range, QCPGraph* graph)
{
    if (!graph || graph->dataCount() == 0)
        return;
    auto data = graph->data();
    // false asks for points strictly within the range. By default the search also takes the
    // neighbour beyond each end, and a value out of sight would then stretch the axis.
    auto it = data->findBegin(range.lower, false);
    const auto end = data->findEnd(range.upper, false);
    if (it == end) {
        fitLower = -1.2;
        fitUpper = 1.2;
        return;
    }
    double lo = it->value;
    double hi = it->value;
    for (; it != end; ++it) {
        lo = std::min(lo, it->value);
        hi = std::max(hi, it->value);
    }
    // Without a spread there is nothing to take a margin from, so a flat stretch gets the same
    // -1.2 to 1.2 as an empty one.
    if (lo < hi) {
        const double spread = hi - lo;
        fitLower = lo - 0.1 * spread;
        fitUpper = hi + 0.1 * spread;
    } else {
        fitLower = -1.2;
        fitUpper = 1.2;
    }
}

// Shows everything: each value axis is fitted to all the data of its curve, not just to the keys
// in view, and the first row's key axis to the joined key range of its visible curves. Curves over
// 0 to 100 and 50 to 200 give 0 to 200.
void UiInput::rescaleAllCurves()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->rescaleValueAxis(false, false);
    bool found = false;
    QCPRange keys;
    for (int i = 0; i < canvas->plotQh->graphCount(0); ++i) {
        QCPGraph* graph = canvas->plotQh->graph(0, i);
        if (!graph->visible())
            continue;
        bool ok = false;
        const QCPRange r = graph->getKeyRange(ok);
        // A graph without data has no key range; counting it would pull the joined range towards a
        // meaningless value.
        if (!ok)
            continue;
        keys = found ? QCPRange(std::min(keys.lower, r.lower), std::max(keys.upper, r.upper)) : r;
        found = true;
    }
    // Setting this axis also moves the strip, through the handler connected in addGraph. If no
    // visible curve had data, the keys stay where they are.
    if (found)
        plot->axisRect(0)->axis(QCPAxis::atBottom)->setRange(keys);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The counterpart of rescaleAllCurves: the key range stays as it is and only the value axes move,
// each fitted to the points currently in view.
void UiInput::fitValueAxesToKeyRange()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    if (plot->graphCount() == 0 || plot->graph(0)->dataCount() == 0)
        return;
    const QCPRange range = plot->axisRect(0)->axis(QCPAxis::atBottom)->range();
    for (int i = 0; i < plot->graphCount(); ++i) {
        fitValueRange(range, plot->graph(i));
        plot->graph(i)->valueAxis()->setRange(fitLower, fitUpper);
    }
    plot->replot();
}

// Cuts a tenth of the width from each end, so 0 to 100 becomes 10 to 90. Only the strip is set
// here; its rangeChanged handler carries the range to the first row.
void UiInput::narrowKeyRange()
{
    QCPAxis* axis = canvas->widget_axis->xAxis;
    const QCPRange r = axis->range();
    const double d = 0.1 * r.size();
    axis->setRange(r.lower + d, r.upper - d);
    canvas->widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

// Adds a tenth of the current width at each end. It does not exactly undo narrowKeyRange, because
// the tenth is taken from the narrower range: 10 to 90 widens to 2 to 98, not back to 0 to 100.
void UiInput::widenKeyRange()
{
    QCPAxis* axis = canvas->widget_axis->xAxis;
    const QCPRange r = axis->range();
    const double d = 0.1 * r.size();
    axis->setRange(r.lower - d, r.upper + d);
    canvas->widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void UiInput::clearCurves()
{
    if (canvas->plotQh->plot()->graphCount() == 0)
        return;
    // The zoom window is closed while the rows it lies over still exist.
    if (canvas->plotQh->isSelectRangeVisible())
        toggleZoomWindow();
    canvas->plotQh->removeAllRows();
    exportDataAction->setVisible(false);
    // Has to be emptied together with the graphs, or the next curve would be paired with an old
    // column in appendGraphRows.
    plottedColumns.clear();
}

void UiInput::clearMarksAndCurves()
{
    // Marks are cleared first and on their own, since clearCurves returns early when no curve is
    // plotted.
    canvas->clearMarksIfAny();
    clearCurves();
}

void UiInput::fitValuesInWindow()
{
    fitValueAxesToKeyRange();
}

void UiInput::hideSelect()
{
    exportDataAction->setVisible(false);
}

// Changes the colour stored with a source item, which addGraph reads when the item is plotted
// next; curves already drawn are not touched. An item with an empty what's-this carries no column
// and is ignored.
void UiInput::selectColor(QTreeWidgetItem* item, int)
{
    if (!item || item->whatsThis(0).isEmpty())
        return;
    const QColor colour = QColorDialog::getColor(Qt::green, this, tr("Please select the curve color"),
                                                 QColorDialog::ShowAlphaChannel);
    if (!colour.isValid())
        return;
    item->setForeground(0, colour);
    const QString tag = item->whatsThis(0);
    const QString index = tag.section(QLatin1Char(' '), 0, 0);
    // Keeps the column and rewrites the colour as ff plus six digits padded with zeros: column 3
    // in blue becomes "3 ff0000ff". The padding keeps the length constant for dark colours, and an
    // alpha picked in the dialog goes only into the item's text colour.
    item->setWhatsThis(0, index + QLatin1Char(' ') + QStringLiteral("ff%1").arg(colour.rgb() & 0xffffff, 6, 16, QLatin1Char('0')));
}

// The chart, the axis strip and the title are painted separately, so all three need the colour to
// look like one surface.
void UiInput::setPlotBackground(const QColor& colour)
{
    if (!colour.isValid())
        return;
    canvas->plotQh->plot()->setBackground(colour);
    canvas->widget_axis->setBackground(colour);
    canvas->plotQh->title()->setBackgroundColor(colour);
    canvas->plotQh->plot()->replot(QCustomPlot::rpRefreshHint);
    canvas->widget_axis->replot(QCustomPlot::rpRefreshHint);
}

// With checkTab set and the second tab open, the whole canvas is grabbed; otherwise only the curve
// area. takeLightPicture passes false because it wants the curve area whichever tab is open.
void UiInput::exportCurveImage(bool checkTab)
{
    const QString fileName = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".png");
    QPixmap picture;
    if (checkTab && canvas->tabpg->currentIndex() == 1) {
        picture = canvas->grab();
    } else {
        // Hidden just for the grab, so that the bar does not end up in the picture.
        canvas->scrollArea->verticalScrollBar()->hide();
        picture = canvas->layoutWidget1->grab();
        canvas->scrollArea->verticalScrollBar()->show();
    }
    QString reason;
    if (!PlotPicture::saveImage(picture.toImage(), fileName, "PNG", -1, &reason)) {
        QMessageBox::warning(this, tr("Export out curve"), tr("%1 could not be written.").arg(fileName) + QLatin1Char('\n') + reason);
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("Export out curve"), fileName + tr(" Export succeeded!"), QMessageBox::Ok);
    box.exec();
}

// Switches the canvas between the look for pictures and the dark one on screen. Calls come in
// pairs, true before the grab and false after it; leaving out the second would keep the controls
// hidden and the background white.
void UiInput::setLightTheme(bool light)
{
    const QColor edge = light ? Qt::black : Qt::green;
    if (zoomWindowOn) {
        for (QCPItemText* label : {selectBand->startLabel.data(), selectBand->endLabel.data(), selectBand->widthLabel.data()})
            if (label) {
                label->setColor(edge);
                label->setBrush(light ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            }
        for (QCPItemLine* line : {selectBand->startLine.data(), selectBand->endLine.data(), selectBand->bracketLine.data()})
            if (line)
                line->setPen(light ? QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin) : QPen(Qt::green, 1));
    }
    QCustomPlot* strip = canvas->widget_axis;
    // The strip's items are switched through their selection state: selected items are drawn with
    // their selected pens and colours, which serve as the light look here.
    for (int i = 0; i < strip->itemCount(); ++i)
        strip->item(i)->setSelected(light);
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(canvas->cursorLabel.data()),
                                  static_cast<QCPAbstractItem*>(canvas->cursorLine.data())})
        if (item)
            item->setVisible(!light);
    canvas->chkTrack->setVisible(!light);
    canvas->Reset->setVisible(!light);
    // Comes back only while annotation mode is on, unlike the two controls above it.
    canvas->Cls->setVisible(!light && canvas->annotationMode > 0);
    canvas->setTrackersVisible(!light);
    canvas->layoutWidget1->setStyleSheet(light ? "background-color: white;" : "background-color: rgba(48,47,47, 255);");
    if (!light)
        canvas->plotQh->plot()->deselectAll();
    // Comes last because it replots both the chart and the strip, which makes the changes above
    // visible to a grab that follows directly.
    setPlotBackground(light ? QColor(Qt::white) : kDark);
}

// The picture is held in a local so that the dark look is back before the caller gets it.
QPixmap UiInput::lightPicture()
{
    setLightTheme(true);
    canvas->scrollArea->verticalScrollBar()->hide();
    const QPixmap picture = canvas->layoutWidget1->grab();
    canvas->scrollArea->verticalScrollBar()->show();
    setLightTheme(false);
    return picture;
}

// The clipboard route gets its picture from lightPicture, which switches the look itself. The file
// route has to wrap exportCurveImage in the two switches, since that method grabs whatever look is
// current.
void UiInput::takeLightPicture(bool toFile)
{
    if (!toFile) {
        QApplication::clipboard()->setPixmap(lightPicture());
        return;
    }
    setLightTheme(true);
    exportCurveImage(false);
    setLightTheme(false);
}

// Full screen here means giving the canvas the room of the side panel and the tabs; the window
// state itself is not changed. The chart is then set to the height of the curve area, replacing
// the height addGraph worked out from the row count.
void UiInput::setFullScreen(bool on)
{
    browserPane->setVisible(!on);
    canvas->tabpg->setVisible(!on);
    fullScreenButton->setIcon(LightThemeIcon::named(on ? QStringLiteral("view-restore") : QStringLiteral("view-fullscreen")));
    fullScreenButton->setToolTip(on ? tr("Cancel full screen") : tr("Full Screen"));
    canvas->plotQh->setFixedHeight(canvas->layoutWidget1->height());
}

// Keeps the button, its tip and the hint in line with the mode, then tells the canvas. The hint
// differs because a double click deletes a selected item in one mode and a curve in the other.
void UiInput::setAnnotation(bool on)
{
    if (on) {
        annotationButton->setText(tr("Exit annotation mode"));
        annotationButton->setToolTip(tr("Exit annotation mode"));
        annotationButton->setStyleSheet("border-radius: 5px;background-color:#990000;color:ffffff");
        hintLabel->setText(tr("Exit this mode,will clear all item.double-clicking on the bottom title will delete the selected item."));
        hintLabel->setStyleSheet("color:#ff9999");
    } else {
        annotationButton->setText(tr("Enter annotation mode"));
        annotationButton->setToolTip(tr("Enter annotation mode"));
        annotationButton->setStyleSheet("border-radius: 5px;background-color:#99cc99;color:#ffffff");
        hintLabel->setText(tr("double-clicking on the left title will delete the selected curve."));
        hintLabel->setStyleSheet("color:#cccccc");
    }
    canvas->setAnnotationMode(on);
}

void UiInput::keyPressEvent(QKeyEvent* event)
{
    // The comparison is exact, so Ctrl+Shift+C does nothing, as does any key pressed without Ctrl.
    if (event->modifiers() != Qt::ControlModifier)
        return;
    if (event->key() == Qt::Key_C) {
        qDebug() << "Local Ctrl+C pressed";
        takeLightPicture(false);
    } else if (event->key() == Qt::Key_D) {
        QCustomPlot* plotM = canvas->plotM;
        if (plotM->graphCount() == 0 || canvas->tabpg->currentIndex() == 0)
            return;
        qDebug() << "Local Ctrl+D pressed";
        // The plot is repainted in white before the grab and in the dark colour after it. Its area
        // is mapped to tabpg coordinates because the grab is made from tabpg, so only the plot is
        // copied and not the tabs around it.
        plotM->setBackground(Qt::white);
        plotM->replot();
        const QRect area(plotM->mapTo(canvas->tabpg, QPoint(0, 0)), plotM->size());
        QApplication::clipboard()->setPixmap(canvas->tabpg->grab(area));
        plotM->setBackground(kDark);
        plotM->replot();
    }
}

void UiInput::closeEvent(QCloseEvent* event)
{
    // While m_busy counts running work, the window must stay, as closing would release rows that
    // may still be in use. The request is noted in m_closeAsked and the event refused. Rows are
    // released only on the way to an accepted close.
    if (m_busy > 0) {
        m_closeAsked = true;
        event->ignore();
        return;
    }
    releaseRows();
    event->accept();
}

void UiInput::appendGraphRows(int rows)
{
    if (plottedColumns.isEmpty())
        return;
    QCustomPlot* plot = canvas->plotQh->plot();
    const int n = canvas->rowCount();
    // The window covers the last rows of the table: 1000 rows with a request for 50 start at 950.
    // Asking for more rows than exist starts at 0 instead of going negative.
    const int start = std::max(0, n - rows);
    // Walks columns and graphs side by side and stops at the shorter list, so neither index can
    // run past its end.
    for (int k = 0; k < plottedColumns.size() && k < plot->graphCount(); ++k) {
        bool ok = false;
        int column = plottedColumns[k].toInt(&ok);
        if (!ok)
            column = 0;
        QCPGraph* graph = plot->graph(k);
        // Only an EnvelopeGraph can take row values; any other kind of graph keeps its data and
        // just has its value axis refitted.
        if (auto* rowGraph = qobject_cast<EnvelopeGraph*>(graph))
            rowGraph->appendRowValues(start, canvas->storage->columnValues(column, start, n), missingRows());
        graph->rescaleValueAxis(false, true);
    }
    plot->xAxis->setRange(start, n);
    plot->yAxis->rescale(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Tells appendRowValues to treat missing rows as zero; appendGraphRows passes this for every curve
// it extends.
EnvelopeGraph::Missing UiInput::missingRows() const
{
    return EnvelopeGraph::Missing::AsZero;
}

// Shrinks the table step by step before deleting it, so that the delete does not have to free all
// the rows in one go. The pointer is dead afterwards.
void UiInput::releaseTable(QTableWidget* table)
{
    releaseInBlocks(table->rowCount(), [table](int left) { table->setRowCount(left); });
    delete table;
}

void UiInput::releaseRows()
{
    // A QPointer turns null if the store is deleted while its blocks are being released, which is
    // why it is tested again before clear. The first use has no such test, so a store has to exist
    // on entry.
    QPointer<DataStorage> store = canvas->storage;
    // Only more than kReleaseAbove rows go in blocks; a store of exactly that size is cleared at
    // once. When the block release returns false, the final clear is skipped.
    if (store->rowCount() > kReleaseAbove && !releaseStoreInBlocks(store))
        return;
    if (store)
        store->clear();
}
