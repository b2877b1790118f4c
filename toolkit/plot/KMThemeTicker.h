#pragma once

#include <qcustomplot.h>

// Values with K, M and G suffixes.
class KMThemeTicker : public QCPAxisTicker
{
public:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
