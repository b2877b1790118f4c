/*
 * Runs the viewer's plot canvas: chart rows of curves, a time strip, a table showing one page of
 * the store, and a second plot for comparing curves. Chart and strip keys are row numbers, so a
 * pointer position becomes a row, whose first cell supplies the time text and whose page fills the
 * table. Pointer moves update one live set of tracers and lines; a double click in annotation mode
 * hands that set to a fixed mark, and the next move builds a new one. Strip items and the chart
 * items paired with them are hidden together by clsitem and dropped together by clearMarks.
 */
#include "viewers/UiInputDrop.h"

#include "toolkit/plot/ChartRows.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/TestPanelStyle.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"
#include "ui/test/shared/panel/ComparisonArea.h"
#include "viewers/MyTicker.h"
#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/DataStorageModel.h"
#include "viewers/data/ShownText.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace {
const QColor kGreen(0x00, 0xff, 0x00);
const QColor kMarkGrey(0xc0, 0xc0, 0xc0);

// One line: a date, a time and milliseconds read as "date time.ms".
QString oneLine(const QString& text)
{
    // With three or more parts the first three are kept, so "D T 125" becomes "D T.125" and a
    // fourth part is dropped.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() > 2)
        return parts[0] + QLatin1Char(' ') + parts[1] + QLatin1Char('.') + parts[2];
    // replace() works in place, so it is given a copy of the const argument.
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
} // namespace

UiInputDrop::UiInputDrop(QWidget* parent)
    : ChartPanel(parent)
{
    storage = new DataStorage(this);
    m_strip.style.alignment = Qt::AlignCenter;
    // A reference, so the settings below go straight into m_zoomMarks before createMarks runs.
    ZoomMarks::Style& marks = m_zoomMarks.style;
    marks.markFont = QFont(QStringLiteral("Arial"), 8, QFont::Thin);
    marks.spanFont = marks.markFont;
    marks.firstAlignment = Qt::AlignCenter;
    marks.alignment = Qt::AlignCenter;
    marks.dragCursor = Qt::ClosedHandCursor;
    // The comparison marks read the rows' own times, not a fixed sample rate.
    marks.msAt = [this](double key) { return rowMsecs(int(std::lround(key))) - rowMsecs(0); };
    // Must come before the styling and createMarks, which use plotM, created in there.
    buildWidgets();
    styleChartPlot(false);
    QCustomPlot* chart = plotQh->plot();
    // The chart's own selection rectangle is off at first; its pen and brush are prepared here for
    // when another mode is set.
    chart->setSelectionRectMode(QCP::srmNone);
    chart->selectionRect()->setPen(QPen(Qt::black, 1, Qt::DashLine));
    chart->selectionRect()->setBrush(QColor(0, 0, 100, 50));
    // With this policy Qt sends customContextMenuRequested instead of handling the menu itself;
    // connectPlots ties that signal to contextMenuRequest.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    TestPanelStyle::styleComparisonPlot(plotM, QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                                                   | QCP::iSelectAxes | QCP::iSelectLegend);
    plotM->xAxis->setRange(-8, 8);
    plotM->yAxis->setRange(-100, 100);
    plotM->yAxis->setVisible(false);
    TestPanelStyle::styleTimeStrip(widget_axis, plotQh);
    // The left margin keeps the axis clear of the Cls button, which ends at x = 70 + 60 = 130.
    widget_axis->plotLayout()->setMargins(QMargins(135, 0, 0, 0));
    QCPAxis* right = widget_axis->axisRect()->axis(QCPAxis::atRight);
    right->setNumberFormat(QStringLiteral("f"));
    right->setNumberPrecision(3);
    // The check boxes get their first state before connectPlots, so the connections made there do
    // not react to it.
    chkTick->setChecked(false);
    chkTick->hide();
    chkTrack->setChecked(true);
    // The letters belong to the class and not to one canvas, so building a canvas restarts the
    // sequence.
    XyTraceLine::resetLetters();
    createMarks(plotM);
    connectPlots();
}

UiInputDrop::~UiInputDrop() = default;

