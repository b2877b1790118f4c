#pragma once

#include <QObject>

#include <functional>

class QAction;
class QTimer;
class QWidget;
class TestPageLink;

// The link controls that the test pages with a link of their own (FFT test, dip extraction) share:
// "Connect" opens and closes the link and tells the user why it did not open or went away, "Start"
// is refused while the link is closed, the capture counts down once a second and ends when it runs
// out or when no sample came, and the end of a stream switches it off and puts the analyser's
// waveform mode back.
class TestPageLinkControls : public QObject
{
    Q_OBJECT

public:
    TestPageLinkControls(QWidget* page, TestPageLink* link, QAction* connectAction, QAction* startAction,
                         QAction* stopAction, QTimer* timer);

    void connectDevice(bool on, const QString& ip, const QString& port);
    // The analyser closed the link.
    void peerClosed();
    // A start asked for while the link is closed is refused with a message.
    bool startAllowed();
    // One tick of the countdown: stop runs once the time is up, and (with a message) when no
    // sample has come.
    void tick(double& remainingSeconds, quint64 samples, const std::function<void()>& stop);
    void stopStream();
    void restoreMode();

private:
    QWidget* m_page;
    TestPageLink* m_link;
    QAction* m_connect;
    QAction* m_start;
    QAction* m_stop;
    QTimer* m_timer;
};
