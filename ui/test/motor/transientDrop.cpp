/*
 * Fills in the transient page's plot panel by handing its events to MotorChart, together with the
 * panel's own plot, table and strip.
 */
#include "ui/test/motor/transientDrop.h"

transientDrop::transientDrop(QWidget* parent)
    : ChartPanel(parent)
{
    // The page reads plotM and tablegrid right after construction, so the build runs here and is
    // not put off.
    m_chart.build(*this, "transientDrop", Qt::Horizontal | Qt::Vertical);
}

void transientDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

void transientDrop::addCompare()
{
    // Both compare slots meet in addToComparisonArea; only the rightAxis flag differs.
    addToComparisonArea(false);
}

void transientDrop::addCompareR()
{
    addToComparisonArea(true);
}

void transientDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, tablegrid, m_strip, event);
}

void transientDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void transientDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, tablegrid, m_strip, key);
}
