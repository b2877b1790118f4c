// The per-unit view of the comparison plot: voltage axes labelled in p.u. of the base voltage, the
// page's reference line and standard voltage profile anchored at the chart's T0 mark
// (RideThroughPerUnitProfile). The overlay is rebuilt from scratch on every update and follows the
// visible time range.
#include "ui/test/ridethrough/RideThroughDrop.h"

#include "toolkit/plot/PuTicker.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "ui/test/ridethrough/StandardProfile.h"

#include <qcustomplot.h>

#include <QCheckBox>

namespace {
// Stands in wherever the base voltage is not positive.
constexpr double kDefaultBase = 230.0;
// Converts the profile's seconds to plot keys, which count samples: 0.5 s is 6400 keys.
constexpr double kSampleRate = 12800.0;
const QColor kGold(0xff, 0xd7, 0x00);
const QColor kRefGrey(0xd2, 0xd2, 0xd2);
const QColor kAxisGrey(0xaa, 0xaa, 0xaa);

bool startsWithU(const QString& text)
{
    return text.startsWith(QLatin1Char('U'), Qt::CaseInsensitive);
}

// The marker names the property that later finds the label again: "puRef" or "stdCurveMark". A
// label with another marker would survive removePuOverlay().
QCPItemText* makeOverlayText(QCustomPlot* plot, QCPAxis* valueAxis, const QString& text, const QColor& colour,
                             Qt::Alignment alignment, const char* marker)
{
    auto* label = new QCPItemText(plot);
    label->setProperty(marker, true);
    label->position->setType(QCPItemPosition::ptPlotCoords);
    label->position->setAxes(plot->xAxis, valueAxis);
    label->setText(text);
    label->setFont(QFont(QStringLiteral("Arial"), 8));
    label->setColor(colour);
    label->setPen(Qt::NoPen);
    label->setPadding(QMargins(0, 0, 0, 2));
    label->setPositionAlignment(alignment);
    label->setClipToAxisRect(false);
    return label;
}
}

void RideThroughDrop::onPuCheckChanged(int)
{
    puMode = chkPunit && chkPunit->isChecked();
    updatePuOverlay();
}

// The order matters: the old overlay goes first, so nothing is drawn twice, and the standard curve
// comes before the tickers because it may add the voltage axis they have to label. The check box
// list comes last, since it looks for the standard curve among the graphs.
void RideThroughDrop::updatePuOverlay()
{
    if (!plotM)
        return;
    removePuOverlay();
    if (puMode && plotM->graphCount() > 0) {
        drawStandardCurve(plotM, puBaseVoltage);
        applyPuTickers();
        fitPuAxisRanges();
        addPuReferenceLine();
    } else {
        applyPuTickers();
    }
    refreshCurveList();
    // The rebuilt standard curve starts out visible; this gives it back the state of its check
    // box.
    applyCurveVisibility();
    plotM->replot(QCustomPlot::rpQueuedReplot);
}

// Axes whose label starts with U come first, left side before right, then the value axes of graphs
// whose name does. Each axis is listed once, though several curves may share it.
QList<QCPAxis*> RideThroughDrop::collectVoltageAxes() const
{
    QList<QCPAxis*> axes;
    if (!plotM || !plotM->axisRect(0))
        return axes;
    QCPAxisRect* rect = plotM->axisRect(0);
    for (QCPAxis::AxisType side : {QCPAxis::atLeft, QCPAxis::atRight})
        for (QCPAxis* axis : rect->axes(side))
            if (startsWithU(axis->label()) && !axes.contains(axis))
                axes << axis;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        QCPAxis* axis = graph->valueAxis();
        if (axis && startsWithU(graph->name()) && !axes.contains(axis))
            axes << axis;
    }
    return axes;
}

QCPAxis* RideThroughDrop::firstVoltageAxis() const
{
    const QList<QCPAxis*> axes = collectVoltageAxes();
    return axes.isEmpty() ? nullptr : axes.first();
}

