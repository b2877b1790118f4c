#include "ui/test/fast/session/RunCountdown.h"

#include <QDebug>

RunCountdown::RunCountdown(Ends ends, std::function<bool()> hasSamples, QObject* parent)
    : QObject(parent)
    , m_ends(ends)
    , m_hasSamples(std::move(hasSamples))
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &RunCountdown::onTick);
}

void RunCountdown::start(double seconds)
{
    remaining = seconds;
    timer.start();
}

void RunCountdown::stop()
{
    timer.stop();
}

void RunCountdown::onTick()
{
    remaining -= 1.0;
    emit tick(remaining);
    const bool over = m_ends == Ends::BelowOneSecond ? remaining < 1.0 : remaining == 0.0;
    if (over)
        emit expired();
    // A run whose first samples take longer than a second is stopped at the first tick.
    if (!m_hasSamples()) {
        qDebug() << "err";
        emit noSamples();
    }
}
