// Chart set-up for an item selection, the elapsed-seconds axis, cursor read-outs, the comparison
// plot and the redraw from the live table.
#include "instrument/UiEquipment.h"

#include "instrument/EquipmentShell.h"
#include "instrument/KMStyledItemDelegate.h"
#include "instrument/PageDialogs.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Qctr.h"
#include "instrument/Qdata.h"
#include "instrument/UiEquipWave.h"
#include "toolkit/plot/KMThemeTicker.h"
#include "toolkit/plot/PlotPageForm.h"
#include "toolkit/plot/PlotSecTicker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/plot/plot.h"

#include <QAction>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

namespace {
// Time text in column 0 of the live table, as redrawFromTable parses it: a colon, not a point,
// stands before the milliseconds, as in 14:05:09:250. Text in another form gives an invalid
// QDateTime, and the redraw then stops before it touches the curves.
const char* const kRowTimeFormat = "yyyy-MM-dd hh:mm:ss:zzz";

// Uses the fewest digits that still read back as the same double, so 0.1 shows as 0.1 and not with
// a tail of rounding digits.
QString shortest(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The last point before key (the first point when none lies before); NaN without points.
double valueBefore(const QCPGraph* g, double key)
{
    const auto data = g->data();
    if (data->isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // Without range expansion findBegin gives the first point at or past key, so one step back
    // lands strictly before it. With points at 1, 2 and 3, key 2 yields the point at 1, and key 9
    // starts from the end iterator and yields 3. Key 0.5 is already at the first point and stays
    // there.
    auto it = data->findBegin(key, false);
    if (it != data->constBegin())
        --it;
    return it->value;
}

// The point after the first one past key; the last point when that lies beyond the data.
double valueAfter(const QCPGraph* g, double key)
{
    const auto data = g->data();
    if (data->isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // findEnd gives the first point past key, and the step forward goes one further. With points
    // at 1, 2, 3 and 4, key 2 yields the point at 4. Key 3 steps onto the end iterator and key 9
    // starts there; the step back below brings both to 4, as the end must not be dereferenced.
    auto it = data->findEnd(key, false);
    if (it != data->constEnd())
        ++it;
    if (it == data->constEnd())
        --it;
    return it->value;
}
}

// Makes now the zero of the elapsed-seconds axis, in seconds since the epoch like the keys of the
// curves. The ticker may not exist yet; setUpSecondsAxis then takes the origin from m_timeOrigin
// when it creates one.
void UiEquipment::restartTimeOrigin()
{
    m_originCleared = false;
    m_timeOrigin = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    if (m_secTicker) {
        m_secTicker->start = m_timeOrigin;
        m_secTicker->hasStart = true;
        m_secTicker->originFound = false;
        m_secTicker->setTickOrigin(m_timeOrigin);
    }
}

// The flag is needed beside the zero: setUpSecondsAxis replaces an origin of 0 by the current time
// unless m_originCleared says that the origin was removed on purpose.
void UiEquipment::clearTimeOrigin()
{
    m_originCleared = true;
    m_timeOrigin = 0;
    if (m_secTicker) {
        m_secTicker->start = 0;
        m_secTicker->hasStart = false;
        m_secTicker->originFound = false;
    }
}

// Rebuilds the chart rows and the table columns from the items checked in the tree, then joins the
// new axes to the time strip and ends any running poll. Without fromUser the tracers and the zoom
// window are not reset here and the address settings are not passed to the shell.
void UiEquipment::axisInit(QString command, bool fromUser)
{
    QCPHighChart* chart = m_wave->chart();
    QCustomPlot* p = chart->plot();
    QCustomPlot* strip = m_wave->timeStrip();
    QTableWidget* grid = dataView()->tablegrid;
    if (fromUser) {
        m_wave->wavePlot->clearTracers();
        m_wave->resetZoomWindow();
    }
    m_itemCmd = command;
    // Removal runs from the last row down, so the indices of the rows still to be removed do not
    // shift.
    for (int r = chart->rowCount() - 1; r >= 0; --r)
        chart->removeRow(r);
    grid->clear();
    grid->setRowCount(0);

    // Two fixed columns come before the items, so graph k belongs to table column k + 2.
    // redrawFromTable relies on this: three checked items give five columns, with the curves in
    // columns 2 to 4.
    QStringList headers {tr("Time"), tr("Interval(s)")};
    // The order of this walk fixes both the chart row and the table column of an item. Whatever
    // node is checked gets a row, as no difference is made between a parent and a leaf.
    for (QTreeWidgetItemIterator it(m_ctr->tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->checkState(0) == Qt::Checked) {
            const int row = chart->rowCount();
            chart->insertRow(row, true);
            QCPAxisRect* rect = p->axisRect(row);
            QCPAxis* right = rect->axis(QCPAxis::atRight);
            right->setNumberFormat(QStringLiteral("f"));
            right->setNumberPrecision(3);
            QSharedPointer<KMThemeTicker> ticker(new KMThemeTicker);
            ticker->setTickCount(3);
            right->setTicker(ticker);
            if (QCPGraph* g = chart->graph(row, 0)) {
                QCPSelectionDecorator* decorator = g->selectionDecorator();
                decorator->setPen(QPen(Qt::blue, 1));
                // The curve takes its colour from the foreground of tree column 1 and its name
                // from column 0; rangDis and addCompareOn read both back from the graph.
                const QVariant fg = item->data(1, Qt::ForegroundRole);
                g->setPen(QPen(fg.value<QBrush>().color()));
                g->setName(item->text(0));
            }
            headers << item->text(0);
        }
        chart->title()->refresh();
    }
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setColumnWidth(0, 160);
    grid->setColumnWidth(1, 85);
    // setItemDelegate does not delete the delegate it replaces. As this method runs again for
    // every new selection, an unconditional new would pile up delegates owned by the grid.
    if (!qobject_cast<KMStyledItemDelegate*>(grid->itemDelegate()))
        grid->setItemDelegate(new KMStyledItemDelegate(grid));
    // Each row gets 130 pixels, so four items make a chart 520 pixels high.
    chart->setFixedHeight(chart->rowCount() * 130);

    chart->styleAxis(strip->xAxis);
    strip->xAxis->ticker()->setTickCount(6);
    for (int r = 0; r < chart->rowCount(); ++r) {
        QCPLayoutInset* inset = p->axisRect(r)->insetLayout();
        if (inset->elementCount() > 0)
            if (auto* legend = qobject_cast<QCPLegend*>(inset->elementAt(0)))
                legend->setVisible(false);
    }
    m_wave->wavePlot->updateTracers(false);
    if (fromUser)
        m_wave->wavePlot->on_chkTracker_stateChanged(0);

    // Both calls come after the rows are rebuilt, because they hold on to axes of row 0.
    // linkKeyAxes is also called for an empty chart, to drop the old links, while setUpSecondsAxis
    // needs row 0 to exist.
    linkKeyAxes();
    if (chart->rowCount() > 0)
        setUpSecondsAxis();
    // QCustomPlot sets its own yAxis2 pointer to null once that axis has been removed with its
    // axis rect, hence the check before its range is copied.
    if (p->yAxis2)
        strip->yAxis2->setRange(p->yAxis2->range());
    strip->yAxis2->setNumberFormat(QStringLiteral("f"));
    strip->yAxis2->setNumberPrecision(3);

    // A running poll belongs to the previous selection, so its values would no longer match the
    // new rows and columns. Only the polling ends here: the link stays open, the half-received
    // text is dropped, and the start buttons are enabled again for a new run.
    if (m_polling) {
        m_pollTimer.stop();
        m_polling = false;
        dataView()->setCommState(m_connected, false);
        setLamp("#0000C0");
        m_rxBuffer.clear();
        if (m_connected) {
            m_wave->actStart->setEnabled(true);
            m_wave->btnFast->setEnabled(true);
            m_wave->btnFast->setText(tr("Fast collection"));
        }
    }
    if (fromUser)
        EquipmentShell::instance().updateEquipmentAddress(m_id, m_ctr->iplineEdit->text(), m_ctr->portlineEdit->text(),
                                                          m_ctr->spinTimes->value());
}

// Ties the bottom axis of row 0 and the time strip together in both directions. The echo dies out
// by itself, because QCPAxis::setRange emits nothing when the range is already the same.
void UiEquipment::linkKeyAxes()
{
    QCPHighChart* chart = m_wave->chart();
    QCustomPlot* p = chart->plot();
    QCustomPlot* strip = m_wave->timeStrip();
    // The strip outlives the chart rows, so its old connection would go on calling a lambda that
    // holds the axis of a removed row. For that reason both links are cut before the early return
    // for an empty chart.
    disconnect(m_stripLink);
    disconnect(m_rowLink);
    if (chart->rowCount() == 0)
        return;
    QCPAxis* rowKey = p->axisRect(0)->axis(QCPAxis::atBottom);
    m_rowLink = connect(rowKey, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), strip,
                        [strip](const QCPRange& r) {
                            strip->xAxis->setRange(r);
                            strip->replot(QCustomPlot::rpQueuedReplot);
                        });
    m_stripLink = connect(strip->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), p,
                          [p, rowKey](const QCPRange& r) {
                              rowKey->setRange(r);
                              p->replot(QCustomPlot::rpQueuedReplot);
                          });
    // All rows share the ticker object of the strip, so their ticks fall on the same times, and a
    // change to that ticker reaches every row.
    for (int r = 0; r < chart->rowCount(); ++r)
        p->axisRect(r)->axis(QCPAxis::atBottom)->setTicker(strip->xAxis->ticker());
    // The strip keeps the visible time window while rows are replaced, so the new row adopts the
    // range of the strip and not the reverse.
    rowKey->setRange(strip->xAxis->range());
}

// Turns the top axis of row 0 into the elapsed-seconds scale. Its keys stay the absolute seconds
// of the bottom axis; the ticker is what receives the origin.
void UiEquipment::setUpSecondsAxis()
{
    QCPHighChart* chart = m_wave->chart();
    QCPAxisRect* rect = chart->plot()->axisRect(0);
    // The ticker is created once and kept, so its origin survives a new item selection.
    if (!m_secTicker)
        m_secTicker.reset(new PlotSecTicker);
    m_secTicker->setTickStep(1);
    m_secTicker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    m_secTicker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    // Renewed on each call, since axisInit removes the rows together with the graph this pointer
    // referred to before.
    m_secTicker->graph = chart->graphCount(0) > 0 ? chart->graph(0, 0) : nullptr;
    // An origin already marked as found is left alone. Otherwise a cleared origin stays cleared, a
    // set one is handed to the ticker, and one that was never set becomes the current time.
    if (!m_secTicker->originFound) {
        if (m_originCleared) {
            m_secTicker->start = 0;
            m_secTicker->hasStart = false;
            m_secTicker->originFound = false;
        } else {
            if (m_timeOrigin <= 0)
                m_timeOrigin = QDateTime::currentMSecsSinceEpoch() / 1000.0;
            m_secTicker->start = m_timeOrigin;
            m_secTicker->hasStart = true;
            m_secTicker->originFound = false;
            m_secTicker->setTickOrigin(m_timeOrigin);
        }
    }
    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    QCPAxis* top = rect->axis(QCPAxis::atTop);
    // rangeChanged reports later changes only, so the present range is copied by hand first. The
    // link runs one way, from bottom to top.
    top->setRange(bottom->range());
    disconnect(m_topLink);
    m_topLink = connect(bottom, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), top,
                        qOverload<const QCPRange&>(&QCPAxis::setRange));
    top->setVisible(true);
    top->setTicker(m_secTicker);
    top->setNumberFormat(QStringLiteral("f"));
    top->setNumberPrecision(3);
    const QPen grey(QColor(170, 170, 170));
    top->setBasePen(grey);
    top->setTickPen(grey);
    top->setSubTickPen(grey);
    top->setTickLabelColor(QColor(170, 170, 170));
    top->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
}

