#pragma once

#include "ui/test/vodevu/session/CaptureChannel.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QListWidgetItem;
class QStatusBar;
class WavePlotWidget;

// One captured stretch of the fault recorder's recording in the waveform viewer, with a channel
// list to select and show or hide channels; the viewer's spectrum and phasor requests open those
// dialogs on the raw waveforms. Not modal; deletes itself when closed; owns its copy of the data.
class VodEvuCaptureWindow : public QDialog
{
    Q_OBJECT

public:
    // name: the range as the page words it; start and end: seconds from the recording start.
    VodEvuCaptureWindow(const QString& name, double start, double end, QWidget* parent = nullptr);

    void setChannels(const QList<CaptureChannel>& channels);
    void setChannelVisible(int idx, bool visible);
    // The recording's reference frequency in Hz: where the spectrum and the phasors look for the
    // fundamental (the phasors take the one measured on the first waveform that is not silent).
    void setReferenceFrequency(double hz);
    double referenceFrequency() const { return m_referenceFrequency; }

    WavePlotWidget* plot = nullptr;
    QListWidget* channelList = nullptr;
    // The viewer's messages (copies, zoom and label hints) show here.
    QStatusBar* statusLine = nullptr;
    QList<CaptureChannel> channels;
    double captureStart = 0.0;
    double captureEnd = 0.0;
    bool refreshing = false;

public slots:
    void onChannelItemClicked(QListWidgetItem* item);
    void onChannelItemChanged(QListWidgetItem* item);
    void onPlotChannelSelected(int idx);
    void onPlotAnalysisRequested(const QString& type);

private:
    void rebuildChannelList();

    double m_referenceFrequency = 50.0;
};
