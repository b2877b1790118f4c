/*
 * Lets the user tick series of the chart and reads them over a fixed sample range into result. The
 * constructor builds boxes only for series the chart has and offers a choice of resolution only
 * when the range exceeds what the raw pyramid's full-resolution level holds. OK starts the read on
 * the GUI thread while the dialog stays open. A full-resolution read reports through a callback
 * that also processes events, which is how a click on Cancel gets through. A finished read accepts
 * the dialog; a cancelled one empties result and returns to the selection.
 */
#include "ui/test/vodevu/VodEvuCaptureDialog.h"

#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "ui/test/vodevu/session/CaptureSeries.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

VodEvuCaptureDialog::VodEvuCaptureDialog(QCustomPlot* chart, LvrtStoreWorker* store, qint64 start, qint64 end,
                                         const QString& rangeText, QWidget* parent)
    : QDialog(parent)
    , m_chart(chart)
    , m_store(store)
    , m_start(start)
    , m_end(end)
    , m_rangeText(rangeText)
{
    setWindowTitle(tr("Capture - select channels"));
    // A null chart counts as zero series, so seriesBox() returns before it would touch the chart.
    m_seriesCount = qMin(chart ? chart->graphCount() : 0, CaptureSeries::kCount);
    // Sized in advance because seriesBox() stores each box at its series index; entries without a
    // box stay null, and the loops over the list have to skip them.
    checkBoxes = QList<QCheckBox*>(m_seriesCount, nullptr);
    m_layout = new QVBoxLayout(this);

    auto* raw = new QGroupBox(tr("Waveform (raw)"));
    auto* rawGrid = new QGridLayout(raw);
    // Raw series alternate between the two grid rows: even indices on top, odd ones below. Only
    // the first pair, series 0 and 1, starts ticked.
    for (int k = 0; k < 6; ++k) {
        if (QCheckBox* u = seriesBox(2 * k, CaptureSeries::name(2 * k), k == 0))
            rawGrid->addWidget(u, 0, k);
        if (QCheckBox* i = seriesBox(2 * k + 1, CaptureSeries::name(2 * k + 1), k == 0))
            rawGrid->addWidget(i, 1, k);
    }
    m_layout->addWidget(raw);
    m_groups << raw;

    if (m_seriesCount > 12) {
        auto* rms = new QGroupBox(tr("RMS (U/I)"));
        auto* rmsGrid = new QGridLayout(rms);
        for (int k = 0; k < 6; ++k) {
            for (int r = 0; r < 2; ++r) {
                const int series = 12 + 2 * k + r;
                // The index is tested here as well because the argument is evaluated before
                // seriesBox() can turn the series down. From here on the initial ticks follow what
                // the chart shows.
                const bool visible = series < m_seriesCount && m_chart->graph(series)->visible();
                if (QCheckBox* box = seriesBox(series, CaptureSeries::name(series), visible))
                    rmsGrid->addWidget(box, r, k);
            }
        }
        m_layout->addWidget(rms);
        m_groups << rms;
    }
    addSeriesGroup(tr("Active power"), 24);
    addSeriesGroup(tr("Reactive current"), 30);

    SamplePyramid* rawPyramid = store ? store->rawPyramid() : nullptr;
    const qint64 l0Window = rawPyramid ? rawPyramid->l0Capacity() : 0;
    // Without a store or a raw pyramid the window is 0 and no choice is offered. Past this test
    // store can't be null, so the next lines use it unchecked.
    if (l0Window > 0 && end - start > l0Window) {
        m_resolutionOffered = true;
        // Full resolution needs a file to read from, either one being written or one already known
        // by its path; otherwise its button stays visible but disabled.
        m_sourceAvailable = store->isWritingFile() || !store->filePath().isEmpty();
        auto* resolution = new QGroupBox(tr("Resolution"));
        auto* column = new QVBoxLayout(resolution);
        l1Radio = new QRadioButton(tr("L1  Overview envelope (1280/100 Hz) - fast (default)"));
        l0Radio = new QRadioButton(tr("L0  Full resolution (12800 Hz, read from HDF5)"));
        l1Radio->setChecked(true);
        if (!m_sourceAvailable) {
            l0Radio->setEnabled(false);
            l0Radio->setToolTip(tr("Source HDF5 file unavailable - record with storage on or import an H5 file."));
        }
        estimateLabel = new QLabel;
        estimateLabel->setWordWrap(true);
        column->addWidget(l1Radio);
        column->addWidget(l0Radio);
        column->addWidget(estimateLabel);
        m_layout->addWidget(resolution);
        m_groups << resolution;
        connect(l1Radio, &QRadioButton::toggled, this, &VodEvuCaptureDialog::updateCaptureEstimate);
        connect(l0Radio, &QRadioButton::toggled, this, &VodEvuCaptureDialog::updateCaptureEstimate);
        // Has to come after all the boxes are made, since only those already in the list get
        // connected.
        for (QCheckBox* box : checkBoxes)
            if (box)
                connect(box, &QCheckBox::toggled, this, &VodEvuCaptureDialog::updateCaptureEstimate);
        updateCaptureEstimate();
    }

    auto* selection = new QHBoxLayout;
    selectAllButton = new QPushButton(tr("Select all"));
    clearAllButton = new QPushButton(tr("Clear all"));
    selection->addWidget(selectAllButton);
    selection->addWidget(clearAllButton);
    selection->addStretch();
    m_layout->addLayout(selection);
    connect(selectAllButton, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : checkBoxes)
            if (box)
                box->setChecked(true);
    });
    connect(clearAllButton, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : checkBoxes)
            if (box)
                box->setChecked(false);
    });

    progressRow = new QWidget;
    auto* progress = new QVBoxLayout(progressRow);
    progressLabel = new QLabel(tr("Reading full-resolution data from HDF5..."));
    progressLabel->setWordWrap(true);
    progressBar = new QProgressBar;
    progressBar->setTextVisible(true);
    progressCancel = new QPushButton(tr("Cancel"));
    progress->addWidget(progressLabel);
    progress->addWidget(progressBar);
    progress->addWidget(progressCancel);
    progressRow->hide();
    m_layout->addWidget(progressRow);
    // The click only sets the flag; the running read sees it at its next progress report and stops
    // there.
    connect(progressCancel, &QPushButton::clicked, this, [this] { cancelRequested = true; });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton = buttons->button(QDialogButtonBox::Ok);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    m_layout->addWidget(buttons);
    // OK leads to the read rather than straight to accept(), so the dialog closes only once the
    // read is through.
    connect(buttons, &QDialogButtonBox::accepted, this, &VodEvuCaptureDialog::onCaptureAccepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Makes the box for one series in its curve's colour and registers it under the index. The caller
// must put it into a layout, which gives it a parent. Returns null for a series the chart doesn't
// have.
QCheckBox* VodEvuCaptureDialog::seriesBox(int series, const QString& label, bool checked)
{
    if (series >= m_seriesCount)
        return nullptr;
    auto* box = new QCheckBox(label);
    box->setChecked(checked);
    if (QCPGraph* graph = m_chart->graph(series))
        box->setStyleSheet(QStringLiteral("color:%1;").arg(graph->pen().color().name()));
    checkBoxes[series] = box;
    return box;
}

void VodEvuCaptureDialog::addSeriesGroup(const QString& title, int firstSeries)
{
    // Up to six boxes, fewer if the chart ends earlier: with 28 series the group from 24 gets 4
    // boxes, and the group from 30 comes to -2 and is left out.
    const int n = qMin(6, m_seriesCount - firstSeries);
    if (n <= 0)
        return;
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (int j = 0; j < n; ++j) {
        const int series = firstSeries + j;
        if (QCheckBox* box = seriesBox(series, CaptureSeries::name(series), m_chart->graph(series)->visible()))
            grid->addWidget(box, 0, j);
    }
    m_layout->addWidget(group);
    m_groups << group;
}

// Runs on each change of a box or a resolution button. Does nothing when no resolution was
// offered, as there is no label then.
void VodEvuCaptureDialog::updateCaptureEstimate()
{
    if (!estimateLabel)
        return;
    int k = 0;
    for (QCheckBox* box : checkBoxes)
        k += box && box->isChecked() ? 1 : 0;
    // Counts 8 bytes per sample in units of 1048576 bytes; the two 12800 factors cancel out. A
    // range of 7680000 samples (10 minutes) comes to 58.6 MB per channel.
    const double perChannel = double(m_end - m_start) / 12800.0 * 12800.0 * 8.0 / 1048576.0;
    const double total = k * perChannel;
    QString text = tr("Per channel: ~ %1 MB | Selected %2 channels: ~ %3 MB")
                       .arg(perChannel, 0, 'f', 1)
                       .arg(k)
                       .arg(total, 0, 'f', 1);
    if (l0Radio && l0Radio->isChecked() && m_sourceAvailable) {
        // The time assumes 120 MB per second: three channels of 58.6 MB make 175.8 MB, shown as
        // about 1.5 s.
        text += tr("\nL0 full-resolution read from HDF5: about %1 s.").arg(k == 0 ? 0.0 : total / 120.0, 0, 'f', 1);
        if (total > 1500.0)
            text += tr("\nWarning: large memory/time - consider fewer channels or L1.");
    } else {
        text += tr("\nL1 overview: instant.");
    }
    estimateLabel->setText(text);
}

// The progress row isn't among the groups, so its own Cancel button keeps working while the rest
// is locked.
void VodEvuCaptureDialog::setCaptureControlsEnabled(bool enabled)
{
    for (QWidget* group : m_groups)
        group->setEnabled(enabled);
    selectAllButton->setEnabled(enabled);
    clearAllButton->setEnabled(enabled);
}

void VodEvuCaptureDialog::onCaptureAccepted()
{
    const bool fullResolution = m_resolutionOffered && l0Radio && l0Radio->isEnabled() && l0Radio->isChecked();
    // The controls are locked because the read processes events; otherwise another click on OK
    // could start a second read inside the first.
    setCaptureControlsEnabled(false);
    okButton->setEnabled(false);
    cancelButton->setEnabled(false);
    // Clears a cancel left from an earlier attempt, which would otherwise stop this read at once.
    cancelRequested = false;
    if (fullResolution)
        progressRow->show();
    const bool ok = collectCaptureSeries(fullResolution);
    if (ok && !cancelRequested) {
        accept();
        return;
    }
    // If the dialog was hidden while the read processed events, it ends as rejected. If still
    // visible, it is unlocked below with the ticks kept, for another try.
    if (!isVisible()) {
        reject();
        return;
    }
    progressRow->hide();
    setCaptureControlsEnabled(true);
    okButton->setEnabled(true);
    cancelButton->setEnabled(true);
}

// Reads the ticked series one after another in index order. Returns false only on cancel; a series
// without samples is left out, so true can go with an empty result.
bool VodEvuCaptureDialog::collectCaptureSeries(bool fullResolution)
{
    result.clear();
    QElapsedTimer timer;
    timer.start();
    QList<int> ticked;
    for (int i = 0; i < m_seriesCount; ++i)
        if (checkBoxes[i] && checkBoxes[i]->isChecked())
            ticked << i;
    const int m = int(ticked.size());
    if (fullResolution) {
        // Each channel takes 1000 steps of the bar. At least one channel is assumed because a
        // range of 0 to 0 would turn the bar into a busy indicator.
        progressBar->setRange(0, qMax(m, 1) * 1000);
        progressBar->setValue(0);
        progressLabel->setText(tr("Reading full-resolution data from HDF5..."));
    }
    for (int o = 0; o < m; ++o) {
        const int i = ticked[o];
        CaptureChannel channel;
        channel.name = CaptureSeries::name(i);
        // The graph is looked up against the chart's present count; without one the channel is
        // drawn in yellow.
        QCPGraph* graph = i < m_chart->graphCount() ? m_chart->graph(i) : nullptr;
        channel.color = graph ? graph->pen().color() : QColor(Qt::yellow);
        channel.group = CaptureSeries::group(i);
        channel.kind = CaptureSeries::kind(i);
        CaptureSeries::Progress progress;
        if (fullResolution)
            progress = [this, o, m, &channel](qint64 done, qint64 total) {
                if (cancelRequested)
                    return false;
                // A total of 0 counts as done, which avoids dividing by zero. With a quarter of
                // the second channel read, part is 250 and the bar stands at 1250.
                const qint64 part = total <= 0 ? 1000 : qBound(qint64(0), done * 1000 / total, qint64(1000));
                progressBar->setValue(int(o * 1000 + part));
                progressLabel->setText(tr("Reading %1 / %2 (%3) ...").arg(o + 1).arg(m).arg(channel.name));
                QCoreApplication::processEvents();
                // Tested again because the events just processed may include the click on Cancel.
                return !cancelRequested;
            };
        channel.samples = CaptureSeries::read(m_store, i, m_start, m_end, &channel.sampleRate,
                                              fullResolution ? CaptureSeries::FullResolution
                                                             : CaptureSeries::Automatic,
                                              progress);
        bool cancelled = false;
        if (fullResolution) {
            // Moves the bar to the channel's end whatever the last report said, and processes
            // events once more to catch a cancel that came late in the read.
            progressBar->setValue((o + 1) * 1000);
            QCoreApplication::processEvents();
            cancelled = cancelRequested;
        }
        if (!channel.samples.isEmpty())
            result << channel;
        if (cancelled) {
            // A cancel also discards the channels already read in full, so the caller never gets a
            // partial set.
            result.clear();
            return false;
        }
    }
    qDebug() << "[Capture] 读盘完成 范围" << m_rangeText << "曲线数=" << result.size() << "耗时=" << timer.elapsed()
             << "ms";
    return true;
}
