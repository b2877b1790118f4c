#pragma once

#include <QPointer>
#include <qcustomplot.h>

// Seconds relative to the first sample of a curve (or to `start`), for the waveform view.
class PlotSecTicker : public QCPAxisTickerFixed
{
public:
    QPointer<QCPGraph> graph;
    bool originFound = false;
    bool hasStart = false;
    double start = 0;
    double origin = 0;

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    bool reference(double* value);
};
