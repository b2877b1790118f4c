// Numeric polling: the start command, the poll tick and the spreading of each reply over the
// chart, the live table, the CSV rows and the "Value" column.
#include "instrument/UiEquipment.h"

#include "instrument/EquipmentShell.h"
#include "instrument/PageDialogs.h"
#include "views/acquisition/Qctr.h"
#include "instrument/Qdata.h"
#include "instrument/ScpiReply.h"
#include "instrument/UiEquipWave.h"
#include "views/paramtree/ItemSetupCommand.h"
#include "toolkit/plot/PlotPageForm.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/plot.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTime>

#include <spdlog/spdlog.h>

namespace {
// Used both to write the time cell and to parse it back for the interval column in onNumericReply,
// so the two uses must keep the same format.
const char* const kRowTimeFormat = "yyyy-MM-dd hh:mm:ss:zzz";
}

// The connection and each "Command" cell are checked before a button changes or a byte is sent, so
// a refused start leaves the page as it was. Only then are the start line sent, the instrument
// given time and the timer started; fast decides just which of the two other controls is locked.
void UiEquipment::comm_start(bool fast)
{
    if (!m_connected) {
        PageDialogs::warning(this, tr("Error"),
                             tr("Connection timed out or server not started, please reconnect!")
                                 + m_ctr->iplineEdit->text());
        m_socket = nullptr;
        m_connected = false;
        return;
    }
    // The "Command" cells come from dropped parameters, project files and typing: each goes into
    // the start line as it stands, so one that would end the item or the line is refused here.
    QStringList extra;
    QTableWidget* def = dataView()->tableDef;
    for (int i = 0; i < def->rowCount(); ++i) {
        const QTableWidgetItem* item = def->item(i, 1);
        // A missing cell adds an empty string instead of being skipped. List index and table row
        // therefore stay equal, which lets the refused index pick the name cell below.
        extra << (item ? item->text() : QString());
    }
    const int refused = ItemSetupCommand::firstUnsendable(extra);
    if (refused >= 0) {
        const QTableWidgetItem* name = def->item(refused, 0);
        // The index counts from 0 and the message from 1, so index 2 is reported as row 3. The
        // name and the reason are filled in by one two-argument call, so a "%3" typed into a name
        // is not replaced.
        PageDialogs::warning(this, tr("Error"),
                             tr("Row %1 (\"%2\") of the \"Drag & Drop\" list was refused: %3 Nothing was sent.")
                                 .arg(refused + 1)
                                 .arg(name ? name->text() : QString(), ItemSetupCommand::refusalText(extra.at(refused))));
        return;
    }
    m_wave->actStart->setEnabled(false);
    if (fast)
        m_wave->actStop->setEnabled(false);
    else
        m_wave->btnFast->setEnabled(false);

    const QString command = ScpiReply::startCommand(m_itemCmd, extra);
    // Counted from the finished command, so the extra items of the table are included.
    m_pollValueCount = ScpiReply::normalItemCount(command);
    restartTimeOrigin();
    writeCommand(command.toLatin1());
    m_noticeLabel->setText(tr("Send:") + command);
    m_noticeLabel->setToolTip(command);
    // Events keep running during these 200 ms, but the timer starts only afterwards, so this start
    // sends no value query before then. Bytes left in the buffer by then are dropped below.
    waitWithEvents(200);

    m_pollTimer.start(m_ctr->pollInterval);
    m_polling = true;
    dataView()->setCommState(m_connected, true);
    // commRead returns without asking unless the state is "call".
    m_state = QStringLiteral("call");
    m_rxBuffer.clear();
    m_pollClock.start();
    m_harmItem = 1;
    m_waveTrace = 1;
    // The box was ticked earlier and will emit no change signal now, so its handler is called
    // directly.
    if (m_wave->wavePlot->ui->chkTracker->isChecked())
        m_wave->wavePlot->on_chkTracker_stateChanged(Qt::Checked);
    setDockIcon("media-playback-start");
}

// One poll tick: it sends the query and waits up to a second for data, but does not parse the
// reply itself. Only the timeout is handled here, by a red lamp and a new start of the timer.
void UiEquipment::commRead()
{
    setLamp("#0000C0");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    m_rxBuffer.clear();
    // Tested after processEvents, because a handler run there may have disconnected the page or
    // begun a recall.
    if (!m_connected || !m_socket || m_state != QLatin1String("call"))
        return;
    writeCommand(":NUMERIC:NORMAL:VALUE?\r\n");
    if (!m_socket->waitForReadyRead(1000)) {
        spdlog::debug("{} err", QTime::currentTime().toString("hh:mm:ss.zzz").toStdString());
        setLamp("#C00000");
        if (m_polling && m_state == QLatin1String("call"))
            m_pollTimer.start();
    }
}