void UiInputDrop::buildWidgets()
{
    buildChartPane(Qt::AlignTop);
    buildStripRow();
    Cls = new QPushButton(tr("Cls"), widget_axis);
    Cls->setObjectName("Cls");
    Cls->setGeometry(70, 12, 60, 21);
    Cls->setStyleSheet("color:#00ccff;font-size:12px;font-weight:normal;min-height: 23px;max-width: 60px;");
    Cls->hide();
    Reset = addResetButton(QRect(5, 19, 65, 22), QStringLiteral("Reset"));
    buildTabs(true);
    tabpg->setTabText(1, tr("Curve comparison"));
    ABdata->setColumnCount(4);
    ABdata->setColumnWidth(1, 180);
    ABdata->setColumnWidth(2, 180);
    ABdata->setMinimumWidth(600);
    ABdata->hide();
    tablegrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table holds a single page of rows at a time; other rows are reached through showPageAt
    // and not by scrolling.
    tablegrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tablegrid->setDragDropMode(QAbstractItemView::NoDragDrop);
    plotM = new QCustomPlot(tab_2);
    placeComparisonPlot(plotM, 0);
    // The plot is taken out of its first cell and added again across two grid rows, so that delALL
    // and the Y-adaptive button can sit one above the other in the column beside it.
    gridLayout->removeWidget(plotM);
    gridLayout->addWidget(plotM, 1, 1, 2, 1);
    gridLayout->addWidget(delALL, 1, 2, Qt::AlignBottom);
    yAdaptiveButton = new QPushButton(tab_2);
    yAdaptiveButton->setObjectName("yAdaptiveButton");
    yAdaptiveButton->setIcon(QIcon::fromTheme(QStringLiteral("zoom-fit-height")));
    yAdaptiveButton->setToolTip(tr("Y-adaptive"));
    yAdaptiveButton->setFixedSize(18, 18);
    gridLayout->addWidget(yAdaptiveButton, 2, 2, Qt::AlignTop);
    // The two owners have different pointer types, and the casts give the initializer list a
    // single element type.
    for (QWidget* owner : {static_cast<QWidget*>(layoutWidget1), static_cast<QWidget*>(plotM)}) {
        auto* copy = new QLabel(QStringLiteral("Ctrl+C"), owner);
        copy->setStyleSheet("font-size:9px");
        copy->move(2, 2);
        copy->adjustSize();
    }
    stackPanes();
    // The splitter scales these sizes to the room it has, so only their 3:2 ratio counts: about
    // 600 and 400 pixels out of 1000, minimum sizes permitting.
    splitter->setSizes({30000, 20000});
}

void UiInputDrop::connectPlots()
{
    QCustomPlot* chart = plotQh->plot();
    // The request can come from the frame or from the plot inside it, so both are tied to the same
    // slot.
    connect(plotQh, &QWidget::customContextMenuRequested, this, &UiInputDrop::contextMenuRequest);
    connect(chart, &QCustomPlot::customContextMenuRequested, this, &UiInputDrop::contextMenuRequest);
    connect(chart, &QCustomPlot::mouseMove, this, &UiInputDrop::myMoveEvent);
    // The signal carries just the event, so the lambda adds the plot whose x axis turns the click
    // into a key.
    connect(chart, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent* e) { mydbClicked(e, plotQh->plot()); });
    connect(chart, &QCustomPlot::selectionChangedByUser, this, &UiInputDrop::selectionChangedByUserQh);
    connect(plotM, &QCustomPlot::mouseMove, this, &UiInputDrop::myMoveEventM);
    connect(plotM, &QCustomPlot::mousePress, this, &UiInputDrop::mouse_Press);
    connect(plotM, &QCustomPlot::mouseRelease, this, &UiInputDrop::mouse_Release);
    connect(plotM, &QCustomPlot::selectionChangedByUser, this, &UiInputDrop::selectionChangedByUser);
    connect(plotM, &QCustomPlot::mouseWheel, this, &UiInputDrop::onWheelM);
    connect(plotQh->title(), &QCPHighTitle::GraphDelete, this, &UiInputDrop::deleteGraph);
    connectStripSwitches();
    connect(Cls, &QPushButton::clicked, this, &UiInputDrop::onClsClicked);
    connect(Reset, &QPushButton::clicked, this, &UiInputDrop::onResetClicked);
    connect(delALL, &QPushButton::clicked, this, &UiInputDrop::clearComparePlot);
    connect(yAdaptiveButton, &QPushButton::clicked, this, &UiInputDrop::onYAdaptive);
}

double UiInputDrop::rowMsecs(int row) const
{
    // Parses the time again from the row's text at each call; the comparison marks subtract row
    // 0's value to get the time since the start.
    return CsvTimeStamp::msecs(rowText(row));
}

int UiInputDrop::rowCount() const
{
    return storage->rowCount();
}

QString UiInputDrop::rowText(int row) const
{
    // Column 0 of the store is the time column; strip labels, read-outs and the marks'
    // milliseconds are all taken from it.
    return storage->cell(row, 0);
}

void UiInputDrop::showRow(int row)
{
    showPageAt(row);
}

void UiInputDrop::setTableColumns(const QStringList& header, bool orderColumn)
{
    // The old rows go before the columns change, so no cell of the previous file shows under the
    // new headers.
    tablegrid->setRowCount(0);
    tablegrid->setColumnCount(int(header.size()));
    tablegrid->setHorizontalHeaderLabels(header);
    tablegrid->setColumnWidth(0, 180);
    // The order column is kept at width 0 and not removed, so table column c still matches field c
    // of a stored row in showPageAt.
    if (orderColumn)
        tablegrid->setColumnWidth(1, 0);
}

void UiInputDrop::showLoadedRows(bool newFile)
{
    // Appended rows leave the shown page where it is; a new file starts again at its first row.
    if (newFile && storage->rowCount() > 0)
        showPageAt(0);
}

