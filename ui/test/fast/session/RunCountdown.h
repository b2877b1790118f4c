#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The one-second countdown of a fast page's run. Each tick takes a second off and reports it;
// the run is over when the time is up (below one second left, or exactly none, as the page
// counts), and also at any tick that finds no sample since the start. A time of 0 on the exact
// count never runs out: only Stop or a tick without samples ends such a run.
class RunCountdown : public QObject
{
    Q_OBJECT

public:
    enum class Ends { BelowOneSecond, AtZero };

    RunCountdown(Ends ends, std::function<bool()> hasSamples, QObject* parent = nullptr);

    void start(double seconds);
    void stop();
    bool isActive() const { return timer.isActive(); }
    double remainingSeconds() const { return remaining; }

    // The page's "countdownTimer" / "commTimer".
    QTimer timer;

signals:
    void tick(double remainingSeconds);
    void expired();
    void noSamples();

private:
    void onTick();

    Ends m_ends;
    std::function<bool()> m_hasSamples;
    double remaining = 0.0;
};
