#pragma once

#include <qcustomplot.h>

// Sample index as "ms" or "s" (extraction charts).
class x2Ticker : public QCPAxisTickerFixed
{
public:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
