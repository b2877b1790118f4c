/*
 * Connects a ride-through page to the report actions. sourceOf collects events, conditions,
 * parameters and template from the page, its session and its kind; run adds a redraw callback and
 * the selected event's marks and starts the action.
 */
#include "ui/test/ridethrough/LvrtReportPage.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughPage.h"
#include "ui/test/ridethrough/LvrtReportSource.h"
#include "ui/test/ridethrough/lvrt/session/LvrtCaptureCondition.h"
#include "ui/test/ridethrough/session/RideThroughConditionText.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QTimer>

#include <algorithm>

namespace LvrtReportPage {

LvrtReportSource sourceOf(RideThroughPage* page)
{
    const RideThroughEventState& state = page->session()->eventState();
    const RideThroughPageKind& kind = page->kind();
    LvrtReportSource source;
    source.events = state.events;
    // Both pages' conditions as the same six numbers (level, rated voltage, reactive current, ...).
    source.conditions = RideThroughConditionText::fromItems<LvrtCaptureCondition>(page->session()->conditionItems());
    source.reportedEvents = page->tickedEventIndexes();
    for (int i = 0; i < 4; ++i)
        source.eventTimes[i] = state.eventTimes[i];

    // The parameters as the edits hold them when each is a number; else their usual values.
    double values[5] = {50.0, kind.levelText.toDouble(), 230.0, 25.0, 50.0};
    const QStringList texts = page->parameterTexts();
    bool all = true;
    double read[5];
    // All or nothing: value(k) gives an empty text when the list is short, and one text that is
    // not a number keeps the usual values for all five.
    for (int k = 0; k < 5; ++k) {
        bool ok = false;
        read[k] = texts.value(k).toDouble(&ok);
        all = all && ok;
    }
    if (all)
        std::copy_n(read, 5, values);
    // Ninety percent of the reactive current: 50 gives a threshold of 45.
    source.reactiveThreshold = 0.9 * values[0];
    source.dropTo = values[1];
    source.ratedVoltage = values[2];
    source.ratedPower = values[3];
    // Taken from the session, not from the fifth edit, whose text only counts in the check above.
    source.refFrequency = page->session()->refFrequency();
    source.store = page->store();
    source.levelName = kind.reportLevelName;
    source.conditionInjectionFactor = kind.reportInjectionFactor;
    source.logTag = QString::fromLatin1(kind.tag) + QStringLiteral("Report");
    source.templatePath = kind.reportTemplate;
    return source;
}

void run(RideThroughPage* page, LvrtReportOutput output)
{
    const auto redraw = [page] {
        // The pending redraw is stopped first, as the refresh below does its work now; the
        // immediate replot then shows the result before a picture is taken.
        if (page->m_redrawTimer)
            page->m_redrawTimer->stop();
        page->refreshPlotFromPyramid();
        if (page->m_drop && page->m_drop->plotQh && page->m_drop->plotQh->plot())
            page->m_drop->plotQh->plot()->replot(QCustomPlot::rpImmediateRefresh);
    };
    RideThroughEventState& state = page->session()->eventState();
    // The index is checked against the list because it may point at no event; null then tells the
    // action that nothing is selected.
    const bool selected = state.currentEvent >= 0 && state.currentEvent < state.events.size();
    LvrtReportActions::run(page, page->m_drop, output, sourceOf(page), redraw, selected ? state.editMarks : nullptr);
}

} // namespace LvrtReportPage
