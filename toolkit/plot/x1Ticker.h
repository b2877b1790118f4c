#pragma once

#include <QDateTime>
#include <qcustomplot.h>

// Sample index as wall-clock time, truncated to the millisecond.
class x1Ticker : public QCPAxisTickerFixed
{
public:
    QDateTime startTime;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
