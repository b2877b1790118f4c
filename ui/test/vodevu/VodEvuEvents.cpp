// The fault recorder's event list: filled from the store's events (one cap for the full list and the
// live appends), filtered by type, scanned on request and located on the chart; the capture options.
#include "ui/test/vodevu/VodEvu.h"

#include "platform/Registry.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/vodevu/VodEvuCaptureOptionsDialog.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "ui/test/vodevu/session/EventRowPlan.h"
#include "ui/test/vodevu/session/PqCaptureConfigText.h"

#include <QComboBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Reuses the item of a cell that has one, so refilling a row allocates nothing. A new item belongs
// to the table once setItem has taken it, and the table deletes it when the row is removed.
void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

// The first column is the position in the list, not the event's index: with a filter set, row 0
// shows 1 even if it holds events[17]. Start times turn from milliseconds into seconds, so 12345
// reads 12.345, while durations stay in milliseconds.
void fillRow(QTableWidget* table, int row, const PqEvent& e, const QList<qint64>& frameLosses)
{
    setCell(table, row, 0, QString::number(row + 1));
    setCell(table, row, 1, pqEventTypeName(e.type) + pqFrameLossMark(e, frameLosses));
    setCell(table, row, 2, QString::number(e.startMs / 1000.0, 'f', 3));
    setCell(table, row, 3, QString::number(e.durationMs, 'f', 1));
    setCell(table, row, 4, channelMaskText(quint32(e.channelMask)));
    // Type 5 carries a multiple and the other types a percentage: 1.5 reads "1.5x" for type 5, and
    // 85.2 reads "85.2%" for another type.
    setCell(table, row, 5, QString::number(e.magnitude, 'f', 1) + (e.type == 5 ? QStringLiteral("x") : QStringLiteral("%")));
    setCell(table, row, 6, QString::number(e.severity));
}

} // namespace

// Must run once, after the page's widgets and the session exist. The buttons are found by object
// name, so renaming one breaks its connection only at run time, and a second call would make each
// click act twice.
void VodEvu::wireEventPage()
{
    connect(findChild<QPushButton*>("scanEvents"), &QPushButton::clicked, this, &VodEvu::scanEvents);
    connect(findChild<QPushButton*>("eventSettings"), &QPushButton::clicked, this, &VodEvu::showEventCaptureOptions);
    connect(eventTable, &QTableWidget::cellClicked, this, [this](int row, int) { locateEvent(row); });
    // A filter change only marks the list as stale unless the event page is in front. The tab
    // handler below then does the rebuild when the page is opened, so a hidden table costs
    // nothing.
    connect(eventTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        eventTypeFilter = eventTypeCombo->currentData().toInt();
        eventListDirty = true;
        if (plotPanel->tabpg->currentWidget() == eventPage)
            rebuildEventList();
    });
    connect(plotPanel->tabpg, &QTabWidget::currentChanged, this, [this] {
        if (eventListDirty && plotPanel->tabpg->currentWidget() == eventPage)
            rebuildEventList();
    });
    connect(m_session, &VodEvuSession::eventsReady, this, &VodEvu::onEventsReady);
    connect(m_session, &VodEvuSession::liveEventsAppended, this, &VodEvu::onLiveEventsAppended);
}

// Here listed is the number of rows shown, total the number matching the filter, and all the
// number before filtering. With 5200 matches and 3000 rows the note reads "Showing 3000 of 5200
// events". A filter that matches none of 40 events shows neither hint nor note, because the hint
// depends on all.
void VodEvu::showCapNote(int listed, int total, int all)
{
    eventHint->setVisible(all == 0);
    eventCapNote->setVisible(total > listed);
    eventCapNote->setText(tr("Showing %1 of %2 events").arg(listed).arg(total));
}

void VodEvu::rebuildEventList()
{
    eventListDirty = false;
    QElapsedTimer elapsed;
    elapsed.start();
    // A loaded table has no events: the recording's are not its.
    const QList<PqEvent> events = chartFromCsv ? QList<PqEvent>() : m_session->events();
    const EventRowPlan plan = planEventRows(events, eventTypeFilter, MaxEventRows);
    // Maps each table row to its index in the session's event list. locateEvent relies on it, so
    // it has to change together with the rows.
    eventRowIndex = plan.rows;
    // Painting is held back while the rows are filled, so the table is redrawn once rather than
    // cell by cell.
    eventTable->setUpdatesEnabled(false);
    eventTable->setRowCount(int(eventRowIndex.size()));
    for (int r = 0; r < eventRowIndex.size(); ++r)
        fillRow(eventTable, r, events[eventRowIndex[r]], m_session->frameLossSamples());
    eventTable->setUpdatesEnabled(true);
    showCapNote(int(eventRowIndex.size()), plan.matching, int(events.size()));
    // The stream object writes its text when it is destroyed, so the addition below lands on the
    // same log line.
    auto log = qDebug().noquote();
    log << "[Events] 事件列表刷新" << events.size() << "条 建表耗时=" << elapsed.elapsed() << "ms";
    if (events.size() > MaxEventRows)
        log << "(列表仅显示前 3000)";
}

