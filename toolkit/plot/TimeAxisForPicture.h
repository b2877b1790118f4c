#pragma once

#include <QSharedPointer>

class QCPAxis;
class QCPAxisTicker;
class QCustomPlot;

// For a picture of a stacked chart, whose rows hide their time axes: the bottom axis of the lowest
// visible row that holds a plottable is shown with the time strip's ticker while this object lives,
// and gets the chart's look of a row's time axis back when it ends, the chart laid out again
// without it (a shown axis takes height from its row).
class TimeAxisForPicture
{
public:
    TimeAxisForPicture(QCustomPlot* plot, QCustomPlot* strip);
    ~TimeAxisForPicture();
    TimeAxisForPicture(const TimeAxisForPicture&) = delete;
    TimeAxisForPicture& operator=(const TimeAxisForPicture&) = delete;

    QCPAxis* axis() const { return m_axis; }

private:
    QCustomPlot* m_plot = nullptr;
    QCPAxis* m_axis = nullptr;
    bool m_visible = false;
    bool m_tickLabels = false;
    bool m_ticks = false;
    int m_padding = 0;
    QSharedPointer<QCPAxisTicker> m_ticker;
};
