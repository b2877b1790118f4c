// "Load data" with a CSV table of raw samples: time in ms, then U1, I1, ..., U6, I6 per line. The
// values go straight into the chart's raw graphs, and into the recording store, which works out the
// RMS values, powers and reactive currents from them: the dip scans read those.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughCsvTable.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextStream>

#include <spdlog/spdlog.h>

#include <exception>

namespace {
// The store's rows count from sample 0: a table that starts later is preceded by its first row,
// for at most ten minutes.
constexpr int kMaxLeadingKey = 10 * 60 * 12800;
}


bool RideThroughPage::loadCsvData(const QString& path)
{
    // The acquisition draws into the same graphs every second.
    if (m_session->isAcquiring()) {
        QMessageBox::warning(this, tr("Cannot load"),
                             tr("Data acquisition is in progress. Please stop the running acquisition before "
                                "loading a file."),
                             QMessageBox::Ok);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Load data"),
                             tr("The file cannot be opened:\n%1\n%2").arg(path, file.errorString()), QMessageBox::Ok);
        return false;
    }

    showProcessingMessage(tr("Data processing..."));
    clearChart();
    m_drop->clearZoomPlot();
    m_drop->tablegrid->setRowCount(100);
    rebuildChartForRecording();
    m_session->setSampleCount(0);
    m_firstKey = 0;
    m_session->setChannelCount(12);
    m_chartReady = false;

    QCustomPlot* plot = m_drop->plotQh->plot();
    qint64 lines = 0;
    qint64 skipped = 0;
    qint64 badTimes = 0;
    qint64 firstBadTimeLine = 0;
    bool first = true;
    RideThroughCsvTable copy;
    QString readError;
    try {
        QTextStream in(&file);
        in.readLine();  // header
        double values[RideThroughCsvTable::kFields];
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (++lines % 10000 == 0)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            int key = 0;
            const RideThroughCsvTable::Line result = RideThroughCsvTable::parseLine(line, values, &key);
            if (result == RideThroughCsvTable::Line::Short) {
                ++skipped;
                continue;
            }
            if (result == RideThroughCsvTable::Line::BadTime) {
                if (badTimes++ == 0)
                    firstBadTimeLine = lines + 1;  // the header is line 1
                continue;
            }
            m_session->setSampleCount(quint64(key));
            if (first) {
                m_firstKey = key;
                first = false;
            }
            for (int i = 0; i < 12 && i < plot->graphCount(); ++i)
                plot->graph(i)->addData(double(key), values[i + 1]);
            copy.put(key, values);
        }
    } catch (const std::exception& e) {
        // A read error ends the table where it happened; what was read stays on the chart, and the
        // user is told where and why it ended.
        readError = tr("Reading stopped at line %1: %2").arg(lines + 1).arg(QString::fromLocal8Bit(e.what()));
    }
    file.close();

    bool stored = false;
    LvrtStoreWorker* store = this->store();
    if (store && !copy.rows.isEmpty() && copy.firstKey >= 0 && copy.firstKey <= kMaxLeadingKey) {
        qint64 rows = 0;
        QMetaObject::invokeMethod(
            store, [store, &copy, &rows] { rows = store->loadRawRows(copy.rows, copy.firstKey, 12800); },
            Qt::BlockingQueuedConnection);
        m_session->setRecordingPath(QString());
        stored = rows > 0;
    } else if (store && !copy.rows.isEmpty()) {
        spdlog::warn("[CSV] the table starts at sample {}: not copied to the store, it is not scanned", copy.firstKey);
    }
    initRecordingChart();
    // With the table in the store, the chart shows what the scan reads, RMS curves included.
    if (stored)
        refreshPlotFromPyramid();
    recalculate();
    m_chartReady = true;
    if (g_processingShown)
        closeProcessingMessage();
    QStringList problems;
    if (!readError.isEmpty())
        problems << readError;
    if (skipped > 0)
        problems << tr("%1 line(s) with fewer than 13 numeric fields were skipped.").arg(skipped);
    if (badTimes > 0)
        problems << tr("%1 line(s) with a time that is not a number or out of range were skipped, the first "
                       "at line %2.")
                        .arg(badTimes)
                        .arg(firstBadTimeLine);
    if (!problems.isEmpty())
        QMessageBox::warning(this, tr("Load data"), problems.join(QLatin1Char('\n')), QMessageBox::Ok);
    return true;
}
