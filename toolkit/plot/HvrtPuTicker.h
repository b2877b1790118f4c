#pragma once

#include <qcustomplot.h>

// Values as per-unit of baseValue (HVRT charts).
class HvrtPuTicker : public QCPAxisTicker
{
public:
    double baseValue = 1.0;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
