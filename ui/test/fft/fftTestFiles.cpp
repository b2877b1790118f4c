// The FFT test page's files: the chart as a picture, the twelve curves exported to and imported
// from "fftTest*.csv" (time in ms, then one column per curve).
#include "ui/test/fft/fftTest.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/shared/link/LinkPageFrame.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextStream>

#include <cmath>
#include <vector>

namespace {
constexpr double kMsPerKey = 0.015625 * 5;
constexpr int kEventsEvery = 10000;

QString dateStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss"));
}

void inform(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text);
}
}

void fftTest::onExportCurveTriggered()
{
    exportPng();
}

void fftTest::onExportTriggered()
{
    exportCsv(false);
}

void fftTest::onExportDataTriggered()
{
    exportCsv(true);
}

void fftTest::exportPng()
{
    m_panel->exportChartPicture();
}

void fftTest::exportCsv(bool selected)
{
    QCustomPlot* plot = m_panel->plotQh->plot();
    const double from = selected ? selectBand()->leftKey : 1.0;
    const double to = selected ? selectBand()->rightKey : double(m_curves->sampleCount);
    const QString path =
        OutputDirectory::instance().filePath(QStringLiteral("fftTest") + dateStamp() + QStringLiteral(".csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QMessageBox::warning(this, tr("Export Csv"), tr("Cannot write %1: %2").arg(path, file.errorString()));
        return;
    }
    showProcessingMessage(tr("Data processing..."));

    QString text = tr("Time");
    const int curves = plot->graphCount();
    for (int j = 0; j < curves; ++j)
        text += QLatin1Char(',') + plot->graph(j)->name();
    text += QLatin1Char('\n');
    if (curves > 0 && !plot->graph(0)->data()->isEmpty()) {
        const auto keys = plot->graph(0)->data();
        auto it = keys->findBegin(from, true);
        const auto stop = keys->findEnd(to, true);
        // Every curve's value at a line's key: its first point at or after the key, else its last.
        std::vector<QCPGraphDataContainer::const_iterator> at;
        for (int j = 0; j < curves; ++j)
            at.push_back(plot->graph(j)->data()->constBegin());
        text.reserve(int(stop - it) * (10 + 10 * curves));
        for (; it != stop; ++it) {
            const double key = it->key;
            text += QString::number(key * kMsPerKey, 'f', 3);
            for (int j = 0; j < curves; ++j) {
                const auto data = plot->graph(j)->data();
                auto& p = at[size_t(j)];
                while (p != data->constEnd() && p->key < key)
                    ++p;
                const double value = p != data->constEnd() ? p->value
                                                           : (data->isEmpty() ? 0.0 : (data->constEnd() - 1)->value);
                text += QLatin1Char(',') + QString::number(value, 'g', 6);
            }
            text += QLatin1Char('\n');
        }
    }
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    closeProcessingMessage();
    if (written)
        inform(tr("Export Csv"), path + tr(" Export succeeded!"));
    else
        QMessageBox::warning(this, tr("Export Csv"), tr("Cannot write %1: %2").arg(path, file.errorString()));
}

void fftTest::onImportTriggered()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Open fftTest file"), QString(),
                                                      QStringLiteral("CSV(fftTest*.csv)"));
    if (path.isEmpty())
        return;
    importCsv(path);
}

bool fftTest::importCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Error"), tr("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    showProcessingMessage(tr("Data processing..."));
    m_curves->clearChart();
    m_panel->clearCompare();
    ++analysisGeneration;
    m_panel->tablegrid->setRowCount(100);
    buildChart();
    m_curves->sampleCount = 0;
    m_curves->firstKey = 0;
    m_frame->link->reader().setFrameChannels(TestLinkReader::kChannels);
    m_curves->idle = false;

    QCustomPlot* plot = m_panel->plotQh->plot();
    const int channels = TestLinkReader::kChannels;
    QList<double> keys;
    QList<QList<double>> values(channels);
    const auto flush = [&] {
        for (int c = 0; c < channels; ++c) {
            plot->graph(c)->addData(keys, values[c], true);
            values[c].clear();
        }
        keys.clear();
    };

    QTextStream in(&file);
    in.readLine(); // the header names the columns; the first twelve value columns are the channels
    bool first = true;
    qint64 lines = 0;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // A line without its twelve channel values (an empty or cut line) is passed over.
        if (fields.size() < channels + 1)
            continue;
        // Times are written with three decimals, a key is 0.078125 ms: the nearest key is the sample.
        const qint64 key = qint64(std::llround(fields.at(0).toDouble() / kMsPerKey));
        m_curves->sampleCount = quint64(qMax<qint64>(0, key));
        if (first) {
            m_curves->firstKey = m_curves->sampleCount;
            first = false;
        }
        keys << double(key);
        for (int c = 0; c < channels; ++c)
            values[c] << fields.at(c + 1).toDouble();
        if (++lines % kEventsEvery == 0) {
            flush();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    flush();
    file.close();
    finishImport();
    m_curves->idle = true;
    if (g_processingShown)
        closeProcessingMessage();
    if (QCPAxisRect* rect = plot->axisRect(0))
        m_panel->widget_axis->yAxis2->setRange(rect->axis(QCPAxis::atRight)->range());
    fftAnalysis();
    return true;
}

void fftTest::finishImport()
{
    showProcessingMessage(tr("Data processing..."));
    QCustomPlot* plot = m_panel->plotQh->plot();
    if (m_curves->sampleCount < 10000000)
        plot->rescaleAxes();
    plot->clearItems();
    closeProcessingMessage();
    if (QCPAxisRect* rect = plot->axisRect(0))
        rect->axis(QCPAxis::atBottom)->setRange(double(m_curves->firstKey), double(m_curves->sampleCount));
    if (m_panel->plotM->itemCount() > 0)
        m_panel->plotM->clearItems();
    m_panel->scrollArea->verticalScrollBar()->setValue(0);
    curveTree->verticalScrollBar()->setValue(0);
    m_curves->idle = true;
}
