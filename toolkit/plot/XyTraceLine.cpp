/*
 * Draws cursor lines as items of a plot, made once in the constructor and then moved by
 * updatePosition. Vertical lines take their letter from a counter shared by the whole process.
 * Nothing here replots, so the caller has to do that after a move.
 */
#include "toolkit/plot/XyTraceLine.h"

#include <qcustomplot.h>

#include <atomic>

namespace {
// Counts the labels made so far. Destroying a line does not lower it, so a letter comes free again
// only through resetLetters.
std::atomic<int> markerCount {0};

QPen dashedPen()
{
    return QPen(QBrush(Qt::lightGray), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}
}

XyTraceLine::XyTraceLine(QCustomPlot* plot, int type, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_plot(plot)
{
    initLines();
}

void XyTraceLine::resetLetters()
{
    markerCount = 0;
}

XyTraceLine::~XyTraceLine()
{
    if (!m_plot)
        return;
    if (m_vertical)
        m_plot->removeItem(m_vertical);
    if (m_horizontal)
        m_plot->removeItem(m_horizontal);
    if (m_label)
        m_plot->removeItem(m_label);
}

QString XyTraceLine::markerLetter(int count)
{
    if (count > 26)
        return QString("Z%0").arg(count);
    // Counts below 1 are raised to 1, so 0 and 1 both give "A", and 26 gives "Z".
    return QString(QChar('A' + qMax(1, count) - 1));
}

void XyTraceLine::initLines()
{
    if (!m_plot)
        return;
    if (m_type == VerticalLine || m_type == Both) {
        m_vertical = new QCPItemStraightLine(m_plot);
        m_vertical->setLayer("background");
        m_vertical->setPen(dashedPen());
        m_vertical->setClipToAxisRect(false);
        m_vertical->setSelectable(false);
        m_vertical->point1->setCoords(0, 0);
        m_vertical->point2->setCoords(0, 0);
        if (!m_label) {
            m_label = new QCPItemText(m_plot);
            m_label->setSelectable(false);
            ++markerCount;
        }
        m_label->setClipToAxisRect(false);
        m_label->setPadding(QMargins(1, 0, 1, 0));
        m_label->setBrush(QBrush(Qt::lightGray));
        m_label->setPen(QPen(Qt::black));
        m_label->setFont(QFont("Arial", 7));
        m_label->setColor(Qt::blue);
        m_label->setText(markerLetter(markerCount));
        m_label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The label follows the key in plot coordinates but keeps a fixed pixel height, so a
        // change of the value range does not move it.
        m_label->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_label->position->setTypeY(QCPItemPosition::ptAbsolute);
    }
    if (m_type == HorizontalLine || m_type == Both) {
        m_horizontal = new QCPItemStraightLine(m_plot);
        m_horizontal->setLayer("background");
        m_horizontal->setPen(dashedPen());
        m_horizontal->setClipToAxisRect(false);
        m_horizontal->point1->setCoords(0, 0);
        m_horizontal->point2->setCoords(0, 0);
    }
}

void XyTraceLine::updatePosition(double x, double y)
{
    if (!m_plot || !m_plot->xAxis)
        return;
    const QCPRange keys = m_plot->xAxis->range();
    // Only the upper end is clamped: with a range of 0 to 10, x = 12 draws the line at 10.
    const double k = qMin(x, keys.upper);
    if ((m_type == VerticalLine || m_type == Both) && m_vertical && m_plot->yAxis) {
        const QCPRange values = m_plot->yAxis->range();
        // Two points with the same key make the line vertical. They must differ in value to give
        // it a direction, hence the two ends of the value range.
        m_vertical->point1->setCoords(k, values.lower);
        m_vertical->point2->setCoords(k, values.upper);
        if (m_label)
            m_label->position->setCoords(k, 0);
    }
    if ((m_type == HorizontalLine || m_type == Both) && m_horizontal) {
        m_horizontal->point1->setCoords(keys.lower, y);
        m_horizontal->point2->setCoords(keys.upper, y);
    }
}
