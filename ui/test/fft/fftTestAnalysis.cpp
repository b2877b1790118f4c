// The FFT test page's analysis: the RMS spectrum of one voltage channel, over the whole record or
// the selection band, drawn in the comparison plot with the fundamental's value and frequency.
#include "ui/test/fft/fftTest.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/shared/panel/TestPageCurveList.h"
#include "ui/test/fft/fftTestdrop.h"

#include <QComboBox>
#include <QDebug>
#include <QMessageBox>
#include <QTabWidget>
#include <QtConcurrent>

#include <algorithm>
#include <memory>

namespace {

// The values of count points from position first on (positions outside the data taken at the
// nearest end; 0 for a curve without points).
void copyValues(const QCPGraphDataContainer& data, qint64 first, int count, double* out)
{
    const qint64 size = data.size();
    if (size == 0) {
        std::fill(out, out + count, 0.0);
        return;
    }
    const QCPGraphData* points = &*data.constBegin();
    qint64 i = 0;
    for (; i < count && first + i < 0; ++i)
        out[i] = points[0].value;
    const qint64 inside = std::clamp<qint64>(size - first, i, count);
    for (; i < inside; ++i)
        out[i] = points[first + i].value;
    for (; i < count; ++i)
        out[i] = points[size - 1].value;
}

}

void fftTest::onCalculateClicked()
{
    if (m_panel->plotQh->plot()->graphCount() > 0)
        fftAnalysis();
    else
        QMessageBox::warning(this, tr("Prompt"), tr("Please do the fftTest-test and try again"));
}

void fftTest::fftAnalysis()
{
    const int channel = channelCombo->currentIndex();
    bool ok = false;
    m_curves->refFrequency = refFrequencyEdit->text().toDouble(&ok);
    if (!ok) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please confirm that the reference frequency is a valid number."));
        return;
    }
    if (m_curves->sampleCount == 0)
        return;
    QCustomPlot* plot = m_panel->plotQh->plot();
    // The chart always holds the twelve channels before an analysis; without them there is nothing to draw.
    if (2 * channel >= plot->graphCount())
        return;
    QCPGraph* source = plot->graph(2 * channel);
    const QSharedPointer<QCPGraphDataContainer> data = source->data();

    qint64 start = 0;
    qint64 end = data->size();
    if (m_curves->bandVisible) {
        start = qint64(selectBand()->leftKey);
        end = qint64(selectBand()->rightKey);
    }
    const int n = FftSpectrum::blockLength(end - start);
    qDebug() << start << end << n;
    qDebug() << n;

    // The first n samples of the range, read straight from the curve's points (they lie one after
    // another in key order) into the transform's input, which need not be cleared first; a
    // position past the data repeats the last sample. The copy is made here: a capture may still
    // add points to the curve while the transform runs.
    const std::shared_ptr<double[]> samples = FftSpectrum::newBlock(n);
    copyValues(*data, start, n, samples.get());

    // A block of millions of points takes a while: the transform runs on the thread pool and the
    // overlay keeps the user from changing the record meanwhile.
    analysisWatcher.waitForFinished();
    showProcessingMessage(tr("Data processing..."));
    analysisWatcher.setProperty("generation", analysisGeneration);
    analysisWatcher.setProperty("source", source->name());
    analysisWatcher.setProperty("pen", QVariant::fromValue(source->pen()));
    analysisWatcher.setFuture(
        QtConcurrent::run([samples, n] { return FftSpectrum::analyse(samples.get(), n, kSampleRate); }));
}

void fftTest::showSpectrum(const FftSpectrum& spectrum, const QString& sourceName, const QPen& pen)
{
    QCustomPlot* plotM = m_panel->plotM;
    plotM->clearGraphs();
    plotM->clearItems();
    QCPGraph* graph = plotM->addGraph();
    plotM->axisRect(0)->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    plotM->legend->setFont(QFont("Arial", 9));
    plotM->legend->setTextColor(pen.color());
    plotM->legend->setBorderPen(pen);
    plotM->legend->setBrush(Qt::transparent);

    graph->setPen(pen);
    graph->setData(spectrum.frequencies, spectrum.rms, true);
    graph->setName(QStringLiteral("FFT_") + sourceName);
    if (spectrum.hasFundamental()) {
        qDebug() << "fft__基波有效值:" << spectrum.fundamentalRms;
        qDebug() << "fft__基波频率:" << spectrum.fundamentalFrequency << "Hz";
        auto* label = new QCPItemText(plotM);
        label->setObjectName("fundamental");
        label->position->setType(QCPItemPosition::ptAxisRectRatio);
        label->position->setCoords(0.02, 0.05);
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setColor(pen.color());
        label->setFont(QFont("Arial", 9));
        label->setText(tr("Fundamental: %1 V  %2 Hz")
                           .arg(spectrum.fundamentalRms, 0, 'f', 3)
                           .arg(spectrum.fundamentalFrequency, 0, 'f', 3));
    }
    // Frequencies on the x axis, from DC to the last bin.
    plotM->xAxis->setLabel(tr("Frequency (Hz)"));
    plotM->xAxis->setLabelColor(QColor(170, 170, 170));
    plotM->xAxis->setRange(0, spectrum.frequencies.isEmpty() ? 1.0 : spectrum.frequencies.last());
    plotM->yAxis->setRange(0, spectrum.hasFundamental() ? 1.1 * spectrum.fundamentalRms : 1.0);
    plotM->legend->setVisible(true);
    m_panel->tabpg->setCurrentIndex(1);
    plotM->replot();
}