void UiInputDrop::clearTable()
{
    // clear() removes the cells and the header texts but keeps the row and column counts.
    tablegrid->clear();
}

QAbstractItemModel* UiInputDrop::shownTable() const
{
    return tablegrid->model();
}

void UiInputDrop::addMark(double key, const QString& text)
{
    // Each space becomes a line break, so the date and the time stand on separate lines of the
    // label.
    QCPItemText* label = addStripLabel(key, QString(text).replace(QLatin1Char(' '), QLatin1Char('\n')), kMarkGrey, 10);
    // This mark has no trace line or tracers on the chart, so it gets no entry in markLines or
    // markTracers.
    addMarkLine(label, key);
    label->setSelectable(true);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

int UiInputDrop::cursorRow(double key) const
{
    // With 10 rows, key 3.6 gives row 4, -2.3 gives row 0 and 12 gives row 9. The store must not
    // be empty: clamp needs its upper limit to be no lower than 0, and callers check that first.
    return std::clamp(int(std::lround(key)), 0, rowCount() - 1);
}

QString UiInputDrop::cursorText(double key) const
{
    return oneLine(shownText(rowText(cursorRow(key)).trimmed(), MyTicker::kLabelChars));
}

int UiInputDrop::pageRows() const
{
    // An empty table has no row to measure, so the header's default height stands in.
    const int rowHeight = tablegrid->rowCount() > 0 ? tablegrid->rowHeight(0) : tablegrid->verticalHeader()->defaultSectionSize();
    // Guards the division below; 20 rows is the fallback page.
    if (rowHeight <= 0)
        return 20;
    const int rows = tablegrid->viewport()->height() / rowHeight;
    // A viewport lower than one row divides to 0, which would make an empty page, so the fallback
    // is used here too. A viewport of 400 with rows of 30 gives 13.
    return rows > 0 ? rows : 20;
}

void UiInputDrop::showPageAt(int row)
{
    const int n = storage->rowCount();
    // Returns before the clamp, whose upper limit would be -1 for an empty store.
    if (n <= 0)
        return;
    row = std::clamp(row, 0, n - 1);
    const int p = pageRows();
    // With 100 rows and a page of 20, row 50 shows 50 to 69, while row 95 shows 95 to 99, a short
    // page of 5.
    const int last = row + p < n ? row + p - 1 : n - 1;
    const int columns = tablegrid->columnCount();
    // Painting and the table's signals are held back while the cells are replaced, so the page
    // appears in one go and nobody is told of each cell.
    tablegrid->setUpdatesEnabled(false);
    tablegrid->blockSignals(true);
    tablegrid->setRowCount(last - row + 1);
    for (int r = row; r <= last; ++r) {
        const int shown = r - row;
        // The header shows the row's number in the store, counted from 0, not its place on the
        // page.
        tablegrid->setVerticalHeaderItem(shown, new QTableWidgetItem(QString::number(r)));
        // A stored row with fewer fields than the table has columns is fine: value(c) gives an
        // empty string past the end. setItem takes ownership of the new item and deletes the one
        // it replaces.
        const QStringList fields = storage->row(r);
        for (int c = 0; c < columns; ++c)
            tablegrid->setItem(shown, c, new QTableWidgetItem(shownText(fields.value(c), DataStorageModel::kShownChars)));
    }
    tablegrid->blockSignals(false);
    tablegrid->setUpdatesEnabled(true);
    tablegrid->viewport()->update();
    // Keeps the clamped row, which movePage counts from.
    firstShownRow = row;
    tablegrid->setSelectionMode(QAbstractItemView::SingleSelection);
    tablegrid->scrollToTop();
}

QString UiInputDrop::rowTimeText(double key, bool nearest) const
{
    const int n = rowCount();
    if (n == 0)
        return {};
    // Key 4.7 gives row 5 when nearest is set and row 4 otherwise; keys outside the data go to the
    // first or last row.
    const int row = std::clamp(int(nearest ? std::lround(key) : std::floor(key)), 0, n - 1);
    return rowText(row).trimmed();
}

XyTraceLine* UiInputDrop::ensureLiveTraceLine()
{
    // Made on first use, and again after addFixedMark has handed the previous line to a mark.
    if (!liveTraceLine)
        liveTraceLine = new XyTraceLine(plotQh->plot(), XyTraceLine::VerticalLine, this);
    return liveTraceLine;
}

void UiInputDrop::placeCursorTracers(double key)
{
    QCustomPlot* chart = plotQh->plot();
    // Tracer i follows curve i. The list grows with the number of curves but does not shrink here.
    while (liveTracers.size() < chart->graphCount())
        liveTracers << new XyTracer(chart, XyTracer::DataTracer, this);
    for (int i = 0; i < liveTracers.size(); ++i) {
        XyTracer* tracer = liveTracers[i];
        // Tracers beyond the last curve are hidden and kept for later: with three tracers and two
        // curves, the third disappears until a third curve comes.
        if (i >= chart->graphCount()) {
            tracer->setVisible(false);
            continue;
        }
        tracer->setVisible(true);
        tracer->setStyle(chart->graph(i)->pen(), Qt::white);
        tracer->updatePosition(key, 0, i);
    }
}

void UiInputDrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* chart = plotQh->plot();
    if (chart->graphCount() == 0)
        return;
    const int x = int(std::lround(event->position().x()));
    const int y = int(std::lround(event->position().y()));
    // The first row stands in when the pointer is in a gap between rows.
    QCPAxisRect* row = chart->axisRect(0);
    for (QCPAxisRect* rect : chart->axisRects())
        if (y > rect->top() && y < rect->bottom()) {
            row = rect;
            break;
        }
    const double key = chart->xAxis->pixelToCoord(x);
    const double v = chart->yAxis->pixelToCoord(y);
    const double rv = row->axis(QCPAxis::atRight)->pixelToCoord(y);
    // The pointer's height counts only when it is below 20 and the chart is scrolled down by 21 or
    // more: y = 150 gives 20 at scroll position 0 and 150 at position 21.
    pointerY = (y > 20 && scrollArea->verticalScrollBar()->value() >= 21) ? y : 20;
    // The trackers need only curves, so this part runs even when the store has no rows; the table
    // and the strip read-out below need rows.
    if (trackersVisible) {
        if (!valueTracer)
            valueTracer = new XyTracer(chart, XyTracer::ValueTracer, this);
        valueTracer->updatePosition(1, v, rv);
        placeCursorTracers(key);
        ensureLiveTraceLine()->updatePosition(key, v);
        chart->replot(QCustomPlot::rpQueuedReplot);
    }
    if (rowCount() == 0)
        return;
    showRow(cursorRow(key));
    const QString text = cursorText(key);
    // Made on the first move, and again after clearMarks, which deletes the strip's items and
    // resets the pointer.
    if (!cursorLabel) {
        cursorLabel = new QCPItemText(widget_axis);
        cursorLabel->setLayer(QStringLiteral("axes"));
        cursorLabel->setClipToAxisRect(false);
        cursorLabel->setPadding(QMargins(5, 1, 5, 5));
        cursorLabel->setColor(kGreen);
        cursorLabel->setPositionAlignment(Qt::AlignCenter);
        cursorLabel->position->setTypeX(QCPItemPosition::ptPlotCoords);
        cursorLabel->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        cursorLabel->setFont(QFont(QStringLiteral("Arial"), 9));
    }
    cursorLabel->position->setCoords(key, 1);
    cursorLabel->setText(text);
    if (!cursorLine) {
        cursorLine = new QCPItemLine(widget_axis);
        cursorLine->setPen(QPen(kGreen, 1, Qt::SolidLine));
        cursorLine->setLayer(QStringLiteral("axes"));
        cursorLine->setClipToAxisRect(false);
        cursorLine->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        // The start hangs on the label and follows it, so each move has to set only the line's
        // end.
        cursorLine->start->setParentAnchor(cursorLabel->top);
    }
    cursorLine->end->setCoords(key, widget_axis->axisRect()->axis(QCPAxis::atRight)->range().upper);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

// The viewer's read-out follows the pointer over the chart (myMoveEvent); the strip shows none of its own.
void UiInputDrop::showReadout(double)
{
}

void UiInputDrop::setTrackersVisible(bool on)
{
    // myMoveEvent reads this flag, so while it is off the hidden items are not updated either.
    trackersVisible = on;
    if (valueTracer)
        valueTracer->setVisible(on);
    // Only the live set is touched; tracers and lines already handed to fixed marks keep their
    // state.
    for (XyTracer* tracer : std::as_const(liveTracers))
        tracer->setVisible(on);
    if (liveTraceLine) {
        if (liveTraceLine->verticalLine())
            liveTraceLine->verticalLine()->setVisible(on);
        if (liveTraceLine->horizontalLine())
            liveTraceLine->horizontalLine()->setVisible(on);
        if (liveTraceLine->label())
            liveTraceLine->label()->setVisible(on);
    }
}

void UiInputDrop::onCursorCheckChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    if (cursorLabel)
        cursorLabel->setVisible(on);
    setTrackersVisible(on);
    plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    // Forgets a mark left picked, because mousePressItem and deleteItem ignore clicks while one is
    // set.
    selectedItem = nullptr;
}

