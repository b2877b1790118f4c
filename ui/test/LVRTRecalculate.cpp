// The recalculation of the LVRT page: after Stop, after a CSV load and on "Scan events" the whole
// recording is scanned again with the capture conditions, the list shows what was found, the first
// event is selected and the chart's band and marks are put on it.
#include "ui/test/LVRT.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/LVRTdrop.h"
#include "ui/test/ProcessingMessage.h"
#include "ui/test/lvrt/LvrtRecalculation.h"
#include "ui/test/lvrt/LvrtSession.h"
#include "ui/test/lvrt/LvrtWatchedChannels.h"
#include "ui/test/lvrt/NormalizeEventTimes.h"

#include <QMessageBox>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <exception>

void LVRT::onScanEventsClicked()
{
    recalculate();
}

void LVRT::recalculate()
{
    LvrtEventState& state = m_session->eventState();
    for (double& t : state.eventTimes)
        t = 0.0;
    QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
    const int graphCount = plot ? plot->graphCount() : 0;
    const QStringList texts = {m_reactiveCurrentEdit->text(), m_dropToEdit->text(), m_ratedVoltageEdit->text(),
                               m_ratedPowerEdit->text(), m_refFrequencyEdit->text()};
    const QList<int> watched = LvrtWatchedChannels::fromChannels(channelTicks(), graphCount);
    const LvrtRecalculation::Result r =
        LvrtRecalculation::run(graphCount, texts, state.conditions, store(),
                               watched, qint64(m_session->sampleCount()));

    // The values read before a bad edit are the page's from now on, as the scans read them.
    if (r.editsRead >= 3 && r.parameters.ratedVoltage > 0 && m_drop)
        m_drop->puBaseVoltage = r.parameters.ratedVoltage;
    if (r.editsRead >= 5)
        m_session->setRefFrequency(r.parameters.refFrequency);

    if (r.outcome == LvrtRecalculation::NoTestData) {
        QMessageBox::warning(this, tr("Prompt"), tr("Please do the LVRT-test and try again"), QMessageBox::Ok);
        return;
    }
    if (r.outcome == LvrtRecalculation::InvalidParameter) {
        QMessageBox::warning(this, tr("Prompt"), r.warning, QMessageBox::Ok);
        return;
    }

    // The first event is chosen before the list is built, so that its row shows selected.
    state.events = r.events;
    state.currentEvent = r.currentEvent;
    for (int k = 0; k < 4; ++k) {
        state.eventTimes[k] = r.eventTimes[k];
        state.editMarks[k] = r.editMarks[k];
    }
    rebuildEventList();

    try {
        QCPAxis* key = plot ? plot->xAxis : nullptr;
        if (m_zoomBand && key && r.eventTimes[0] > 0 && r.eventTimes[1] > 0) {
            spdlog::info("LVRT计算,时间点做标记");
            m_zoomBand->setPixelRange(key->coordToPixel(r.viewStart), key->coordToPixel(r.viewEnd));
            // The read-outs take keys: the view itself, not its pixel positions.
            rangDis(true, r.viewStart, r.viewEnd);
            reSizer(QStringLiteral(" "));
        }
        if (m_zoomBand)
            m_zoomBand->updateItems();
        spdlog::info("LVRT计算,时间点标记完成");
        if (m_drop && m_drop->plotM) {
            if (m_drop->plotM->graphCount() > 0) {
                m_drop->plotM->resetActivePlottable();
                m_drop->plotM->clearGraphs();
            }
            spdlog::info("LVRT计算,标签初始化");
            m_drop->createZoomMarkItems(m_drop->plotM);
            m_drop->updateZoomMarks(m_drop->plotM, state.eventTimes[0], state.eventTimes[1], state.eventTimes[2],
                                    state.eventTimes[3]);
        }
        if (m_drop) {
            if (!state.events.isEmpty()) {
                double a[4];
                normalizeEventTimes(state.eventTimes[0], state.eventTimes[1], state.eventTimes[2], state.eventTimes[3], a[0], a[1],
                                    a[2], a[3]);
                m_drop->setEventMarks(a[0], a[1], a[2], a[3]);
            } else {
                m_drop->clearEventMarks();
            }
        }
        spdlog::info("LVRT计算,标签完成");
    } catch (const std::exception& e) {
        spdlog::warn("LVRT计算,标记失败: {}", e.what());
    }

    if (m_drop) {
        m_drop->seedZoomPlot(true);
        m_drop->updatePuOverlay();
    }
    if (plot)
        plot->replot(QCustomPlot::rpQueuedReplot);
    if (state.events.isEmpty())
        showAutoCloseMessage(tr("Prompt"), tr("No LVRT event detected"));
    if (m_session->isLiveScanRunning())
        initLiveEventScan(true);
}
