/*
 * Fills in the voltage-storage page's plot panel by handing its events to MotorChart, together
 * with the panel's own plot, table and strip.
 */
#include "ui/test/motor/volStoreDrop.h"

volStoreDrop::volStoreDrop(QWidget* parent)
    : ChartPanel(parent)
{
    // Runs in the constructor because the page takes plotM and tablegrid from the panel in its
    // very next statement.
    m_chart.build(*this, "volStoreDrop", Qt::Horizontal | Qt::Vertical);
}

void volStoreDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

void volStoreDrop::addCompare()
{
    // Differs from addCompareR only in the rightAxis flag it passes.
    addToComparisonArea(false);
}

void volStoreDrop::addCompareR()
{
    addToComparisonArea(true);
}

void volStoreDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, tablegrid, m_strip, event);
}

void volStoreDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void volStoreDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, tablegrid, m_strip, key);
}