void UiInputDrop::setAnnotationMode(bool on)
{
    // In annotation mode the strip's ticks and grid give way to the marks; leaving the mode brings
    // them back.
    widget_axis->xAxis->setTicks(!on);
    widget_axis->xAxis->grid()->setVisible(!on);
    widget_axis->replot(QCustomPlot::rpRefreshHint);
    Cls->setVisible(on);
    annotationMode = on ? 1 : 0;
    if (on) {
        // A double click turns the live tracers into a mark, so they must be on in this mode; the
        // check box is set to match.
        setTrackersVisible(true);
        chkTrack->setChecked(true);
        if (cursorLabel)
            cursorLabel->setVisible(true);
        return;
    }
    // Leaving the mode drops the marks and the band; hideSelect tells listeners about it.
    clearMarksIfAny();
    plotQh->setSelectRangeVisible(false);
    emit hideSelect();
}

QCPItemText* UiInputDrop::addStripLabel(double key, const QString& text, const QColor& colour, int pointSize)
{
    auto* label = new QCPItemText(widget_axis);
    label->setLayer(QStringLiteral("axes"));
    label->setClipToAxisRect(false);
    label->setPadding(QMargins(5, 1, 5, 5));
    label->setFont(QFont(QStringLiteral("Arial"), pointSize));
    label->setColor(colour);
    label->setPositionAlignment(Qt::AlignCenter);
    // x is a plot coordinate and y a share of the axis rectangle, so the label moves with the time
    // range but stays at the bottom edge.
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(key, 1);
    label->setText(text);
    return label;
}

