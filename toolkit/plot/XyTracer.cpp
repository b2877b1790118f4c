/*
 * Shows a cursor read-out made of three plot items that are chained by anchors: the tracer item
 * marks the point, and the text box and arrow hang on it by pixel offsets. The type fixes the
 * coordinate systems in the constructor and how updatePosition reads its arguments. A read-out
 * starts hidden and appears with its first updatePosition. The caller replots.
 */
#include "toolkit/plot/XyTracer.h"

#include <qcustomplot.h>

XyTracer::XyTracer(QCustomPlot* plot, int type, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_plot(plot)
{
    if (!m_plot)
        return;

    m_tracer = new QCPItemTracer(m_plot);
    m_tracer->setStyle(QCPItemTracer::tsNone);
    m_tracer->setPen(QPen(Qt::black));
    m_tracer->setBrush(Qt::NoBrush);
    m_tracer->setClipToAxisRect(false);
    m_tracer->setSelectable(false);

    m_label = new QCPItemText(m_plot);
    m_label->setLayer("axes");
    m_label->setClipToAxisRect(false);
    m_label->setPadding(QMargins(2, 2, 2, 2));
    m_label->setBrush(Qt::NoBrush);
    m_label->setPen(QPen(Qt::white, 0.5));
    m_label->position->setType(QCPItemPosition::ptAbsolute);
    // With the tracer's position as parent, the label's coordinates are pixel offsets from the
    // marked point, so the label moves along with it.
    m_label->position->setParentAnchor(m_tracer->position, true);
    QFont font("Arial", 10);
    font.setWeight(QFont::Thin);
    m_label->setFont(font);
    m_label->setColor(Qt::white);
    m_label->setText(QString());
    m_label->setSelectable(false);

    m_arrow = new QCPItemLine(m_plot);
    m_arrow->setPen(QPen(QBrush(Qt::white), 1));
    m_arrow->setLayer("axes");
    m_arrow->setClipToAxisRect(false);
    m_arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    m_arrow->setSelectable(false);
    m_arrow->start->setType(QCPItemPosition::ptAbsolute);
    m_arrow->end->setType(QCPItemPosition::ptAbsolute);

    switch (m_type) {
    case KeyTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        // As a ratio of the axis rect, y = 0 is the top edge, so the mark stays there whatever the
        // value range is.
        m_tracer->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        m_tracer->setSize(7);
        m_label->setVisible(false);
        m_arrow->end->setParentAnchor(m_tracer->position);
        m_arrow->end->setCoords(0, 0);
        m_arrow->start->setParentAnchor(m_arrow->end);
        // Pixel y grows downwards, so the arrow starts 20 pixels below the point and its head
        // points up at it.
        m_arrow->start->setCoords(0, 20);
        break;
    case ValueTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        m_tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
        m_tracer->setSize(7);
        m_label->setPositionAlignment(Qt::Alignment(6)); // right and h-centre, as the read-out always used
        m_arrow->end->setParentAnchor(m_tracer->position);
        m_arrow->end->setCoords(0, 0);
        // The start hangs on the label, which updatePosition puts 20 pixels left of the point. The
        // arrow therefore begins 40 pixels left of the point and points right.
        m_arrow->start->setParentAnchor(m_label->position);
        m_arrow->start->setCoords(-20, 0);
        break;
    case DataTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
        m_tracer->setSize(3);
        m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_arrow->end->setParentAnchor(m_tracer->position);
        m_arrow->end->setCoords(0, 0);
        m_arrow->start->setParentAnchor(m_arrow->end);
        m_arrow->start->setCoords(15, 0);
        break;
    default:
        break;
    }
    setVisible(false);
}

XyTracer::~XyTracer()
{
    if (!m_plot)
        return;
    if (m_tracer)
        m_plot->removeItem(m_tracer);
    if (m_label)
        m_plot->removeItem(m_label);
    if (m_arrow)
        m_plot->removeItem(m_arrow);
}

void XyTracer::setPen(const QPen& pen)
{
    if (m_tracer)
        m_tracer->setPen(pen);
    if (m_arrow)
        m_arrow->setPen(pen);
}

void XyTracer::setBrush(const QBrush& brush)
{
    if (m_tracer)
        m_tracer->setBrush(brush);
}

void XyTracer::setStyle(const QPen& pen, const QColor& labelBackground)
{
    if (!m_label)
        return;
    m_label->setPen(pen);
    m_label->setBrush(QBrush(labelBackground));
    // The text takes the pen's colour while the arrow turns light grey, so a call to setPen made
    // before this one keeps no effect on the arrow.
    m_label->setColor(pen.color());
    if (m_arrow)
        m_arrow->setPen(QPen(Qt::lightGray));
    if (m_tracer) {
        m_tracer->setBrush(Qt::NoBrush);
        m_tracer->setPen(pen);
    }
}

void XyTracer::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

void XyTracer::setPrecision(int decimals)
{
    m_precision = decimals;
}

QString XyTracer::text() const
{
    return m_label ? m_label->text() : QString();
}

void XyTracer::setVisible(bool visible)
{
    m_visible = visible;
    if (m_tracer)
        m_tracer->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
    if (m_arrow)
        m_arrow->setVisible(visible);
}

void XyTracer::removeItems()
{
    if (m_plot) {
        if (m_label)
            m_plot->removeItem(m_label);
        if (m_arrow)
            m_plot->removeItem(m_arrow);
        if (m_tracer)
            m_plot->removeItem(m_tracer);
    }
    // The pointers are cleared even when the plot is already gone. The setters, text() and
    // updatePosition test them and do nothing more with the items from here on.
    m_label = nullptr;
    m_arrow = nullptr;
    m_tracer = nullptr;
}

void XyTracer::updatePosition(double x, double y, double extra)
{
    // Moving a hidden read-out shows it again, so a caller that wants it hidden must call
    // setVisible(false) after the move, as plot::updateTracers does.
    if (!m_visible)
        setVisible(true);
    if (!m_tracer)
        return;

    switch (m_type) {
    case KeyTracer:
        m_tracer->position->setCoords(x, 0);
        m_label->position->setCoords(0, 15);
        break;
    case ValueTracer:
        m_tracer->position->setCoords(1, y);
        m_label->position->setCoords(-20, 0);
        // Here extra is the number to show, while y only sets the height on the plot's value axis.
        // The two may belong to different axes.
        m_label->setText(QString::number(extra, 'g', 6));
        break;
    case DataTracer: {
        // Here extra carries the graph's index, and y is not used.
        const int index = int(extra);
        if (m_plot->graphCount() == 0 || m_plot->graph(0)->data()->isEmpty())
            return;
        if (index < 0 || index >= m_plot->graphCount())
            return;
        QCPGraph* graph = m_plot->graph(index);
        if (graph->data()->isEmpty()) {
            m_tracer->setVisible(false);
            return;
        }
        // For a key outside the visible range the read-out keeps its last place and text.
        if (!m_plot->xAxis || !m_plot->xAxis->range().contains(x))
            return;
        m_tracer->setGraph(graph);
        m_tracer->setGraphKey(x);
        m_tracer->setInterpolating(m_interpolating);
        // The value is read in the next step, before any replot, so the position has to be worked
        // out now. Without interpolation the tracer snaps to the data point nearest to x.
        m_tracer->updatePosition();
        const double value = m_tracer->position->value();
        // A negative precision, the default, gives the general number format; with 3 decimals
        // 1.23456 reads "1.235".
        if (m_precision < 0)
            m_label->setText(QString("%2").arg(value));
        else
            m_label->setText(QString::number(value, 'f', m_precision));
        m_label->position->setCoords(15, 0);
        break;
    }
    default:
        break;
    }
}
