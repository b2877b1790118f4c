#pragma once

#include <qcustomplot.h>

// FFT charts: sample index in ms (labelMode 0) or the bare tick with a full stop.
class MyTickerTTF : public QCPAxisTickerFixed
{
public:
    int labelMode = 0;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
};