QCPItemLine* UiInputDrop::addMarkLine(QCPItemText* label, double key)
{
    auto* line = new QCPItemLine(widget_axis);
    // The label owns its line. clsitem depends on this: it finds a mark's line as the first child
    // of the clicked label.
    line->setParent(label);
    line->setPen(QPen(kMarkGrey, 1, Qt::SolidLine));
    line->setLayer(QStringLiteral("axes"));
    line->setClipToAxisRect(false);
    line->start->setParentAnchor(label->top);
    line->end->setCoords(key, widget_axis->axisRect()->axis(QCPAxis::atRight)->range().upper);
    return line;
}

void UiInputDrop::ensureStripSignals()
{
    // Connects once, at the first fixed mark; a second round of connections would run each slot
    // twice per click.
    if (m_stripSignals)
        return;
    m_stripSignals = true;
    connect(widget_axis, &QCustomPlot::itemDoubleClick, this, &UiInputDrop::deleteItem);
    connect(widget_axis, &QCustomPlot::itemClick, this, &UiInputDrop::mousePressItem);
    // A right-click menu closed without a choice leaves selectedItem set. This left press clears
    // it, so a following double click can remove a mark.
    connect(widget_axis, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton)
            selectedItem = nullptr;
    });
}

void UiInputDrop::addFixedMark(double key)
{
    const int n = rowCount();
    if (n == 0)
        return;
    // The key is rounded down, so 7.8 marks row 7, and it is kept within the stored rows.
    const int row = std::clamp(int(std::floor(key)), 0, n - 1);
    const QString time = rowText(row);
    showRow(row);
    QCPItemLine* line = addMarkLine(addStripLabel(key, MyTicker::labelOf(time), kMarkGrey), key);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    ensureStripSignals();
    // The strip line is the key that ties the mark to its chart items: clsitem looks up both lists
    // by it.
    markLines.append({line, liveTraceLine});
    markTracers.append({line, liveTracers});
    // The live pointers are let go without deleting, as the lists now hold the items. They stay on
    // the chart where they are, and the next pointer move makes new ones.
    liveTraceLine = nullptr;
    liveTracers.clear();
}

