#pragma once

#include <QDateTime>
#include <qcustomplot.h>

// Z512 charts: ticks are milliseconds, shown as an offset or (timeMode != 0) as wall-clock time.
class TickerZ512Fixed : public QCPAxisTickerFixed
{
public:
    QDateTime startTime;
    int timeMode = 0;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