// Fills the cursor table for the span from a to b, both in seconds since the epoch: row 0 holds
// the times, row i + 1 holds graph i. For a = 100.25 and b = 100.75 the difference reads 500ms. A
// graph without points gives NaN in its three cells.
void UiEquipment::reSizer(double a, double b)
{
    QTableWidget* ab = dataView()->ABdata;
    QCustomPlot* p = m_wave->chartPlot();
    const auto set = [ab](int row, int col, const QString& text) {
        // Rows are created by rangDis alone. If the chart has gained graphs since then, their
        // read-outs are dropped here.
        if (row >= ab->rowCount())
            return;
        if (QTableWidgetItem* item = ab->item(row, col))
            item->setText(text);
        else
            ab->setItem(row, col, new QTableWidgetItem(text));
    };
    set(0, 1, QDateTime::fromMSecsSinceEpoch(qint64(a * 1000)).toString(QStringLiteral("hh:mm:ss.zzz")));
    set(0, 2, QDateTime::fromMSecsSinceEpoch(qint64(b * 1000)).toString(QStringLiteral("hh:mm:ss.zzz")));
    set(0, 3, QStringLiteral("%1ms").arg(shortest((b - a) * 1000)));
    for (int i = 0; i < p->graphCount(); ++i) {
        const double va = valueBefore(p->graph(i), a);
        const double vb = valueAfter(p->graph(i), b);
        set(i + 1, 1, shortest(va));
        set(i + 1, 2, shortest(vb));
        set(i + 1, 3, shortest(vb - va));
    }
    // The comparison plot follows the cursor span, so it shows the same stretch of time as the
    // table.
    QCustomPlot* compare = dataView()->plotM;
    if (compare->graphCount() > 0) {
        compare->xAxis->setRange(a, b);
        compare->replot(QCustomPlot::rpQueuedReplot);
    }
}

