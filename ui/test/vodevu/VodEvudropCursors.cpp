// The pointer-driven read-outs of the fault recorder's plot panel: the hover tracker over the chart,
// the time read-out and the time marks on the strip, and the T0/T1/T2 analysis cursors.
#include "ui/test/vodevu/VodEvudrop.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/XyTraceLine.h"
#include "toolkit/plot/XyTracer.h"

#include <QCheckBox>
#include <QMenu>

namespace {

constexpr double MsPerSample = 0.078125;
const QColor Grey(170, 170, 170);

QCPItemText* stripText(QCustomPlot* strip, const QColor& colour)
{
    auto* text = new QCPItemText(strip);
    text->setLayer(QStringLiteral("axes"));
    text->setClipToAxisRect(false);
    text->setPadding(QMargins(5, 1, 5, 5));
    text->setFont(QFont(QStringLiteral("Arial"), 10));
    text->setColor(colour);
    text->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    return text;
}

QCPItemText* cursorText(QCustomPlot* plot, int weight, Qt::Alignment alignment)
{
    auto* text = new QCPItemText(plot);
    text->setClipToAxisRect(false);
    text->setPadding(QMargins(0, 0, 0, 0));
    QFont font(QStringLiteral("Arial"), 8);
    font.setWeight(QFont::Weight(qBound(1, weight, 1000)));
    text->setFont(font);
    text->setColor(Grey);
    text->setPositionAlignment(alignment);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAbsolute);
    return text;
}

QCPItemLine* cursorLine(QCustomPlot* plot)
{
    auto* line = new QCPItemLine(plot);
    line->setClipToAxisRect(false);
    line->setPen(QPen(QColor(0xff, 0xaa, 0x00), 1));
    line->start->setTypeX(QCPItemPosition::ptPlotCoords);
    line->end->setTypeX(QCPItemPosition::ptPlotCoords);
    line->start->setTypeY(QCPItemPosition::ptAbsolute);
    line->end->setTypeY(QCPItemPosition::ptAbsolute);
    return line;
}

QString msText(double key)
{
    return QString::number(key * MsPerSample, 'f', 1);
}

} // namespace

void VodEvudrop::updateCursorReadout(double key)
{
    if (!widget_axis)
        return;
    if (!readoutText) {
        readoutText = stripText(widget_axis, QColor(0xff, 0xaa, 0x00));
        readoutLine = new QCPItemLine(widget_axis);
        readoutLine->setVisible(false);
    }
    readoutText->position->setCoords(key, 1.0);
    readoutText->setText(QString::number(key * MsPerSample / 1000.0, 'f', 3) + QStringLiteral("s"));
    if (chkTrack)
        readoutText->setVisible(chkTrack->isChecked());
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

QString VodEvudrop::readoutTextValue() const
{
    return readoutText ? readoutText->text() : QString();
}

void VodEvudrop::myMoveEvent(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11)
        return;
    mouseSeen = true;
    mouseX = qRound(event->position().x());
    mouseY = qRound(event->position().y());
    updateTracker(false);
    updateCursorReadout(plot->xAxis->pixelToCoord(mouseX));
}

