#pragma once

#include <QDateTime>
#include <qcustomplot.h>

// Sample index as "ms" or "s" (HVRT charts).
class HvrtMyTickerFixed : public QCPAxisTickerFixed
{
public:
    QDateTime startTime;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
