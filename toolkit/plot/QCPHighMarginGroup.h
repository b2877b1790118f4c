#pragma once

#include <qcustomplot.h>

#include <array>

// The margin group that lines up the rows of a QCPHighChart. The library asks every row for the
// margins of every other row, so a chart of n rows reads n * n margins on each replot; within one
// layout pass of a QCPHighPlot the margins no longer change, and each side is read once.
class QCPHighMarginGroup : public QCPMarginGroup
{
    Q_OBJECT
public:
    explicit QCPHighMarginGroup(QCustomPlot* parentPlot);

protected:
    int commonMargin(QCP::MarginSide side) const override;

private:
    mutable quint64 m_pass = 0;
    mutable std::array<int, 4> m_margins{{-1, -1, -1, -1}};
};
