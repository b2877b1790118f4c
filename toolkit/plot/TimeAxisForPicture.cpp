/*
 * Lends a chart row the strip's time axis for as long as the object lives: the constructor saves
 * the axis state and changes it, the destructor puts it back. The plot is held by plain pointer,
 * so it must outlive the object.
 */
#include "toolkit/plot/TimeAxisForPicture.h"

#include "toolkit/plot/PlotPicture.h"

#include <qcustomplot.h>

TimeAxisForPicture::TimeAxisForPicture(QCustomPlot* plot, QCustomPlot* strip)
    : m_plot(plot)
{
    // The search runs from the bottom row up and stops at the first match. Without one m_axis
    // stays null, and the destructor then leaves the plot alone.
    for (int r = plot->axisRectCount() - 1; r >= 0 && !m_axis; --r) {
        QCPAxisRect* rect = plot->axisRect(r);
        if (!rect->visible() || rect->plottables().isEmpty())
            continue;
        m_axis = rect->axis(QCPAxis::atBottom);
    }
    if (!m_axis)
        return;
    m_visible = m_axis->visible();
    m_tickLabels = m_axis->tickLabels();
    m_ticks = m_axis->ticks();
    m_padding = m_axis->padding();
    m_ticker = m_axis->ticker();
    const QColor grey(0xaa, 0xaa, 0xaa);
    m_axis->setVisible(true);
    m_axis->setTickLabels(true);
    m_axis->setTicks(true);
    m_axis->setPadding(3);
    // The ticker is shared with the strip, not copied, so both axes show the same labels.
    if (strip && strip->xAxis && strip->xAxis->ticker())
        m_axis->setTicker(strip->xAxis->ticker());
    m_axis->setBasePen(QPen(grey));
    m_axis->setTickPen(QPen(grey));
    m_axis->setSubTickPen(QPen(grey));
    m_axis->setTickLabelColor(grey);
}

TimeAxisForPicture::~TimeAxisForPicture()
{
    if (!m_axis)
        return;
    m_axis->setVisible(m_visible);
    m_axis->setTickLabels(m_tickLabels);
    m_axis->setTicks(m_ticks);
    m_axis->setPadding(m_padding);
    m_axis->setBasePen(Qt::NoPen);
    m_axis->setTickPen(Qt::NoPen);
    m_axis->setSubTickPen(Qt::NoPen);
    m_axis->setTickLabelColor(Qt::transparent);
    if (m_ticker)
        m_axis->setTicker(m_ticker);
    PlotPicture::restoreLayout(m_plot);
}
