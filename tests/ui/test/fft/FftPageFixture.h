#pragma once

#include "tests/support/FakeAnalyserThread.h"
#include "tests/ui/test/shared/MessageBoxCatcher.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PageShell;
class QAction;
class QCustomPlot;
class QCPHighChart;
class fftTest;

// An FFT test page on the fake analyser (in a thread of its own, so its stream keeps time while
// the page works), with the message boxes caught and the addresses the page reports kept.
class FftPageFixture
{
public:
    explicit FftPageFixture(const QString& testId = QStringLiteral("fft-1"));
    ~FftPageFixture();

    // A shown page with the fake's address.
    fftTest* makePage();
    void closePage();

    QAction* action(const QString& name) const;
    void trigger(const QString& name) const;
    QCPHighChart* chart() const;
    QCustomPlot* spectrumPlot() const;

    // Clicks Connect and waits until the page shows "Connected".
    bool connectPage();
    // Sets Timing, clicks Start and waits until the capture has ended and the spectrum is drawn.
    bool capture(int seconds);
    // Waits until the analysis has drawn a spectrum and the busy overlay is gone.
    bool waitForSpectrum(int timeoutMs = 20000);
    // The "Fundamental: <rms> V  <frequency> Hz" read-out of the spectrum plot; false without one.
    bool fundamental(double& rms, double& frequency) const;
    // Commands the fake received, from the index on.
    QStringList commandsFrom(int index) const;

    // Answers the next file dialog with path (empty: cancel).
    static void answerFileDialog(const QString& path);
    // Writes an "fftTest*.csv" record of count samples from firstKey, channel c at key k being
    // value(c, k), and reads it in through the page's Import.
    bool importRecord(const QString& path, qint64 firstKey, qint64 count,
                      const std::function<double(int, qint64)>& value);

    FakeAnalyserThread fake;
    MessageBoxCatcher boxes;
    QStringList addressUpdates;
    std::unique_ptr<fftTest> page;

private:
    std::unique_ptr<PageShell> m_shell;
    QString m_testId;
};
