/*
 * Builds the locked-rotor panel's chart and passes selection, mouse, comparison and read-out calls
 * to MotorChart with this panel's own plot, table and strip.
 */
#include "ui/test/motor/RlockedDrop.h"

RlockedDrop::RlockedDrop(QWidget* parent)
    : ChartPanel(parent)
{
    m_chart.build(*this, "RlockedDrop", Qt::Horizontal | Qt::Vertical);
}

void RlockedDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

// Differs from addCompareR only in the flag, which here leaves the right axis unused.
void RlockedDrop::addCompare()
{
    addToComparisonArea(false);
}

void RlockedDrop::addCompareR()
{
    addToComparisonArea(true);
}

void RlockedDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, tablegrid, m_strip, event);
}

void RlockedDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void RlockedDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, tablegrid, m_strip, key);
}
