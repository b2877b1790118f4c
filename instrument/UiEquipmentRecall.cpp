// Harmonic and waveform recall: the instrument is held, the lists or traces are asked for one by
// one, and each complete reply goes into the data view's tables (and the open viewer window).
#include "instrument/UiEquipment.h"

#include "app/services/messgeWindow.h"
#include "instrument/PageDialogs.h"
#include "instrument/Qdata.h"
#include "instrument/ScpiReply.h"
#include "viewers/UiInputDropHarm.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"
#include "viewers/UiInputLerpDrop.h"

#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTcpSocket>
#include <QThread>
#include <QTime>
#include <QtConcurrent>

#include <spdlog/spdlog.h>

namespace {
const char* const kRowTimeFormat = "yyyy-MM-dd hh:mm:ss:zzz";
}

// Prepares what both recalls need and returns true only when one may begin. A state other than
// "call" or "connect" means the route is in use, and then nothing is touched.
bool UiEquipment::recallStart(const QString& label)
{
    if (!m_connected) {
        PageDialogs::question(this, tr("Prompt"), tr("Please connect and try again!"));
        return false;
    }
    if (m_state != QLatin1String("call") && m_state != QLatin1String("connect"))
        return false;
    // Polling stops first, so no new value query can mix with the recall. A poll reply still on
    // its way then gets up to 100 ms to arrive and is thrown away with the buffer.
    m_pollTimer.stop();
    if (m_state == QLatin1String("call") && m_socket)
        m_socket->waitForReadyRead(100);
    m_rxBuffer.clear();
    delete m_recallWindow;
    m_recallWindow = new messgeWindow(nullptr);
    m_recallWindow->show();
    m_recallWindow->progressBar->setRange(0, 6);
    m_recallWindow->progressBar->setValue(0);
    m_recallWindow->setWindowTitle(tr("Call"));
    m_recallWindow->label->setText(label);
    return true;
}

