#pragma once

#include <QDateTime>
#include <qcustomplot.h>

// Sample index as wall-clock time, rounded to the nearest millisecond.
class VodEvuTimeTicker : public QCPAxisTickerFixed
{
public:
    QDateTime startTime;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
