/*
 * Sets up the panel's chart for horizontal zooming and passes the user's actions to the MotorChart
 * helpers, handing them the panel's own plotM, tablegrid and m_strip. Both compare slots meet in
 * addToComparisonArea(), which differs by axis alone.
 */
#include "ui/test/motor/datRecordDrop.h"

datRecordDrop::datRecordDrop(QWidget* parent)
    : ChartPanel(parent)
{
    m_chart.build(*this, "datRecordDrop", Qt::Horizontal);
}

void datRecordDrop::selectionChangedByUser()
{
    MotorChart::selectionChanged(plotM);
}

void datRecordDrop::addCompare()
{
    addToComparisonArea(false);
}

void datRecordDrop::addCompareR()
{
    addToComparisonArea(true);
}

void datRecordDrop::myMoveEvent(QMouseEvent* event)
{
    MotorChart::moveOverChart(*this, tablegrid, m_strip, event);
}

void datRecordDrop::addToComparisonArea(bool rightAxis)
{
    MotorChart::addToComparison(*this, plotM, rightAxis);
}

void datRecordDrop::showReadout(double key)
{
    MotorChart::showCursor(*this, tablegrid, m_strip, key);
}