// Hiding keeps the old contents; showing rebuilds the table from the present graphs. The rows and
// names must be in place before the closing call to reSizer, which writes only into existing rows.
void UiEquipment::rangDis(bool show, double a, double b)
{
    QTableWidget* ab = dataView()->ABdata;
    if (!show) {
        ab->hide();
        return;
    }
    ab->show();
    ab->clear();
    ab->setRowCount(0);
    ab->setColumnCount(4);
    ab->setHorizontalHeaderLabels({tr("Type"), tr("A"), tr("B"), QStringLiteral("Δ")});
    ab->insertRow(0);
    ab->setItem(0, 0, new QTableWidgetItem(tr("Time")));
    QCustomPlot* p = m_wave->chartPlot();
    for (int i = 0; i < p->graphCount(); ++i) {
        ab->insertRow(i + 1);
        auto* name = new QTableWidgetItem(p->graph(i)->name());
        name->setForeground(p->graph(i)->pen().color());
        ab->setItem(i + 1, 0, name);
    }
    reSizer(a, b);
}

void UiEquipment::contextMenuRequest(QPoint pos)
{
    // popup returns at once, so the menu has to live on the heap; WA_DeleteOnClose frees it when
    // it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!m_wave->chartPlot()->selectedGraphs().isEmpty()) {
        menu->addAction(tr("Add to Comparison Area"), this, &UiEquipment::addCompare);
        menu->addAction(tr("Add to Comparison Area (Right Axis)"), this, &UiEquipment::addCompareR);
    }
    menu->popup(m_wave->chart()->mapToGlobal(pos));
}

