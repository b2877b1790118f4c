// The FFT test page's files: the chart as a picture, the twelve curves exported to and imported
// from "fftTest*.csv" (time in ms, then one column per curve).
#include "ui/test/fft/fftTest.h"

#include "app/services/OutputDirectory.h"
#include "platform/ReplacingFile.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/shared/link/LinkPageFrame.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/shared/session/SampleCsvReader.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <cmath>
#include <vector>

namespace {
constexpr double kMsPerKey = 0.015625 * 5;
constexpr int kEventsEvery = 10000;
// Characters of CSV text written to the file at a time (about 1 MB).
constexpr int kExportBlockChars = 1 << 20;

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
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason)) {
        QMessageBox::warning(this, tr("Export Csv"), tr("Cannot write %1: %2").arg(path, reason));
        return;
    }
    showProcessingMessage(tr("Data processing..."));

    // The text goes to the file a block of lines at a time, so a capture of minutes needs no more
    // memory than one block; each block is encoded on its own (lines are whole, the encoding keeps
    // no state between them), so the file is the same as one encoded in one piece.
    QString text;
    text.reserve(kExportBlockChars + 1024);
    bool written = true;
    const auto writeBlock = [&] {
        const QByteArray bytes = text.toLocal8Bit();
        written = written && file.device()->write(bytes) == bytes.size();
        text.clear();
    };

    text += tr("Time");
    const int curves = plot->graphCount();
    for (int j = 0; j < curves; ++j)
        text += QLatin1Char(',') + plot->graph(j)->name();
    text += QLatin1Char('\n');
    if (curves > 0 && !plot->graph(0)->data()->isEmpty()) {
        const auto keys = plot->graph(0)->data();
        auto it = keys->findBegin(from, true);
        const auto stop = keys->findEnd(to, true);
        // Every curve's value at a line's key: its first point at or after the key, else its last.
        std::vector<QSharedPointer<QCPGraphDataContainer>> data;
        std::vector<QCPGraphDataContainer::const_iterator> at;
        for (int j = 0; j < curves; ++j) {
            data.push_back(plot->graph(j)->data());
            at.push_back(data.back()->constBegin());
        }
        for (; it != stop && written; ++it) {
            const double key = it->key;
            text += QString::number(key * kMsPerKey, 'f', 3);
            for (int j = 0; j < curves; ++j) {
                const auto& curve = data[size_t(j)];
                auto& p = at[size_t(j)];
                while (p != curve->constEnd() && p->key < key)
                    ++p;
                const double value = p != curve->constEnd() ? p->value
                                                            : (curve->isEmpty() ? 0.0 : (curve->constEnd() - 1)->value);
                text += QLatin1Char(',') + QString::number(value, 'g', 6);
            }
            text += QLatin1Char('\n');
            // No events are processed meanwhile: a stream still arriving would change the curves
            // under the iterators.
            if (text.size() >= kExportBlockChars)
                writeBlock();
        }
    }
    writeBlock();
    const bool committed = file.commit(&reason);
    closeProcessingMessage();
    if (committed)
        inform(tr("Export Csv"), path + tr(" Export succeeded!"));
    else
        QMessageBox::warning(this, tr("Export Csv"), tr("Cannot write %1: %2").arg(path, reason));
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
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Error"), tr("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    // The header names the columns; the first twelve value columns are the channels. Nothing on
    // the page changes until the file has given a row.
    SampleCsvReader reader(&file);
    SampleCsvReader::Row row;
    if (!reader.readHeader() || !reader.next(row)) {
        QMessageBox::warning(this, tr("Import"), tr("%1 cannot be imported: %2").arg(path, reader.log().message()));
        return false;
    }

    showProcessingMessage(tr("Data processing..."));
    m_curves->clearChart();
    m_panel->clearCompare();
    ++analysisGeneration;
    m_panel->tablegrid->setRowCount(100);
    buildChart();
    m_curves->sampleCount = 0;
    m_curves->firstKey = quint64(row.key);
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
    // Rows come in time order, each at the sample nearest its time (times are written with three
    // decimals, a key is 0.078125 ms).
    do {
        m_curves->sampleCount = quint64(row.key);
        keys << double(row.key);
        for (int c = 0; c < channels; ++c)
            values[c] << row.values[size_t(c)];
        if (reader.log().rows() % kEventsEvery == 0) {
            flush();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } while (reader.next(row));
    flush();
    file.close();
    finishImport();
    m_curves->idle = true;
    if (g_processingShown)
        closeProcessingMessage();
    if (QCPAxisRect* rect = plot->axisRect(0))
        m_panel->widget_axis->yAxis2->setRange(rect->axis(QCPAxis::atRight)->range());
    fftAnalysis();
    // What was read is shown; what was not is said.
    if (reader.log().skipped() > 0)
        QMessageBox::warning(this, tr("Import"), tr("%1: %2").arg(path, reader.log().message()));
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
