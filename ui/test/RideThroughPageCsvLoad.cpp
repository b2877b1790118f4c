// "Load data" with a CSV table of raw samples: time in ms, then U1, I1, ..., U6, I6 per line. The
// values go straight into the chart's raw graphs, and into the recording store, which works out the
// RMS values, powers and reactive currents from them: the dip scans read those.
#include "ui/test/RideThroughPage.h"

#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/RideThroughDrop.h"
#include "ui/test/ProcessingMessage.h"
#include "ui/test/lvrt/RideThroughSession.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextStream>

#include <spdlog/spdlog.h>

#include <cmath>
#include <exception>
#include <limits>

namespace {
constexpr int kFields = 13;  // time and the 12 raw values
// The store's rows count from sample 0: a table that starts later is preceded by its first row,
// for at most ten minutes.
constexpr int kMaxLeadingKey = 10 * 60 * 12800;

enum class LineResult { Ok, Short, BadTime };

// The first 13 fields of a line as numbers and the line's sample key, ceil(time / 5 ms × 64).
// Short: fewer numeric fields. BadTime: a time that is not finite or whose key does not fit.
LineResult parseLine(const QString& line, double* values, int* key)
{
    const QStringList fields = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (fields.size() < kFields)
        return LineResult::Short;
    for (int i = 0; i < kFields; ++i) {
        bool ok = false;
        values[i] = fields.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return LineResult::Short;
    }
    const double k = std::ceil(values[0] / 5.0 * 64.0);
    if (!std::isfinite(k) || k < double(std::numeric_limits<int>::min()) ||
        k > double(std::numeric_limits<int>::max()))
        return LineResult::BadTime;
    *key = int(k);
    return LineResult::Ok;
}

// The table's copy for the store, one row of 12 floats per key from the first key on. A gap in the
// keys repeats the row before it; a gap of more than a second means the table is not one recording
// at the store's rate, and the copy ends there (the chart still shows every line).
struct StoreCopy
{
    static constexpr int kMaxGap = 12800;
    int firstKey = -1;
    bool ended = false;
    QList<float> rows;

    void put(int key, const double* values)
    {
        if (ended)
            return;
        if (firstKey < 0)
            firstKey = key;
        const qint64 next = firstKey + rows.size() / 12;
        if (key < next)
            return;  // a key seen before keeps its first values
        if (key - next > kMaxGap) {
            ended = true;
            return;
        }
        QList<float> row(12);
        for (int c = 0; c < 12; ++c)
            row[c] = float(values[c + 1]);
        const QList<float> held = rows.isEmpty() ? row : rows.mid(rows.size() - 12, 12);
        for (qint64 k = next; k < key; ++k)
            rows.append(held);
        rows.append(row);
    }
};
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
    StoreCopy copy;
    QString readError;
    try {
        QTextStream in(&file);
        in.readLine();  // header
        double values[kFields];
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (++lines % 10000 == 0)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            int key = 0;
            const LineResult result = parseLine(line, values, &key);
            if (result == LineResult::Short) {
                ++skipped;
                continue;
            }
            if (result == LineResult::BadTime) {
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
