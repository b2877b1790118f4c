/*
 * Connects a chart panel's user actions to the shared MotorChart functions and to the panel's own
 * handlers. Each slot passes on the plot, table or strip that the shared function works on.
 */
#include "ui/test/motor/startupDrop.h"

startupDrop::startupDrop(QWidget* parent)
    : ChartPanel(parent)
{
    m_chart.build(*this, "startupDrop", Qt::Horizontal | Qt::Vertical);
}

void startupDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

void startupDrop::addCompare()
{
    addToComparisonArea(false);
}

void startupDrop::addCompareR()
{
    addToComparisonArea(true);
}

void startupDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, tablegrid, m_strip, event);
}

// Both compare slots end here and differ only in rightAxis.
void startupDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void startupDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, tablegrid, m_strip, key);
}

void startupDrop::deleteComparison()
{
    MotorChart::deleteAllCurves(plotM);
}

void startupDrop::clearAllMarks()
{
    clearStripMarks();
}

void startupDrop::onAxisStripPress(QMouseEvent* event)
{
    onAxisLeftPress(event);
}

void startupDrop::onScaleCheckChanged(int state)
{
    onTickCheckChanged(state);
}

void startupDrop::onCursorCheckChanged(int state)
{
    // The class name is required: an unqualified call would find this same method and recurse
    // without end.
    ChartPanel::onCursorCheckChanged(state);
}
