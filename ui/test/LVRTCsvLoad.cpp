// "Load data" with a CSV table of raw samples: time in ms, then U1, I1, ..., U6, I6 per line. The
// values go straight into the chart's raw graphs; the recording store is not involved.
#include "ui/test/LVRT.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/LVRTdrop.h"
#include "ui/test/ProcessingMessage.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextStream>

#include <cmath>
#include <exception>
#include <limits>

namespace {
constexpr int kFields = 13;  // time and the 12 raw values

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
}

bool LVRT::loadCsvData(const QString& path)
{
    // The acquisition draws into the same graphs every second.
    if (m_acquiring) {
        QMessageBox::warning(this, tr("Cannot load"),
                             tr("Data acquisition is in progress. Please stop the running acquisition before "
                                "loading a file."),
                             QMessageBox::Ok);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    showProcessingMessage(tr("Data processing..."));
    clearChart();
    m_drop->clearZoomPlot();
    m_drop->tablegrid->setRowCount(100);
    rebuildChartForRecording();
    lID = 0;
    m_firstKey = 0;
    m_channelCount = 12;
    m_chartReady = false;

    QCustomPlot* plot = m_drop->plotQh->plot();
    qint64 lines = 0;
    qint64 skipped = 0;
    qint64 badTimes = 0;
    qint64 firstBadTimeLine = 0;
    bool first = true;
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
            lID = quint64(key);
            if (first) {
                m_firstKey = key;
                first = false;
            }
            for (int i = 0; i < 12 && i < plot->graphCount(); ++i)
                plot->graph(i)->addData(double(key), values[i + 1]);
        }
    } catch (const std::exception&) {
        // A read error ends the table where it happened; what was read stays on the chart.
    }
    file.close();

    initLVRT();
    recalculate();
    m_chartReady = true;
    if (g_processingShown)
        closeProcessingMessage();
    QStringList problems;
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