void RideThroughDrop::drawStandardCurve(QCustomPlot* plot, double baseVoltage)
{
    const double t0 = eventMarkKey(0);
    // Without a T0 mark there is no anchor for the profile. Written as a negation, the test also
    // turns away a NaN key.
    if (!plot || baseVoltage <= 0 || !(t0 > 0) || plot->graphCount() == 0)
        return;

    QCPGraph* curve = nullptr;
    for (int i = 0; i < plot->graphCount() && !curve; ++i)
        if (plot->graph(i)->property("stdCurve").toBool())
            curve = plot->graph(i);
    if (!curve) {
        QCPAxis* axis = plot == plotM ? firstVoltageAxis() : nullptr;
        // Creates a voltage axis when the plot has none. Its label "U" lets collectVoltageAxes()
        // find it on the next rebuild, so a second one is not added while it is there.
        if (!axis) {
            axis = plot->axisRect(0)->addAxis(QCPAxis::atLeft);
            axis->setLabel(QStringLiteral("U"));
            axis->setLabelColor(kAxisGrey);
            axis->setTickLabelColor(kAxisGrey);
            axis->setBasePen(QPen(kAxisGrey));
            axis->setTickPen(QPen(kAxisGrey));
            axis->setSubTickPen(QPen(kAxisGrey));
        }
        curve = plot->addGraph(plot->xAxis, axis);
        curve->setProperty("stdCurve", true);
        curve->setName(perUnitProfile.curveName);
        curve->setPen(QPen(kGold, 1.6, Qt::DashLine));
        curve->setBrush(Qt::NoBrush);
        // Not selectable, so a click on the overlay does not take over the drag and zoom axes in
        // selectionChangedByUser().
        curve->setSelectable(QCP::stNone);
    }
    QCPAxis* valueAxis = curve->valueAxis();

    QList<QCPGraphData> points;
    const QCPRange view = plot->xAxis->range();
    fillStandardProfile(points, t0, baseVoltage, view.lower, view.upper, perUnitProfile.corners,
                        perUnitProfile.tailFrom);
    // The flag declares the points sorted by key, so the profile has to be filled in rising time
    // order.
    curve->data()->set(points, true);

    for (int i = plot->itemCount() - 1; i >= 0; --i)
        if (plot->item(i)->property("stdCurveMark").toBool())
            plot->removeItem(i);
    for (const RideThroughPerUnitProfile::Mark& mark : perUnitProfile.marks) {
        QCPItemText* label = makeOverlayText(plot, valueAxis, mark.text, kGold, mark.alignment, "stdCurveMark");
        // With T0 at key 12800 and a base of 230, a mark at 0.5 s and 0.9 p.u. lands at key 19200
        // and value 207.
        label->position->setCoords(t0 + mark.seconds * kSampleRate, mark.perUnit * baseVoltage);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Changes how the axes are labelled; curve data and ranges keep their units. Leaving per-unit mode
// puts a plain ticker back on each voltage axis.
void RideThroughDrop::applyPuTickers()
{
    const double base = puBaseVoltage > 0 ? puBaseVoltage : kDefaultBase;
    for (QCPAxis* axis : collectVoltageAxes()) {
        if (puMode) {
            auto ticker = QSharedPointer<PuTicker>::create();
            ticker->baseValue = base;
            axis->setTicker(ticker);
        } else {
            axis->setTicker(QSharedPointer<QCPAxisTicker>::create());
        }
    }
}

void RideThroughDrop::fitPuAxisRanges()
{
    const double base = puBaseVoltage > 0 ? puBaseVoltage : kDefaultBase;
    for (QCPAxis* axis : collectVoltageAxes()) {
        const QCPRange range = axis->range();
        const RideThroughPerUnitProfile& p = perUnitProfile;
        // An axis that already reaches down to the profile's bottom and up to its keep level stays
        // as the user left it.
        if (range.lower <= p.bottomPu * base + 1e-9 && range.upper >= p.keepTopPu * base)
            continue;
        // Widens the range and adds 5 percent above. For a base of 200, a bottom of 0 and a top of
        // 1.3 p.u., a range of 50 to 210 becomes 0 to 273.
        const double top = std::max(p.topPu * base, range.upper);
        const double bottom = std::min(range.lower, p.bottomPu * base);
        if (top - bottom >= 1e-9)
            axis->setRange(bottom, top + 0.05 * (top - bottom));
        else
            axis->setRange(0, 1.05 * std::max(base, 0.95));
    }
}

void RideThroughDrop::addPuReferenceLine()
{
    if (!plotM)
        return;
    const double level = perUnitProfile.referencePu * (puBaseVoltage > 0 ? puBaseVoltage : kDefaultBase);
    QCPAxis* axis = firstVoltageAxis();
    // With no voltage axis the line falls back on the plot's own left axis, which initZoomPlot()
    // hides.
    if (!axis)
        axis = plotM->yAxis;
    const QCPRange view = plotM->xAxis->range();
    QCPGraph* line = plotM->addGraph(plotM->xAxis, axis);
    line->setProperty("puRef", true);
    line->setPen(QPen(kRefGrey, 1.2, Qt::DotLine));
    line->setBrush(Qt::NoBrush);
    line->setSelectable(QCP::stNone);
    // Two points at the edges of the view are enough for a level line; updatePuOverlayRange()
    // moves them when the view changes.
    line->setData({view.lower, view.upper}, {level, level}, true);
    QCPItemText* label = makeOverlayText(plotM, axis, perUnitProfile.referenceLabel, kRefGrey,
                                         Qt::AlignRight | Qt::AlignBottom, "puRef");
    label->position->setCoords(view.upper, level);
    puRefLabel = label;
}

// Runs on each change of the time range and refills the existing overlay graphs instead of
// rebuilding them. It adds and removes nothing and asks for no replot itself.
void RideThroughDrop::updatePuOverlayRange(const QCPRange& range)
{
    if (!plotM)
        return;
    const double base = puBaseVoltage > 0 ? puBaseVoltage : kDefaultBase;
    const double level = perUnitProfile.referencePu * base;
    const double t0 = eventMarkKey(0);
    QList<QCPGraphData> points;
    for (int i = 0; i < plotM->graphCount(); ++i) {
        QCPGraph* graph = plotM->graph(i);
        if (graph->property("puRef").toBool()) {
            graph->setData({range.lower, range.upper}, {level, level}, true);
        } else if (graph->property("stdCurve").toBool() && t0 > 0) {
            fillStandardProfile(points, t0, base, range.lower, range.upper, perUnitProfile.corners,
                                perUnitProfile.tailFrom);
            graph->data()->set(points, true);
        }
    }
    // The label sticks to the right edge of the view. The pointer may be null after
    // removePuOverlay(), hence the check.
    if (puRefLabel && plotM->hasItem(puRefLabel))
        puRefLabel->position->setCoords(range.upper, level);
}