void UiEquipment::addCompare()
{
    addCompareOn(false);
}

void UiEquipment::addCompareR()
{
    addCompareOn(true);
}

void UiEquipment::addCompareOn(bool right)
{
    QCustomPlot* compare = dataView()->plotM;
    QCPAxisRect* rect = compare->axisRect(0);
    // Every call adds one new axis, shared by all curves selected at that moment. Its colour and
    // label come from the curve copied last.
    QCPAxis* axis = rect->addAxis(right ? QCPAxis::atRight : QCPAxis::atLeft);
    QCustomPlot* p = m_wave->chartPlot();
    for (int i = 0; i < p->graphCount(); ++i) {
        QCPGraph* source = p->graph(i);
        if (source->selection().isEmpty())
            continue;
        QCPGraph* g = compare->addGraph(compare->xAxis, axis);
        // This shares the data container and does not copy the points. Points added to the live
        // curve later also belong to the comparison curve, clearing the live data empties both,
        // and the shared pointer keeps the points alive when axisInit removes the live row.
        g->setData(source->data());
        g->setName(source->name());
        g->setLineStyle(source->lineStyle());
        const QPen pen = source->pen();
        g->setPen(pen);
        axis->setTickLabelColor(pen.color());
        axis->setLabelColor(pen.color());
        axis->setBasePen(pen);
        axis->setTickPen(pen);
        axis->setSubTickPen(pen);
        axis->setLabel(source->name());
        axis->setLabelFont(QFont(QStringLiteral("Arial"), 10));
        if (QCPPlottableLegendItem* legendItem = compare->legend->itemWithPlottable(g))
            legendItem->setTextColor(pen.color());
        g->rescaleAxes(false);
    }
    compare->replot();
    dataView()->tabpg->setCurrentIndex(1);
}

