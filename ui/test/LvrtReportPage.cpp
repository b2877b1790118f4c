/*
 * Collects what the LVRT report needs from the page and starts the chosen report action. run()
 * gathers the source anew through sourceOf() on each call and passes it on with a redraw callback
 * and, if an event is selected, the edit marks.
 */
#include "ui/test/LvrtReportPage.h"

#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/LVRT.h"
#include "ui/test/LVRTdrop.h"
#include "ui/test/LvrtReportSource.h"
#include "ui/test/lvrt/LvrtScanParameters.h"
#include "ui/test/lvrt/LvrtSession.h"

#include <QTimer>

namespace LvrtReportPage {

LvrtReportSource sourceOf(LVRT* page)
{
    const LvrtEventState& state = page->session()->eventState();
    LvrtReportSource source;
    source.events = state.events;
    source.conditions = state.conditions;
    source.reportedEvents = page->tickedEventIndexes();
    for (int i = 0; i < 4; ++i)
        source.eventTimes[i] = state.eventTimes[i];

    // The parameters as the edits hold them; an edit that is no number leaves its default.
    LvrtScanParameters parameters;
    const FixEdit* edits[] = {page->m_reactiveCurrentEdit, page->m_levelEdit, page->m_ratedVoltageEdit,
                              page->m_ratedPowerEdit, page->m_refFrequencyEdit};
    // A missing edit gives an empty string instead of being left out, so the other texts keep
    // their places in the list.
    QStringList texts;
    for (const FixEdit* edit : edits)
        texts.append(edit ? edit->text() : QString());
    // Read into a copy: when readEdits returns false, the defaults stay, whatever it had already
    // written.
    LvrtScanParameters read = parameters;
    if (read.readEdits(texts))
        parameters = read;
    source.reactiveThreshold = parameters.reactiveThreshold();
    source.dropTo = parameters.dropTo;
    source.ratedVoltage = parameters.ratedVoltage;
    source.ratedPower = parameters.ratedPower;
    source.refFrequency = page->session()->refFrequency();
    source.store = page->store();
    return source;
}

void run(LVRT* page, LvrtReportOutput output)
{
    // A pending timed redraw is stopped before the page is refreshed at once; rpImmediateRefresh
    // has the chart painted by the time the callback returns.
    const auto redraw = [page] {
        if (page->m_redrawTimer)
            page->m_redrawTimer->stop();
        page->refreshPlotFromPyramid();
        if (page->m_drop && page->m_drop->plotQh && page->m_drop->plotQh->plot())
            page->m_drop->plotQh->plot()->replot(QCustomPlot::rpImmediateRefresh);
    };
    LvrtEventState& state = page->session()->eventState();
    // An index of -1 or past the end means no event is selected, and nullptr is passed for the
    // marks.
    const bool selected = state.currentEvent >= 0 && state.currentEvent < state.events.size();
    LvrtReportActions::run(page, page->m_drop, output, sourceOf(page), redraw, selected ? state.editMarks : nullptr);
}

} // namespace LvrtReportPage
