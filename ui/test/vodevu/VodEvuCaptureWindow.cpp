#include "ui/test/vodevu/VodEvuCaptureWindow.h"

#include "analysis/PhasorAnalysis.h"
#include "analysis/PhasorDialog.h"
#include "analysis/PhasorValue.h"
#include "analysis/SpectrumChannel.h"
#include "analysis/SpectrumDialog.h"
#include "analysis/WaveChannel.h"
#include "analysis/WavePlotWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

VodEvuCaptureWindow::VodEvuCaptureWindow(const QString& name, double start, double end, QWidget* parent)
    : QDialog(parent)
    , captureStart(start)
    , captureEnd(end)
{
    const qint64 samples = qint64((end - start) * 12800.0 + 0.5);
    const QString detail = (end - start > 0 && samples > 256000) ? tr("L1 envelope 1280/100Hz (detail down-sampled)")
                                                                 : tr("L0 full resolution 12800Hz");
    setWindowTitle(tr("Range capture  %1   [%2]").arg(name, detail));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1300, 820);
    setStyleSheet(QStringLiteral("QDialog { background-color: #202020; }"));

    plot = new WavePlotWidget(this);
    plot->setMinimumHeight(420);
    channelList = new QListWidget(this);
    channelList->setFixedWidth(220);
    channelList->setSelectionMode(QAbstractItemView::SingleSelection);
    channelList->setStyleSheet(QStringLiteral(
        "QListWidget { background-color: #302f2f; color: #eeeeee; border: 1px solid #444444; }"
        "QListWidget::item { padding: 3px; }QListWidget::item:selected { background-color: #505050; }"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(tr("Channels"), this));
    column->addWidget(channelList);
    auto* row = new QHBoxLayout;
    row->addLayout(column, 0);
    row->addWidget(plot, 1);
    statusLine = new QStatusBar(this);
    statusLine->setSizeGripEnabled(false);
    statusLine->setStyleSheet(QStringLiteral("QStatusBar { color: #eeeeee; }"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(statusLine, 0);

    connect(channelList, &QListWidget::itemClicked, this, &VodEvuCaptureWindow::onChannelItemClicked);
    connect(channelList, &QListWidget::itemChanged, this, &VodEvuCaptureWindow::onChannelItemChanged);
    connect(plot, &WavePlotWidget::analysisRequested, this, &VodEvuCaptureWindow::onPlotAnalysisRequested);
    connect(plot, &WavePlotWidget::channelSelected, this, &VodEvuCaptureWindow::onPlotChannelSelected);
    // An empty message ends a hint (the label fine-tune left with Esc).
    connect(plot, &WavePlotWidget::statusMessage, this, [this](const QString& message) {
        if (message.isEmpty())
            statusLine->clearMessage();
        else
            statusLine->showMessage(message);
    });
}

void VodEvuCaptureWindow::setReferenceFrequency(double hz)
{
    if (hz > 0.0 && std::isfinite(hz))
        m_referenceFrequency = hz;
}

void VodEvuCaptureWindow::setChannels(const QList<CaptureChannel>& list)
{
    channels = list;
    plot->clear();
    int waves = 0;
    for (const CaptureChannel& c : channels) {
        if (c.samples.isEmpty())
            continue;
        WaveChannel ch;
        ch.name = c.name;
        ch.kind = c.kind;
        ch.group = c.group;
        ch.color = c.color;
        ch.samples = c.samples;
        ch.sampleRate = c.sampleRate;
        ch.visible = true;
        plot->addChannel(ch);
        if (c.group == QLatin1String("waveU") || c.group == QLatin1String("waveI"))
            ++waves;
    }
    if (!plot->scene().channels.isEmpty()) {
        const double duration = plot->durationSeconds();
        plot->setViewRange(0.0, duration > 0.0 ? duration : 1.0);
        plot->setGroupedLayout(waves > 2);
        plot->update();
        plot->autoRangeAll();
        plot->setCaptureRange(captureStart, captureEnd);
        plot->showOperationTips(5000);
    }
    rebuildChannelList();
}

void VodEvuCaptureWindow::rebuildChannelList()
{
    refreshing = true;
    channelList->clear();
    const QList<WaveChannel>& shown = plot->scene().channels;
    for (int i = 0; i < shown.size(); ++i) {
        auto* item = new QListWidgetItem(shown[i].name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(shown[i].visible ? Qt::Checked : Qt::Unchecked);
        item->setForeground(QBrush(shown[i].color));
        item->setData(Qt::UserRole, i);
        channelList->addItem(item);
    }
    refreshing = false;
}

void VodEvuCaptureWindow::setChannelVisible(int idx, bool visible)
{
    if (idx < 0 || idx >= plot->scene().channels.size())
        return;
    plot->setChannelVisible(idx, visible);
}

void VodEvuCaptureWindow::onChannelItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const int idx = item->data(Qt::UserRole).toInt();
    if (idx < 0 || idx >= plot->scene().channels.size())
        return;
    plot->selectChannel(idx);
}

void VodEvuCaptureWindow::onChannelItemChanged(QListWidgetItem* item)
{
    if (refreshing || !item)
        return;
    setChannelVisible(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
}

void VodEvuCaptureWindow::onPlotChannelSelected(int idx)
{
    if (idx < 0 || idx >= channelList->count())
        return;
    const QSignalBlocker block(channelList);
    channelList->setCurrentRow(idx);
}

void VodEvuCaptureWindow::onPlotAnalysisRequested(const QString& type)
{
    if (type == QLatin1String("fft")) {
        QList<SpectrumChannel> list;
        int u1 = -1;
        for (const CaptureChannel& c : channels) {
            if (c.kind != 0 || c.samples.isEmpty())
                continue;
            if (u1 < 0 && c.name.startsWith(QLatin1String("U1")))
                u1 = int(list.size());
            list << SpectrumChannel{c.name, c.samples, c.sampleRate};
        }
        if (u1 > 0)
            list.move(u1, 0);
        auto* dialog = new SpectrumDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setChannels(list, m_referenceFrequency, false);
        dialog->show();
    } else if (type == QLatin1String("phasor")) {
        // One frequency for all waveforms of a rate, so that their angles compare.
        QList<const CaptureChannel*> waves;
        for (const CaptureChannel& c : channels)
            if (c.kind == 0 && !c.samples.isEmpty())
                waves << &c;
        QList<PhasorValue> phasors;
        while (!waves.isEmpty()) {
            const double rate = waves.first()->sampleRate;
            QList<const CaptureChannel*> same;
            QList<QList<double>> samples;
            for (auto it = waves.begin(); it != waves.end();) {
                if ((*it)->sampleRate == rate) {
                    same << *it;
                    samples << (*it)->samples;
                    it = waves.erase(it);
                } else {
                    ++it;
                }
            }
            const QList<PhasorValue> values = computePhasors(samples, rate, m_referenceFrequency);
            for (int i = 0; i < values.size(); ++i) {
                PhasorValue value = values[i];
                value.name = same[i]->name;
                value.color = same[i]->color;
                phasors << value;
            }
        }
        if (phasors.isEmpty()) {
            QMessageBox::information(this, tr("Phasor diagram"),
                                     tr("This capture window has no sinusoidal channels (U / I) to draw a phasor "
                                        "diagram."));
            return;
        }
        auto* dialog = new PhasorDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setPhasors(phasors);
        dialog->show();
    }
}