void UiEquipment::mwaveClsplot()
{
    spdlog::debug("cls");
    m_wave->clearCurves();
}

void UiEquipment::redrawFromTable()
{
    if (PageDialogs::question(this, tr("Prompt"), tr("Are you sure to redraw the main waveform? ")) != QMessageBox::Ok)
        return;
    QTableWidget* grid = dataView()->tablegrid;
    QCustomPlot* p = m_wave->chartPlot();
    const QTableWidgetItem* first = grid->rowCount() > 0 ? grid->item(0, 0) : nullptr;
    const QDateTime start =
        first ? QDateTime::fromString(first->text(), QLatin1String(kRowTimeFormat)) : QDateTime();
    if (!start.isValid()) {
        // Without a first row there is no time to anchor the curves on: leave them as they are.
        PageDialogs::information(this, tr("Prompt"), tr("The table holds no data to redraw."));
        return;
    }
    // Clears the containers themselves, so comparison curves that share them lose their points
    // too.
    for (int k = 0; k < p->graphCount(); ++k)
        p->graph(k)->data()->clear();
    const double t0 = start.toMSecsSinceEpoch() / 1000.0;
    for (int i = 0; i < grid->rowCount(); ++i) {
        // A skipped row still counts in i and leaves a gap in the curve instead of shifting the
        // rows after it.
        if (!grid->item(i, 0))
            continue;
        for (int k = 0; k < p->graphCount(); ++k) {
            const QTableWidgetItem* cell = grid->item(i, k + 2);
            if (!cell)
                continue;
            bool ok = false;
            const double v = cell->text().toDouble(&ok);
            // The row index counts as seconds from the first row, so row 3 lands at t0 + 3. A cell
            // that is not a number adds no point, rather than a zero.
            if (ok)
                p->graph(k)->addData(t0 + i, v);
        }
        // Runs for rows 0, 1000, 2000 and so on; moving the strip moves the chart rows through
        // linkKeyAxes. At row 0 the range has no width and QCPAxis ignores it.
        if (i % 1000 == 0) {
            m_wave->timeStrip()->xAxis->setRange(t0, t0 + i);
            if (i == 1000)
                p->rescaleAxes();
            p->replot(QCustomPlot::rpQueuedReplot);
        }
    }
    PageDialogs::information(this, tr("Prompt"), tr("Redraw, OK"));
    // The true limits the final fit to visible curves.
    p->rescaleAxes(true);
}