// State and counter are set before the watcher starts and the command goes out: the watcher reads
// the counter, and the state gives the reply its route. After the first query, onHarmReply asks
// for the other lists.
void UiEquipment::sendHarm()
{
    if (!recallStart(tr("Recall harmonic data...")))
        return;
    m_state = QStringLiteral("harm");
    m_harmItem = 1;
    startRecallWatcher(true);
    m_rxBuffer.clear();
    writeCommand(ScpiReply::harmonicStartCommand(m_model, m_harmItemCount, m_harmRows).toLatin1());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void UiEquipment::sendWave()
{
    if (!recallStart(tr("Recall waveform data...")))
        return;
    m_state = QStringLiteral("wave");
    m_waveTrace = 1;
    startRecallWatcher(false);
    writeCommand(QStringLiteral(":WAVeform:MODE MODE%1\n").arg(m_waveMode == 1 ? 2 : 1).toLatin1());
    // Events run during this wait, and the watcher is already counting. In the mode with the 1000
    // ms pause, about half of its two seconds is over before the first trace is asked for.
    waitWithEvents(m_waveMode == 1 ? 10 : 1000);
    // Hold, trace choice and data request go out as one line; onWaveReply asks for the following
    // traces one at a time.
    writeCommand(":WAVeform:HOLD ON;:WAVEFORM:TRACE U1;:WAVeform:SEND?\n");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    spdlog::debug("wave recall sent {}", QTime::currentTime().toString("hh:mm:ss.zzz").toStdString());
}

// Starts a worker thread that moves the progress bar and checks once whether the instrument
// answered at all. It touches no widget itself: each change is queued to the thread of the
// application object, where the guarded pointers show whether window and page still exist.
void UiEquipment::startRecallWatcher(bool harmonic)
{
    m_recallActive = 1;
    m_watcher.waitForFinished();
    QPointer<messgeWindow> window = m_recallWindow;
    QPointer<UiEquipment> self = this;
    m_watcher = QtConcurrent::run([this, self, window, harmonic] {
        int t = 0;
        while (m_recallActive.load() != 0) {
            QThread::msleep(100);
            ++t;
            // Runs through 1, 2, 3, 4, 5, 0 and starts again, so the bar shows activity and not
            // the share done.
            const int progress = t % 6;
            QMetaObject::invokeMethod(
                qApp, [window, progress] {
                    if (window)
                        window->progressBar->setValue(progress);
                },
                Qt::QueuedConnection);
            // 20 rounds of 100 ms, about two seconds, and the only time limit here. A counter
            // still at 1 means that no reply has been counted; with a higher one the loop goes on
            // until m_recallActive becomes 0.
            if (t == 20) {
                const int counter = harmonic ? m_harmItem.load() : m_waveTrace.load();
                if (counter <= 1) {
                    int expected = 1;
                    // Only the watcher that still owns the recall declares it failed.
                    if (m_recallActive.compare_exchange_strong(expected, 0)) {
                        QMetaObject::invokeMethod(
                            qApp, [self, harmonic] {
                                if (self)
                                    self->onRecallTimeout(harmonic);
                            },
                            Qt::QueuedConnection);
                    }
                    return;
                }
            }
        }
    });
}

// Runs in the application's main thread, some time after the watcher queued it.
void UiEquipment::onRecallTimeout(bool harmonic)
{
    // No reply came: release the instrument, go back to polling and say so.
    const QString expectedState = harmonic ? QStringLiteral("harm") : QStringLiteral("wave");
    // The recall may have ended while this call waited in the queue. The hold is released and the
    // state reset only if the same kind of recall is still active.
    if (m_state == expectedState) {
        writeCommand(harmonic ? ":HOLD OFF\n" : ":WAVeform:HOLD OFF\n");
        m_rxBuffer.clear();
        m_lateRecallReply = true;
        m_state = QStringLiteral("call");
        m_harmItem = 1;
        m_waveTrace = 1;
        if (m_polling)
            m_pollTimer.start();
    }
    if (m_recallWindow) {
        m_recallWindow->label->setText(harmonic ? tr("Recall harmonic data,failed!") : tr("Recall waveform data,failed!"));
        // Keeps the text on view for a moment. Events run meanwhile and the window may go away,
        // hence the second test before closing it.
        waitWithEvents(100);
        if (m_recallWindow)
            m_recallWindow->close();
    }
}

// Common end of a recall that ran through its items: the hold is released and the state goes back
// to "call" before the timer starts, since commRead does not ask in another state.
void UiEquipment::finishRecall(bool harmonic, bool ok)
{
    Q_UNUSED(ok)
    writeCommand(harmonic ? ":HOLD OFF\n" : ":WAVeform:HOLD OFF\n");
    m_rxBuffer.clear();
    m_state = QStringLiteral("call");
    if (harmonic)
        m_harmItem = 1;
    else
        m_waveTrace = 1;
    if (m_polling)
        m_pollTimer.start();
}

// One reply is one list: field i goes to row i of the column numbered m_harmItem, and column 0 is
// left alone. The counter moves on after each reply, and the next list is asked for only then, so
// one query is open at a time.
void UiEquipment::onHarmReply(const QStringList& fields)
{
    const int n = int(fields.size());
    QTableWidget* table = dataView()->tableHarm;
    // A short list is skipped, not asked for again, and its column keeps what it held. With 3
    // lists and a short second one, list 3 is still requested; the failure text appears only when
    // the short one is the last.
    if (n < m_harmRows) {
        setLamp("#C00000");
        ++m_harmItem;
        if (m_harmItem > m_harmItemCount) {
            finishRecall(true, false);
            if (m_recallWindow) {
                m_recallActive = 0;
                m_recallWindow->label->setText(tr("Recall harmonic data,failed!"));
                waitWithEvents(100);
                if (m_recallWindow)
                    m_recallWindow->close();
            }
        } else {
            writeCommand(QStringLiteral(":NUMeric:LIST:VALue? %1\n").arg(m_harmItem.load()).toLatin1());
        }
        return;
    }
    const int column = m_harmItem;
    for (int i = 0; i < n && i < table->rowCount(); ++i) {
        if (column < table->columnCount())
            table->setItem(i, column, new QTableWidgetItem(ScpiReply::cellText(ScpiReply::value(fields.at(i)))));
    }
    ++m_harmItem;
    if (m_harmItem <= m_harmItemCount) {
        if (m_connected)
            writeCommand(QStringLiteral(":NUMeric:LIST:VALue? %1\r\n").arg(m_harmItem.load()).toUtf8());
        return;
    }
    // Done before the copying below, so the instrument is released and polling resumes without
    // waiting for the viewer.
    finishRecall(true, true);
    Qdata* data = dataView();
    if (data->m_harmWindowOpened && data->m_harmWindow) {
        QTableWidget* view = data->m_harmWindow->plotPanel->tablegrid;
        const int rows = table->rowCount();
        const int cols = table->columnCount();
        const int r = view->rowCount();
        view->insertRow(r);
        view->setItem(r, 0, new QTableWidgetItem(QDateTime::currentDateTime().toString(QLatin1String(kRowTimeFormat))));
        for (int c = 1; c < cols; ++c) {
            // The whole table becomes one viewer row, column after column, behind the time stamp.
            // With 50 rows, the cell in column 2, row 3 goes to 1 + 1 * 50 + 3 = 54. Missing cells
            // leave their place empty, so the others do not shift.
            for (int j = 0; j < rows; ++j) {
                if (const QTableWidgetItem* cell = table->item(j, c))
                    view->setItem(r, 1 + (c - 1) * rows + j, new QTableWidgetItem(cell->text()));
            }
        }
        data->m_harmWindow->gotoRow(3);
    }
    if (m_recallWindow) {
        // Ends the watcher's loop before the final text is shown.
        m_recallActive = 0;
        m_recallWindow->label->setText(tr("Recall harmonic data,OK!"));
        waitWithEvents(100);
        if (m_recallWindow)
            m_recallWindow->close();
    }
}

// Takes one trace for each reply and asks for the next, as onHarmReply does for lists. The mode
// decides the expected length, the table and the layout: one column for each trace in mode 1,
// otherwise two.
void UiEquipment::onWaveReply(const QStringList& fields)
{
    const int n = int(fields.size());
    m_waveExpected = m_waveMode == 1 ? 2049 : 2002;
    spdlog::debug("wave reply {} of {}", n, m_waveExpected);
    Qdata* data = dataView();
    // A short trace is not written to the table; the next one is requested, or the recall ends as
    // failed if it was the last.
    if (n < m_waveExpected) {
        setLamp("#C00000");
        ++m_waveTrace;
        spdlog::debug("err");
        if (m_waveTrace > m_waveTraces.size()) {
            finishRecall(false, false);
            if (m_recallWindow) {
                m_recallActive = 0;
                m_recallWindow->label->setText(tr("Recall waveform data,failed!"));
                waitWithEvents(100);
                if (m_recallWindow)
                    m_recallWindow->close();
            }
        } else {
            // The trace counter starts at 1 and the list at 0, hence the minus one.
            writeCommand(QStringLiteral(":WAVEFORM:TRACE %1;:WAVeform:SEND?\n")
                             .arg(m_waveTraces.at(m_waveTrace - 1))
                             .toLatin1());
        }
        return;
    }
    const int trace = m_waveTrace;
    if (m_waveMode == 1) {
        QTableWidget* table = data->tableWave;
        table->setRowCount(n);
        for (int i = 0; i < n; ++i)
            table->setItem(i, trace, new QTableWidgetItem(ScpiReply::cellText(ScpiReply::value(fields.at(i)))));
    } else {
        QTableWidget* table = data->tableWave2;
        table->setRowCount(n / 2);
        // The fields come in pairs that share a row. For trace 2, fields 0 and 1 go to row 0,
        // columns 3 and 4, and fields 2 and 3 to row 1. Rounding down to an even count drops an
        // unpaired last field, for which there is no row.
        for (int i = 0; i < (n / 2) * 2; ++i) {
            const int column = i % 2 == 0 ? 2 * trace - 1 : 2 * trace;
            table->setItem(i / 2, column, new QTableWidgetItem(ScpiReply::cellText(ScpiReply::value(fields.at(i)))));
        }
    }
    ++m_waveTrace;
    if (m_waveTrace <= m_waveTraces.size()) {
        if (m_connected)
            writeCommand(QStringLiteral(":WAVEFORM:TRACE %1;:WAVeform:SEND?\n")
                             .arg(m_waveTraces.at(m_waveTrace - 1))
                             .toLatin1());
        return;
    }
    finishRecall(false, true);
    // The viewer gets the data only if it was opened for the mode just recalled.
    if (data->m_waveWindowKind == m_waveMode) {
        UiInputLerp* viewer = m_waveMode == 1 ? data->m_extractWindow : data->m_extremeWindow;
        QTableWidget* source = m_waveMode == 1 ? data->tableWave : data->tableWave2;
        if (viewer) {
            // Read before the rows are appended, so it is the index of the first new row, where
            // the mark is set.
            const int r0 = viewer->canvas->rowCount();
            const int rows = source->rowCount();
            const int cols = source->columnCount();
            const QString stamp = QDateTime::currentDateTime().toString(QLatin1String(kRowTimeFormat));
            // A trace that answered short leaves its later cells out: they end the row early.
            QList<QStringList> block;
            block.reserve(rows);
            for (int i = 0; i < rows; ++i) {
                // The first row carries the date and time, the others their distance from it, the
                // duration being spread evenly over the rows. With 1000 rows and 100 ms, row 500
                // is labelled +50.000ms.
                QStringList fields{i == 0 ? stamp : QStringLiteral("+%1ms").arg(i * m_waveDurationMs / rows, 0, 'f', 3)};
                for (int c = 1; c < cols; ++c) {
                    const QTableWidgetItem* cell = source->item(i, c);
                    fields << (cell ? cell->text() : QString());
                }
                // Only missing cells at the end are cut. One between filled cells stays as an
                // empty field, so later values keep their column, and the time label is kept in
                // any case.
                while (fields.size() > 1 && fields.last().isNull())
                    fields.removeLast();
                block << fields;
            }
            viewer->canvas->appendRows(block);
            viewer->appendGraphRows(rows);
            viewer->canvas->addMark(r0, stamp);
        }
    }
    if (m_recallWindow) {
        m_recallActive = 0;
        m_recallWindow->label->setText(tr("Recall waveform data,OK!"));
        waitWithEvents(100);
        if (m_recallWindow)
            m_recallWindow->close();
    }
}