void UiInputDrop::mydbClicked(QMouseEvent* event, QCustomPlot* plot)
{
    // An empty or absent cursor label means that no row has been read yet, so there is nothing to
    // mark.
    if (annotationMode == 0 || !cursorLabel || cursorLabel->text().isEmpty())
        return;
    const float key = float(plot->xAxis->pixelToCoord(std::round(event->position().x())));
    QCPHighSelectRange* selectBand = plotQh->selectRange();
    // Outside a visible band, or exactly on its edge, a double click fixes a single mark; strictly
    // inside, it marks both edges and the width.
    if (!(plotQh->isSelectRangeVisible() && selectBand->leftKey < key && key < selectBand->rightKey)) {
        addFixedMark(key);
        return;
    }
    const double l = selectBand->leftKey;
    const double r = selectBand->rightKey;
    WindowAnnotation record;
    for (int side = 0; side < 2; ++side) {
        const double at = side == 0 ? l : r;
        // On the second pass this is a new line with its own letter, since addFixedMark took the
        // first one.
        XyTraceLine* line = ensureLiveTraceLine();
        line->updatePosition(at, plot->yAxis->range().center());
        placeCursorTracers(at);
        // The letter and the tracers are copied before addFixedMark below, which empties the live
        // set.
        const QString letter = line->label() ? line->label()->text() : QString();
        (side == 0 ? record.leftLetter : record.rightLetter) = letter;
        (side == 0 ? record.leftTracers : record.rightTracers) = liveTracers;
        addFixedMark(at);
    }
    auto* text = new QCPItemText(widget_axis);
    text->setLayer(QStringLiteral("axes"));
    text->setClipToAxisRect(false);
    text->setPadding(QMargins(2, 2, 2, 2));
    text->setFont(QFont(QStringLiteral("Arial"), 9));
    text->setColor(kMarkGrey);
    text->setPositionAlignment(Qt::AlignCenter);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAbsolute);
    // The text is centred between the edges, at key 130 for a band from 100 to 160, and 20 pixels
    // down whatever the value range.
    text->position->setCoords((l + r) / 2, 20);
    text->setText(selectBand->widthLabel ? selectBand->widthLabel->text() : QString());
    auto* bracket = new QCPItemLine(widget_axis);
    bracket->setPen(QPen(kMarkGrey, 1, Qt::SolidLine));
    bracket->setLayer(QStringLiteral("axes"));
    bracket->setClipToAxisRect(false);
    bracket->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    // Keys across and pixels down: the bracket stretches with the zoom but stays level, 10 pixels
    // from the top.
    for (QCPItemPosition* end : {bracket->start, bracket->end}) {
        end->setTypeX(QCPItemPosition::ptPlotCoords);
        end->setTypeY(QCPItemPosition::ptAbsolute);
    }
    bracket->start->setCoords(l, 10);
    bracket->end->setCoords(r, 10);
    record.bracketLine = bracket;
    record.bracketText = text;
    // These tracers are now in both the record and markTracers, which clearMarks has to allow for.
    windowAnnotations.append(record);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputDrop::mousePressItem(QCPAbstractItem* item, QMouseEvent* event)
{
    // The cursor's own label is not a mark, and while one mark is picked another cannot be.
    if (!item || selectedItem || item == cursorLabel.data() || event->button() != Qt::RightButton)
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Clear this mark"), this, &UiInputDrop::clsitem);
    // clsitem takes no argument and works on this member, so it is set before the menu can call
    // it.
    selectedItem = item;
    menu->popup(widget_axis->mapToGlobal(event->position().toPoint()));
    event->accept();
}

void UiInputDrop::deleteItem(QCPAbstractItem* item, QMouseEvent*)
{
    if (!item || selectedItem || item == cursorLabel.data())
        return;
    selectedItem = item;
    clsitem();
}

void UiInputDrop::clsitem()
{
    if (!selectedItem)
        return;
    // A label's first child is its line, put there by addMarkLine. An item without one, such as a
    // band's bracket, is hidden alone.
    const QObjectList children = selectedItem->children();
    auto* line = children.isEmpty() ? nullptr : qobject_cast<QCPItemLine*>(children.first());
    if (line) {
        // Parts are hidden and not deleted, because the lists still point to them; clearMarks
        // frees them later.
        line->setVisible(false);
        for (const auto& entry : std::as_const(markLines)) {
            // A mark fixed while there was no live trace line has a null second entry.
            if (entry.first != line || !entry.second)
                continue;
            if (entry.second->verticalLine())
                entry.second->verticalLine()->setVisible(false);
            if (entry.second->horizontalLine())
                entry.second->horizontalLine()->setVisible(false);
            if (entry.second->label())
                entry.second->label()->setVisible(false);
        }
        for (const auto& entry : std::as_const(markTracers))
            if (entry.first == line)
                for (XyTracer* tracer : entry.second)
                    if (tracer)
                        tracer->setVisible(false);
    }
    selectedItem->setVisible(false);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
    selectedItem = nullptr;
}

