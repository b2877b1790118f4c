/*
 * Builds the wave-record panel's chart and passes selection, mouse, comparison and read-out calls
 * to MotorChart with this panel's own plot, table and strip.
 */
#include "ui/test/motor/RecwaveDrop.h"

RecwaveDrop::RecwaveDrop(QWidget* parent)
    : ChartPanel(parent)
{
    m_chart.build(*this, "RecwaveDrop", Qt::Horizontal | Qt::Vertical);
}

void RecwaveDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

// Differs from addCompareR only in the flag, which here leaves the right axis unused.
void RecwaveDrop::addCompare()
{
    addToComparisonArea(false);
}

void RecwaveDrop::addCompareR()
{
    addToComparisonArea(true);
}

void RecwaveDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, tablegrid, m_strip, event);
}

void RecwaveDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void RecwaveDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, tablegrid, m_strip, key);
}
