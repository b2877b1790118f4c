#pragma once

#include <qcustomplot.h>

// Ticks of a harmonic-order axis: steps of whole orders (1, 2, 5 or 10 times a power of ten, at
// least 1), and no sub-ticks between two orders.
class OrderTicker : public QCPAxisTicker
{
public:
    ~OrderTicker() override = default;

protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double tickStep) override;
};
