// The strip under the chart: the time read-out that follows the pointer, the marks a double click
// fixes, and the strip's two switches.
#include "ui/test/shared/panel/TestPageDrop.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>

#include <cmath>

namespace {
const QColor kReadoutColour(0xffaa00);
constexpr int kLeftCenter = Qt::AlignLeft | Qt::AlignCenter;

// 0.078125 ms per sample key, worked out in single precision as the read-out always has been.
QString secondsText(double key)
{
    const float seconds = float(key) * 0.015625f * 5.0f / 1000.0f;
    return QString::number(double(seconds), 'f', 3) + QStringLiteral("s");
}

void placeOnStrip(QCPItemText* text, QCustomPlot* strip)
{
    text->setLayer("axes");
    text->setClipToAxisRect(false);
    text->setPadding(QMargins(5, 1, 5, 5));
    text->setFont(QFont("Arial", 10));
    text->setPositionAlignment(Qt::Alignment(kLeftCenter));
    text->position->setAxisRect(strip->axisRect(0));
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
}
}

void TestPageDrop::makeStyledReadout()
{
    if (!readoutLabel) {
        readoutLabel = new QCPItemText(widget_axis);
        placeOnStrip(readoutLabel, widget_axis);
        readoutLabel->setColor(kReadoutColour);
        readoutLabel->setText(QString());
    }
    if (!readoutArrow && readoutWithArrow) {
        readoutArrow = new QCPItemLine(widget_axis);
        readoutArrow->setPen(QPen(kReadoutColour));
        readoutArrow->setLayer("axes");
        readoutArrow->setClipToAxisRect(false);
        readoutArrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    }
}

void TestPageDrop::showReadout(double key)
{
    makeStyledReadout();
    const double at = double(float(key));
    readoutLabel->position->setCoords(at, 1);
    readoutLabel->setText(secondsText(key));
    if (readoutArrow) {
        readoutArrow->end->setParentAnchor(readoutLabel->top);
        readoutArrow->start->setCoords(at, widget_axis->yAxis->range().upper);
    }
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void TestPageDrop::myMoveEventA(QMouseEvent* event)
{
    if (plotQh->plot()->graphCount() < 1)
        return;
    const double key = widget_axis->xAxis->pixelToCoord(std::round(event->position().x()));
    showReadout(key);
}

void TestPageDrop::myMoveEvent(QMouseEvent* event)
{
    // Only once the twelve channel curves of a capture are there.
    QCustomPlot* plot = plotQh->plot();
    if (plot->graphCount() <= 11 || !plot->graph(0) || plotQh->rowCount() == 0)
        return;
    QCPAxis* key = plot->axisRect(0)->axis(plotQh->keyAxisType());
    showReadout(key->pixelToCoord(std::round(event->position().x())));
}

void TestPageDrop::mydbClicked(QMouseEvent* event, QCustomPlot* plot)
{
    if (!readoutLabel || readoutLabel->text().isEmpty() || !plot)
        return;
    const double key = double(float(plot->xAxis->pixelToCoord(std::round(event->position().x()))));
    auto* mark = new QCPItemText(widget_axis);
    placeOnStrip(mark, widget_axis);
    mark->setColor(Qt::yellow);
    mark->position->setCoords(key, 1);
    mark->setText(readoutLabel->text());
    auto* line = new QCPItemLine(widget_axis);
    line->setParent(mark);
    line->setPen(QPen(QBrush(Qt::yellow), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    line->setLayer("axes");
    line->setClipToAxisRect(false);
    line->setHead(QCPLineEnding(QCPLineEnding::esNone, 8, 10, false));
    line->start->setParentAnchor(mark->top);
    line->end->setCoords(key, widget_axis->yAxis->range().upper);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);

    connect(widget_axis, SIGNAL(itemClick(QCPAbstractItem*,QMouseEvent*)), this,
            SLOT(mousePressItem(QCPAbstractItem*,QMouseEvent*)));
    connect(widget_axis, &QCustomPlot::mousePress, this, [this](QMouseEvent* press) {
        if (press->button() == Qt::LeftButton)
            currentMark = nullptr;
    });
}

void TestPageDrop::mousePressItem(QCPAbstractItem* item, QMouseEvent* event)
{
    if (!item || currentMark || item == readoutLabel.data() || event->button() != Qt::RightButton)
        return;
    currentMark = item;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Clear this mark"), this, &TestPageDrop::clsitem);
    menu->addAction(tr("Clear all mark"), this, &TestPageDrop::clearAllMarks);
    menu->popup(widget_axis->mapToGlobal(event->position().toPoint()));
    event->accept();
}

void TestPageDrop::clsitem()
{
    if (!currentMark)
        return;
    const QObjectList children = currentMark->children();
    if (!children.isEmpty()) {
        if (auto* line = qobject_cast<QCPItemLine*>(children.first()))
            line->setVisible(false);
    }
    currentMark->setVisible(false);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    currentMark = nullptr;
}

void TestPageDrop::clearAllMarks()
{
    widget_axis->clearItems();
    readoutLabel = nullptr;
    readoutArrow = nullptr;
    chkTrack->setChecked(true);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    currentMark = nullptr;
}

void TestPageDrop::onTickCheckChanged(int state)
{
    QCPAxis* bottom = widget_axis->xAxis;
    bottom->setTicks(state != Qt::Unchecked);
    bottom->grid()->setVisible(state != Qt::Unchecked);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
}

void TestPageDrop::onCursorCheckChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    if (readoutLabel)
        readoutLabel->setVisible(on);
    if (readoutArrow)
        readoutArrow->setVisible(on);
    widget_axis->replot(QCustomPlot::rpQueuedReplot);
    currentMark = nullptr;
}