// The reply is split by position: the first values belong to the curves, one for each graph, and
// the rest to the "Value" column. With 4 graphs and 7 values, values 0 to 3 are plotted and 4 to 6
// go to rows 0 to 2, while the live table and the CSV take all 7.
void UiEquipment::onNumericReply(const QStringList& values)
{
    Qdata* data = dataView();
    QTableWidget* grid = data->tablegrid;
    const int row = grid->rowCount();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString timeText = QDateTime::fromMSecsSinceEpoch(now).toString(QLatin1String(kRowTimeFormat));
    QCustomPlot* p = m_wave->chartPlot();
    const int graphs = p->graphCount();
    const int interval = m_pollTimer.interval();

    // Overrange words and other non-numbers stay out of the data: a gap in the curve, an empty cell.
    // The recording keeps the numbers as the instrument sent them.
    QList<double> numbers;
    QStringList cells;
    QStringList recorded;
    for (const QString& v : values) {
        numbers << ScpiReply::value(v);
        cells << ScpiReply::cellText(numbers.last());
        recorded << ScpiReply::recordedText(v);
    }

    // The interval picks the outputs. At 20 ms curves and table are both updated, at 10 ms only
    // the curves, and at 3 ms neither; a CSV row is emitted in all three cases.
    if (m_polling && interval > 3) {
        const double t = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        // A reply shorter than the graph list is dropped whole, before the table and the CSV, and
        // numbers.at(i) below can't run past the end.
        if (graphs > values.size()) {
            setLamp("#C00000");
            return;
        }
        setLamp("#00FF00");
        for (int i = 0; i < graphs; ++i) {
            QCPGraph* g = p->graph(i);
            g->addData(t, numbers.at(i));
            const int count = g->dataCount();
            // With automatic Y scaling off, the axis is still fitted when a curve reaches 10, 100
            // and 200 points, and the time strip then takes over the right axis range.
            if (!m_wave->wavePlot->m_autoY && (count == 10 || count == 100 || count == 200)) {
                m_wave->adaptY();
                if (p->yAxis2)
                    m_wave->timeStrip()->yAxis2->setRange(p->yAxis2->range());
            }
        }
        replot();
        if (m_wave->wavePlot->m_autoY)
            m_wave->wavePlot->autoScaleY();
    } else {
        spdlog::debug("polling {} interval {}", m_polling ? "true" : "false", interval);
        m_noticeLabel->setText(tr("Sample rate > 250: curves stop updating, please use data logging"));
    }

    if (interval <= 17) {
        m_noticeLabel->setText(tr("Sample rate > 50: table stops updating, please view the curves"));
        // The blank second field stands in for the interval, so the values start in the same CSV
        // column as in the rows written below.
        emit writeCsv(timeText + QStringLiteral(", ,") + recorded.join(QLatin1Char(',')) + QLatin1Char('\n'));
    } else {
        grid->insertRow(row);
        grid->setItem(row, 0, new QTableWidgetItem(timeText));
        // Without a readable time in the row above, as for the first row, the interval comes out
        // as 0.000. From 12:00:00:000 to 12:00:01:250 it is 1.250.
        qint64 previous = now;
        if (row > 0 && grid->item(row - 1, 0)) {
            const QDateTime prev =
                QDateTime::fromString(grid->item(row - 1, 0)->text(), QLatin1String(kRowTimeFormat));
            if (prev.isValid())
                previous = prev.toMSecsSinceEpoch();
        }
        const QString intervalText = QString::number((now - previous) / 1000.0, 'f', 3);
        grid->setItem(row, 1, new QTableWidgetItem(intervalText));
        for (int i = 0; i < cells.size(); ++i) {
            // Values beyond the last column are missing from the table only; the CSV row still has
            // them.
            if (2 + i >= grid->columnCount())
                break;
            if (!cells.at(i).isEmpty())
                grid->setItem(row, 2 + i, new QTableWidgetItem(cells.at(i)));
        }
        if (m_autoScroll)
            grid->verticalScrollBar()->setValue(row);
        // Last: starting a new part of the recording clears the table, this row included.
        emit writeCsv(timeText + QLatin1Char(',') + intervalText + QLatin1Char(',')
                      + recorded.join(QLatin1Char(',')) + QLatin1Char('\n'));
    }

    const double r = data->spinB->value();
    // The spin box value is a step towards 10. With 2.5, a refresh leaves 2.5, the next replies
    // make 5 and 7.5, and the third reaches 10 and refreshes again. A step of 10 refreshes on each
    // reply, a step of 0 adds nothing.
    if (m_valueRefreshAcc + r < 10) {
        m_valueRefreshAcc += r;
    } else {
        m_valueRefreshAcc = r;
        QTableWidget* def = data->tableDef;
        // Unlike in the live table, an empty text is written too, so an old reading does not stay
        // beside an item that has no number now.
        for (int k = 0; k < values.size() - graphs && k < def->rowCount(); ++k)
            def->setItem(k, 2, new QTableWidgetItem(cells.at(graphs + k)));
    }
}

// A value of 0 or less leaves its setting alone, so a caller can change one of the two. The first
// argument is only a signal: the span itself is read from the spin box.
void UiEquipment::spinchanged(double a, double b)
{
    if (a > 0)
        m_spanSeconds = m_ctr->spinPoints->value();
    if (b > 0) {
        const int c = qRound(b);
        m_pollTimer.setInterval(c);
        m_noticeLabel->setText(tr("Send:") + QStringLiteral(":NUMERIC:NORMAL:VALUE %1\r\n").arg(c));
    }
}

void UiEquipment::replot()
{
    if (!m_polling || !m_connected)
        return;
    QCustomPlot* strip = m_wave->timeStrip();
    // While the view is held, the width now on screen becomes the span, so the next lines move the
    // window along without undoing the zoom.
    if (m_wave->viewHeld)
        m_spanSeconds = strip->xAxis->range().size();
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // Right alignment puts the newest moment at the right edge: a span of 60 shows the last 60
    // seconds. The keys are in seconds, like those added in onNumericReply.
    strip->xAxis->setRange(now, m_spanSeconds, Qt::AlignRight);
    m_wave->wavePlot->updateTracers(true);
    // An open zoom window is refreshed in place of the comparison plot, which stays as it is for
    // this round.
    if (m_wave->zoomWindowShown) {
        m_wave->refreshZoomWindow();
        return;
    }
    QCustomPlot* compare = dataView()->plotM;
    if (compare->graphCount() > 0) {
        compare->xAxis->rescale();
        compare->replot(QCustomPlot::rpQueuedReplot);
    }
}
