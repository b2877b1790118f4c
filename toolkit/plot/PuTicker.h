#pragma once

#include <qcustomplot.h>

// Values as per-unit of baseValue.
class PuTicker : public QCPAxisTicker
{
public:
    double baseValue = 1.0;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
