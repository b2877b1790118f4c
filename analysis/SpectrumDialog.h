#pragma once

#include "analysis/HannSpectrum.h"
#include "analysis/HarmonicAnalysis.h"
#include "analysis/SpectrumChannel.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;
class SpectrumWidget;

// "FFT spectrum analysis": the Hann spectrum of one of several captured waveforms, a caption with
// sample rate, fundamental and THD, and the amplitudes of harmonic orders 1 to 50. The fundamental
// is measured from each waveform; the one handed to setChannels stands in where nothing can be
// measured.
class SpectrumDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SpectrumDialog(QWidget* parent = nullptr);

    // Shows the first channel; the channel choice appears with more than one. A fundamental <= 0
    // counts as 50 Hz.
    void setChannels(const QList<SpectrumChannel>& channels, double fundamentalHz, bool psdMode);
    void showChannel(int idx);
    // Shows a spectrum computed elsewhere, with harmonics of `fundamental` when samples are given.
    void showSpectrum(const QList<SpectrumPoint>& points, const QList<double>& samples, const QString& name,
                      double sampleRate, double fundamental, bool psd);

private slots:
    void onChannelChanged(int idx);

private:
    void fillHarmonicTable(const QList<HarmonicAmplitude>& harmonics, double fundamental, double a1);
    void setCaption(double sampleRate, double fundamental, double thd, bool psd);
    static QString titleOf(const QString& name, bool psd);

    SpectrumWidget* m_spectrumWidget = nullptr;
    QLabel* m_infoLabel = nullptr;
    QComboBox* m_channelCombo = nullptr;
    QTableWidget* m_harmonicTable = nullptr;
    QList<SpectrumChannel> m_channels;
    double m_fundamental = 50.0;
    bool m_psdMode = false;
};
