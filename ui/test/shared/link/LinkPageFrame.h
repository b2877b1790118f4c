#pragma once

#include "ui/test/shared/session/TestLinkReader.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QLineEdit;
class QSpinBox;
class QToolBar;
class QWidget;
class TestPageLink;
class TestPageLinkControls;

// The frame of the test pages that keep their analyser link in the GUI thread (FFT test, dip
// extraction): the link with its controls and the one-second capture tick; on the page's tool bar
// the address, "Connect", the capture length, "Start" and "Stop"; and the course of a capture: the
// start exchange, the stream switched on once the analyser has said how many voltage and current
// pairs it has, what arrives read into replies and sample rows for the page, the countdown, and the
// stop, which switches the stream off, puts the analyser's waveform mode back and records the
// test's address with the shell. The page says what it does at each step.
class LinkPageFrame : public QObject
{
    Q_OBJECT

public:
    // What the page does during a capture.
    struct Steps
    {
        std::function<void()> aboutToStart;   // after the checks, before the start exchange
        std::function<void()> streamStarting; // the analyser was identified; before the stream is on
        std::function<void(const QList<TestLinkReader::Row>&)> takeRows;
        std::function<quint64()> samples;     // taken so far
        std::function<void()> streamStopped;  // the stream is off; the waveform mode goes back after
        bool addressNeedsSamples = false;     // the stop records the address only after samples came
        bool threeDecimals = true;            // the samples as the reader rounds them, or as scaled
        bool logArrivals = false;             // a debug line per read
    };

    LinkPageFrame(QWidget* page, const QString& testId, const QString& ip, const QString& port);

    void setSteps(const Steps& steps) { m_steps = steps; }

    QString ipAddress;
    QString port;
    QStringList replyFields;
    double remainingSeconds = 20.0;
    int elementCount = 6;
    QTimer timer;
    TestPageLink* link = nullptr;
    TestPageLinkControls* linkControls = nullptr;

    QLineEdit* ipEdit = nullptr;
    QLineEdit* portEdit = nullptr;
    QAction* connectAction = nullptr;
    QAction* startAction = nullptr;
    QAction* stopAction = nullptr;
    QSpinBox* timingSpin = nullptr;

    // The link part of the page's tool bar: address, Connect, the capture length under timingLabel
    // (0 to maxSeconds), Start and Stop, each group after a separator.
    void addLinkTools(QToolBar* bar, const QString& timingLabel, int maxSeconds, int seconds);
    // Once the tool bar is built: the edits keep the address, the tick and the link's signals reach
    // the page's slots timeOut, m_ReadMsg, commDeConnect and ClientReadError.
    void wire();

    void connectDevice(bool on);
    void peerClosed();
    void readError();
    // "Start": refused while the link is closed or a capture runs; else the start exchange.
    void start();
    void readAvailable();
    void tick();
    // "Stop": the stream off, the page's step, the mode back, the address recorded; a capture that
    // lost bytes says so.
    void stop();
    // The page goes: a running stream is switched off.
    void close();

private:
    void beginStream(const QString& identification);
    void reportLostBytes();

    QWidget* m_page;
    QString m_testId;
    Steps m_steps;
};