void UiInputDrop::clearMarks()
{
    // Deletes the strip's items, the cursor label and line among them, so both pointers are reset.
    // The lines in markLines are gone from here on too; until the list is emptied, only the second
    // half of its pairs is used.
    widget_axis->clearItems();
    cursorLabel = nullptr;
    cursorLine = nullptr;
    chkTrack->setChecked(true);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    selectedItem = nullptr;
    QCustomPlot* chart = plotQh->plot();
    for (int i = 0; i < chart->itemCount(); ++i)
        chart->item(i)->setVisible(false);
    XyTraceLine::resetLetters();
    // The cursor's and the marks' tracers and lines are forgotten here, so they go with their
    // items: kept hidden, every clearing would leave them on the chart for good, and each replot
    // would walk more of them.
    QSet<QObject*> forgotten;
    // A set, because a band's tracers are listed both in markTracers and in windowAnnotations;
    // deleting from each list in turn would free them twice.
    forgotten << valueTracer << liveTraceLine;
    for (XyTracer* tracer : std::as_const(liveTracers))
        forgotten << tracer;
    for (const auto& entry : std::as_const(markLines))
        forgotten << entry.second;
    for (const auto& entry : std::as_const(markTracers))
        for (XyTracer* tracer : entry.second)
            forgotten << tracer;
    for (const WindowAnnotation& record : std::as_const(windowAnnotations))
        for (XyTracer* tracer : record.leftTracers + record.rightTracers)
            forgotten << tracer;
    forgotten.remove(nullptr);
    // All members and lists are emptied before the deletion, so none is left pointing to a deleted
    // object.
    valueTracer = nullptr;
    liveTraceLine = nullptr;
    liveTracers.clear();
    markTracers.clear();
    markLines.clear();
    windowAnnotations.clear();
    qDeleteAll(forgotten);
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputDrop::clearMarksIfAny()
{
    // The cursor label and line count as strip items too, so this can be true without a fixed
    // mark.
    if (plotQh->plot()->graphCount() > 0 && widget_axis->itemCount() > 0)
        clearMarks();
}

void UiInputDrop::setStripItemsVisible(bool on)
{
    if (plotQh->plot()->graphCount() == 0)
        return;
    for (int i = 0; i < widget_axis->itemCount(); ++i)
        widget_axis->item(i)->setVisible(on);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputDrop::movePage(int rows)
{
    // A negative count pages up; showPageAt limits the result, so 5 - 20 shows row 0.
    showPageAt(firstShownRow + rows);
}

void UiInputDrop::setTracking(bool on)
{
    setTrackersVisible(on);
}

void UiInputDrop::fixMarkAt(double key)
{
    addFixedMark(key);
}

void UiInputDrop::createCompareMarks(QCustomPlot* plot)
{
    createMarks(plot);
}

void UiInputDrop::updateCompareMarks(QCustomPlot* plot, double t0, double t1, double t2)
{
    if (plotM->graphCount() > 0)
        placeMarks(plot, t0, t1, t2);
}

void UiInputDrop::onClsClicked()
{
    clearMarksIfAny();
    plotQh->setSelectRangeVisible(false);
    emit hideSelect();
}

void UiInputDrop::onResetClicked()
{
    // Only in annotation mode is the user asked; any answer but OK leaves the marks and the rows
    // as they are.
    if (annotationMode > 0
        && QMessageBox::warning(this, tr("Prompt"), tr("Reset Y-axis will clear all cursors markings, are you sure?"),
                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    clearMarksIfAny();
    on_btnReallocate_clicked();
}

void UiInputDrop::on_btnReallocate_clicked()
{
    QCustomPlot* chart = plotQh->plot();
    if (chart->graphCount() == 0)
        return;
    // Taken before the rows are rearranged and set again afterwards, so a reset keeps the chart's
    // height.
    const int height = plotQh->height();
    ChartRows::giveOwnRows(plotQh, 1);
    // The rows' bottom axes share the strip's own ticker object, so both place their ticks by the
    // same rule.
    const QSharedPointer<QCPAxisTicker> ticker = widget_axis->xAxis->ticker();
    for (QCPAxisRect* rect : chart->axisRects())
        rect->axis(QCPAxis::atBottom)->setTicker(ticker);
    qDebug() << "graphs" << chart->graphCount();
    plotQh->setFixedHeight(height);
    plotQh->title()->refresh();
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputDrop::deleteGraph()
{
    // Fixed marks hold tracers placed by curve index, and removing a curve would shift those
    // indexes.
    if (annotationMode > 0)
        return;
    QCustomPlot* chart = plotQh->plot();
    // Hiding serves as the delete flag: the loop below removes whatever is invisible, including a
    // curve hidden before this call.
    for (QCPGraph* graph : chart->selectedGraphs())
        graph->setVisible(false);
    // Goes from the last row up, so removing a row does not shift the ones still to be visited.
    for (int row = plotQh->rowCount() - 1; row >= 0; --row) {
        const int count = plotQh->graphCount(row);
        if (count == 0)
            continue;
        bool anyVisible = false;
        // Collected first and removed after the loop, because a removal would change what
        // graph(row, i) returns.
        QList<QCPGraph*> hidden;
        for (int i = 0; i < count; ++i) {
            QCPGraph* graph = plotQh->graph(row, i);
            if (graph->visible())
                anyVisible = true;
            else
                hidden << graph;
        }
        // With two curves in a row, deleting one leaves the row to the other; deleting both
        // removes the row itself.
        if (!anyVisible) {
            plotQh->removeRow(row);
            continue;
        }
        for (QCPGraph* graph : hidden) {
            graph->removeFromLegend();
            chart->removeGraph(graph);
        }
    }
    plotQh->title()->refresh();
    plotQh->setFixedHeight(layoutWidget1->height());
    qDebug() << "graphs left" << chart->graphCount();
    chart->replot(QCustomPlot::rpQueuedReplot);
    clearMarksIfAny();
}

void UiInputDrop::addToComparisonArea(bool rightAxis)
{
    ComparisonArea::Options options;
    ComparisonArea::addSelected(plotQh->plot(), plotM, rightAxis, options);
    // A third mark still at key 0 counts as not placed yet. For a newest curve of 600 points the
    // marks go to 0, 200 and 300; once moved off 0, they are left alone by later additions.
    if (!rightAxis && plotM->graphCount() > 0 && m_zoomMarks.ticks[2] && m_zoomMarks.ticks[2]->start->key() == 0) {
        const double n = plotM->graph(plotM->graphCount() - 1)->dataCount();
        placeMarks(plotM, 0, n / 3, n / 2);
    }
    plotM->replot(rightAxis ? QCustomPlot::rpRefreshHint : QCustomPlot::rpQueuedReplot);
    tabpg->setCurrentIndex(1);
}

void UiInputDrop::addCompare()
{
    addToComparisonArea(false);
}

void UiInputDrop::addCompareR()
{
    addToComparisonArea(true);
}

void UiInputDrop::clearComparePlot()
{
    // Emptied along with the plot, so the next pointer move makes tracers for the curves added
    // afterwards; createMarks then sets up the marks anew.
    m_compareTracers.clear();
    ComparisonArea::clear(plotM, true);
    createMarks(plotM);
    plotM->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputDrop::myMoveEventM(QMouseEvent* event)
{
    if (plotM->graphCount() == 0)
        return;
    const double key = plotM->xAxis->pixelToCoord(std::round(event->position().x()));
    while (m_compareTracers.size() < plotM->graphCount())
        m_compareTracers << new XyTracer(plotM, XyTracer::DataTracer, this);
    // The same scheme as placeCursorTracers: one tracer per curve, the surplus hidden and kept.
    for (int i = 0; i < m_compareTracers.size(); ++i) {
        if (i >= plotM->graphCount()) {
            m_compareTracers[i]->setVisible(false);
            continue;
        }
        m_compareTracers[i]->setVisible(true);
        m_compareTracers[i]->setStyle(plotM->graph(i)->pen(), Qt::white);
        m_compareTracers[i]->updatePosition(key, 0, i);
    }
    mouse_Move(event);
}

void UiInputDrop::selectionChangedByUser()
{
    axisPicked = false;
    QCPAxisRect* rect = plotM->axisRect();
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        // A picked value axis takes over: dragging moves it together with the keys, and the wheel
        // zooms it alone, as no horizontal axis is given.
        if (graph->valueAxis()->selectedParts() != QCPAxis::spNone) {
            rect->setRangeDragAxes(plotM->xAxis, graph->valueAxis());
            rect->setRangeZoomAxes(nullptr, graph->valueAxis());
            axisPicked = true;
            return;
        }
    }
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        if (!graph->selected())
            continue;
        // A click on a curve is passed on to its value axis, so the axis shows as picked and the
        // first loop finds it next time.
        graph->setSelection(QCPDataSelection());
        graph->valueAxis()->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
        rect->setRangeDragAxes(plotM->xAxis, graph->valueAxis());
        rect->setRangeZoomAxes(nullptr, graph->valueAxis());
        axisPicked = true;
        return;
    }
    // With neither an axis nor a curve picked, drag and wheel work on the main axes again.
    rect->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
    rect->setRangeZoomAxes(plotM->xAxis, plotM->yAxis);
}

void UiInputDrop::onWheelM(QWheelEvent* event)
{
    // The axes chosen by selectionChangedByUser stay in force while one is picked.
    if (axisPicked)
        return;
    QCPAxisRect* rect = plotM->axisRect();
    // QCustomPlot sends mouseWheel before it zooms, so this choice already applies to the current
    // wheel step: all axes with Ctrl, the two main ones without.
    if (event->modifiers() & Qt::ControlModifier) {
        rect->setRangeDragAxes(rect->axes());
        rect->setRangeZoomAxes(rect->axes());
    } else {
        rect->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
        rect->setRangeZoomAxes(plotM->xAxis, plotM->yAxis);
    }
}

void UiInputDrop::onYAdaptive()
{
    // Fits every axis to its curves, the x axis included, and then hands drag and zoom back to the
    // main pair.
    plotM->rescaleAxes();
    plotM->axisRect()->setRangeDragAxes(plotM->xAxis, plotM->yAxis);
    plotM->axisRect()->setRangeZoomAxes(plotM->xAxis, plotM->yAxis);
    plotM->replot(QCustomPlot::rpQueuedReplot);
}

void UiInputDrop::selectionChangedByUserQh()
{
    QCustomPlot* chart = plotQh->plot();
    const QList<QCPAxisRect*> rects = chart->axisRects();
    // All rows first go back to moving and zooming along x only, which undoes an earlier pick in
    // another row.
    for (QCPAxisRect* rect : rects) {
        rect->setRangeDragAxes(chart->xAxis, nullptr);
        rect->setRangeZoomAxes(chart->xAxis, nullptr);
    }
    for (QCPAxisRect* rect : rects) {
        QCPAxis* value = rect->axis(QCPAxis::atRight);
        if (value->selectedParts() & (QCPAxis::spAxis | QCPAxis::spTickLabels)) {
            // A click on the axis line or on its labels selects both, so the whole axis shows as
            // picked.
            value->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            rect->setRangeDragAxes(chart->xAxis, value);
            rect->setRangeZoomAxes(nullptr, value);
            // Only the first row found with a picked axis gets value zoom; the others keep the
            // x-only setting from above.
            return;
        }
    }
}