// Sets the stale flag before the widget checks, so the news is kept even if the page cannot show
// it yet. Marks on the chart are removed when there are no events they could belong to.
void VodEvu::onEventsReady()
{
    eventListDirty = true;
    if (!eventTable || !eventPage || !plotPanel || !plotPanel->tabpg)
        return;
    if (chartFromCsv || m_session->events().isEmpty())
        plotPanel->clearMarks();
    if (plotPanel->tabpg->currentWidget() == eventPage)
        rebuildEventList();
}

void VodEvu::onLiveEventsAppended(QList<PqEvent> evs)
{
    if (!eventTable || evs.isEmpty())
        return;
    // Nothing is appended to a hidden table; the stale flag makes the next visit rebuild it in
    // full, including these events.
    if (plotPanel->tabpg->currentWidget() != eventPage) {
        eventListDirty = true;
        return;
    }
    // The planned rows are indexes into this list, so it must be the full one whenever a store
    // exists. Only without a store does the new batch stand in for it.
    const QList<PqEvent> events = m_session->store() ? m_session->events() : evs;
    // The list keeps the cap of the full rebuild; what is left out is counted in the note. Rows and
    // their event indexes stay aligned.
    const EventRowPlan plan = planAppendedRows(events, int(evs.size()), eventTypeFilter, eventTable->rowCount(),
                                               MaxEventRows);
    if (!plan.rows.isEmpty()) {
        // Taken before the table grows, as new rows go behind the old ones: with 120 rows and 3
        // planned, rows 120 to 122 are filled.
        const int old = eventTable->rowCount();
        eventTable->setUpdatesEnabled(false);
        eventTable->setRowCount(old + int(plan.rows.size()));
        for (int j = 0; j < plan.rows.size(); ++j) {
            eventRowIndex.append(plan.rows[j]);
            fillRow(eventTable, old + j, events[plan.rows[j]], m_session->frameLossSamples());
        }
        eventTable->setUpdatesEnabled(true);
    }
    eventListDirty = false;
    showCapNote(eventTable->rowCount(), plan.matching, int(events.size()));
    QScrollBar* bar = eventTable->verticalScrollBar();
    // Follows new events only when the view is already near the end, so someone reading further up
    // keeps their place. With a maximum of 200, a value of 196 scrolls and 195 does not.
    if (bar->value() >= bar->maximum() - 4)
        eventTable->scrollToBottom();
}

void VodEvu::scanEvents()
{
    if (plotPanel->plotQh->plot()->graphCount() == 0) {
        QMessageBox::information(this, tr("Scan events"), tr("Please finish a test or load data first"));
        return;
    }
    if (refuseOnCsvTable(tr("Scan events")) || !m_session->store())
        return;
    if (!captureConfig.enabled) {
        QMessageBox::information(this, tr("Scan events"),
                                 tr("Event capture is disabled. Enable it in the \"Events\" option first."));
        return;
    }
    qDebug() << "[Events] 手动触发扫描";
    // Marks and selection refer to the old results, so they go before the scan starts. The list is
    // refilled through onEventsReady when the session reports its events.
    plotPanel->clearMarks();
    eventTable->clearSelection();
    eventListDirty = true;
    m_session->scanEvents();
}

void VodEvu::locateEvent(int row)
{
    if (chartFromCsv || !m_session->store() || row < 0 || row >= eventRowIndex.size())
        return;
    const QList<PqEvent> events = m_session->events();
    const int a = eventRowIndex[row];
    // The session's events may have been replaced since the table was filled, so the stored index
    // is checked against the current list too.
    if (a < 0 || a >= events.size())
        return;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    if (plot->graphCount() == 0) {
        QMessageBox::warning(this, tr("Notice"), tr("Please finish a test or load data first"));
        return;
    }
    const PqEvent& e = events[a];
    const double s = double(e.startSample);
    const double end = double(e.endSample);
    // The margin on each side is half the event's length but at least 2560 samples. An event from
    // 100000 to 110000 gets 5000 and shows 95000 to 115000; one of 1000 samples gets 2560, as does
    // one whose end is not after its start.
    const double m = end - s <= 1 ? 2560.0 : qMax(2560.0, (end - s) / 2);
    plot->xAxis->setRange(s - m, end + m);
    // The ends are put in order, so an event whose end lies before its start still gives a valid
    // band.
    plotPanel->markEvent(qMin(s, end), qMax(s, end));
    redrawTimer.start(50);
    qDebug() << "[Events] 定位事件#" << row + 1 << pqEventTypeName(e.type) << "[" << e.startSample << ","
             << e.endSample << "]";
}

void VodEvu::showEventCaptureOptions()
{
    VodEvuCaptureOptionsDialog dialog(captureConfig, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The current configuration is passed in as the base for the dialog's result. The member is
    // updated first because both registry values and the session take their settings from it; the
    // rules are stored under a key of their own. Cancelling leaves all of them as they were.
    captureConfig = dialog.config(captureConfig);
    Registry::setValue(QStringLiteral("VodEvuEvents"), serializePqCaptureConfig(captureConfig));
    Registry::setValue(QStringLiteral("VodEvuEventRules"), serializePqEventRules(captureConfig.rules));
    m_session->setCaptureConfig(captureConfig);
    qDebug().noquote() << "[Events] 配置更新:" << serializePqCaptureConfig(captureConfig) << "特定事件规则数="
                       << captureConfig.rules.size();
}
