#pragma once

#include <qcustomplot.h>

// Sample index as "ms" or "s" of the 12800/s stream.
class MyTickerFixed : public QCPAxisTickerFixed
{
public:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
