#pragma once

#include <QDateTime>
#include <qcustomplot.h>

// Sample index as "ms" or "s" (fault-recorder charts).
class VodEvuSecTicker : public QCPAxisTickerFixed
{
public:
    QDateTime startTime;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