void VodEvudrop::myMoveEventA(QMouseEvent* event)
{
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() == 0)
        return;
    const double key = widget_axis->xAxis->pixelToCoord(qRound(event->position().x()));
    updateCursorReadout(key);
    if (plotQh->rowCount() > 0) {
        const QRect r = plot->axisRect(0)->rect();
        mouseX = qBound(r.left(), qRound(plot->xAxis->coordToPixel(key)), r.right());
        mouseSeen = true;
        updateTracker(false);
        updateCursorReadout(key);
    }
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::updateTracker(bool)
{
    QCustomPlot* plot = plotQh->plot();
    if (plotQh->rowCount() == 0)
        return;
    const double key = plot->xAxis->pixelToCoord(mouseX);
    updateCursorReadout(key);
    if (!trackerLine)
        trackerLine = new XyTraceLine(plot, XyTraceLine::VerticalLine);
    trackerLine->updatePosition(key, 1.0);
    if (trackerLine->label())
        trackerLine->label()->setVisible(false);
    while (tracers.size() < plot->graphCount())
        tracers.append(nullptr);
    for (int k = plot->graphCount(); k < tracers.size(); ++k)
        if (tracers[k])
            tracers[k]->setVisible(false);
    for (int k = 12; k < plot->graphCount(); ++k) {
        QCPGraph* graph = plot->graph(k);
        if (!tracers[k])
            tracers[k] = new XyTracer(plot, XyTracer::DataTracer);
        XyTracer* tracer = tracers[k];
        if (graph->data()->isEmpty()) {
            tracer->setVisible(false);
            continue;
        }
        tracer->setPen(graph->pen());
        tracer->setBrush(Qt::NoBrush);
        tracer->setStyle(graph->pen(), Qt::black);
        if (k == 36)
            tracer->setPrecision(3);
        tracer->updatePosition(key, 0, k);
        tracer->setVisible(graph->visible());
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::mydbClicked(QMouseEvent* event, QCustomPlot* plot)
{
    if (!readoutText || readoutText->text().isEmpty())
        return;
    const double key = plot->xAxis->pixelToCoord(qRound(event->position().x()));
    QCPItemText* mark = stripText(widget_axis, Qt::yellow);
    mark->setText(readoutText->text());
    mark->position->setCoords(key, 1.0);
    mark->setProperty("timeMark", true);
    auto* line = new QCPItemLine(widget_axis);
    line->setLayer(QStringLiteral("axes"));
    line->setClipToAxisRect(false);
    line->setPen(QPen(Qt::yellow, 1));
    // Items belong to their plot; the mark only knows its line (a QObject parent would delete it twice).
    mark->setProperty("markLine", QVariant::fromValue<QObject*>(line));
    line->start->setParentAnchor(mark->top);
    line->end->setCoords(key, widget_axis->yAxis->range().upper);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    if (!m_markSignalsConnected) {
        m_markSignalsConnected = true;
        connect(widget_axis, &QCustomPlot::itemClick, this, &VodEvudrop::mousePressItem);
        connect(widget_axis, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) {
            if (e->button() == Qt::LeftButton)
                selectedMark = nullptr;
        });
    }
}

int VodEvudrop::timeMarkCount() const
{
    int n = 0;
    for (int i = 0; i < widget_axis->itemCount(); ++i)
        if (widget_axis->item(i)->property("timeMark").toBool() && widget_axis->item(i)->visible())
            ++n;
    return n;
}

void VodEvudrop::mousePressItem(QCPAbstractItem* item, QMouseEvent* event)
{
    if (!item || selectedMark || item == readoutText.data() || event->button() != Qt::RightButton)
        return;
    selectedMark = item;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Clear this mark"), this, &VodEvudrop::clsitem);
    menu->addAction(tr("Clear all mark"), this, &VodEvudrop::clearAllMarks);
    menu->popup(widget_axis->mapToGlobal(event->position().toPoint()));
    event->accept();
}

void VodEvudrop::clsitem()
{
    if (!selectedMark)
        return;
    if (auto* line = qobject_cast<QCPAbstractItem*>(selectedMark->property("markLine").value<QObject*>()))
        line->setVisible(false);
    selectedMark->setVisible(false);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    selectedMark = nullptr;
}

void VodEvudrop::clearAllMarks()
{
    widget_axis->clearItems();
    readoutText = nullptr;
    readoutLine = nullptr;
    chkTrack->setChecked(true);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    selectedMark = nullptr;
}

void VodEvudrop::createAnalysisCursors(QCustomPlot* plot)
{
    if (!plot || plot->itemCount() > 0)
        return;
    t0Label = cursorText(plot, 0, Qt::AlignVCenter | Qt::AlignRight);
    t2Label = cursorText(plot, 0, Qt::AlignHCenter | Qt::AlignTop);
    t1Label = cursorText(plot, 0, Qt::AlignHCenter | Qt::AlignTop);
    t0Line = cursorLine(plot);
    t2Line = cursorLine(plot);
    t1Line = cursorLine(plot);
    t1t0Label = cursorText(plot, 1, Qt::AlignHCenter | Qt::AlignTop);
    t2t1Label = cursorText(plot, 1, Qt::AlignHCenter | Qt::AlignTop);
    auto arrow = [plot](QCPItemText* from, QCPItemText* to) {
        auto* line = new QCPItemLine(plot);
        line->setLayer(QStringLiteral("axes"));
        line->setClipToAxisRect(false);
        line->setPen(QPen(QColor(0xff, 0xaa, 0x00), 1));
        line->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        line->start->setParentAnchor(from->bottom);
        line->end->setParentAnchor(to->bottom);
        return line;
    };
    t0t1Arrow = arrow(t0Label, t1Label);
    t1t2Arrow = arrow(t1Label, t2Label);
}

void VodEvudrop::writeIntervalLabels()
{
    if (!t0Line || !t1Line || !t2Line || !t1t0Label || !t2t1Label)
        return;
    const double t0 = t0Line->start->coords().x();
    const double t1 = t1Line->start->coords().x();
    const double t2 = t2Line->start->coords().x();
    t1t0Label->position->setCoords((t0 + t1) / 2, 25);
    t1t0Label->setText(msText(t1 - t0));
    t2t1Label->position->setCoords((t1 + t2) / 2, 25);
    t2t1Label->setText(msText(t2 - t1));
}

void VodEvudrop::placeAnalysisCursors(QCustomPlot* plot, double t0, double t1, double t2)
{
    if (!plot || plot->graphCount() == 0 || !t0Label || !t1Label || !t2Label || !t0Line || !t1Line || !t2Line)
        return;
    const struct { QCPItemText* label; QCPItemLine* line; double key; const char* suffix; } cursors[3] = {
        {t0Label, t0Line, t0, "\n  T0 ms"}, {t1Label, t1Line, t1, "\n  T1 ms"}, {t2Label, t2Line, t2, "\n  T2 ms"}};
    for (const auto& c : cursors) {
        c.label->position->setCoords(c.key, 20);
        c.label->setText(msText(c.key) + QLatin1String(c.suffix));
        c.line->start->setCoords(c.key, 28);
        c.line->end->setCoords(c.key, 38);
    }
    writeIntervalLabels();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::mouse_Press(QMouseEvent* event)
{
    if (plotM->graphCount() == 0 || plotM->itemCount() == 0 || !t0Line || !t1Line || !t2Line)
        return;
    const QPointF pos = event->position();
    const double d0 = t0Line->selectTest(pos, false);
    const double d1 = t1Line->selectTest(pos, false);
    const double d2 = t2Line->selectTest(pos, false);
    dragT0 = dragT1 = dragT2 = false;
    if (event->button() == Qt::LeftButton) {
        dragT0 = d0 >= 0 && d0 <= 5;
        dragT1 = d1 >= 0 && d1 <= 5;
        dragT2 = d2 >= 0 && d2 <= 5;
    }
    plotM->replot(QCustomPlot::rpRefreshHint);
}

void VodEvudrop::mouse_Move(QMouseEvent* event)
{
    if (plotM->graphCount() == 0 || plotM->itemCount() == 0 || !t0Line || !t1Line || !t2Line)
        return;
    const double key = plotM->xAxis->pixelToCoord(qRound(event->position().x()));
    const QString text = msText(key);
    const QPointF pos = event->position();
    bool near = false;
    for (QCPItemLine* line : {t0Line.data(), t1Line.data(), t2Line.data()}) {
        const double d = line->selectTest(pos, false);
        near = near || (d >= 0 && d <= 5);
    }
    if (near) {
        plotM->setCursor(Qt::SizeHorCursor);
        plotM->setInteraction(QCP::iRangeDrag, false);
    } else {
        plotM->setCursor(Qt::ArrowCursor);
    }
    const struct { bool held; QCPItemText* label; QCPItemLine* line; const char* suffix; } cursors[3] = {
        {dragT0, t0Label, t0Line, "\n  T0 ms"}, {dragT1, t1Label, t1Line, "\n  T1 ms"}, {dragT2, t2Label, t2Line, "\n  T2 ms"}};
    for (const auto& c : cursors) {
        if (!c.held || !c.label || !c.line)
            continue;
        c.line->start->setCoords(key, 28);
        c.line->end->setCoords(key, 38);
        c.label->position->setCoords(key, 20);
        c.label->setText(text + QLatin1String(c.suffix));
    }
    writeIntervalLabels();
    plotM->replot(QCustomPlot::rpQueuedReplot);
}

void VodEvudrop::mouse_Release(QMouseEvent*)
{
    dragT0 = dragT1 = dragT2 = false;
    plotM->setInteraction(QCP::iRangeDrag, true);
}
