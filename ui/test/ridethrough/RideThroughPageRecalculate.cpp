// The recalculation of a ride-through page: after Stop, after a CSV load and on "Scan events" the whole
// recording is scanned again with the capture conditions, the list shows what was found, the first
// event is selected and the chart's band and marks are put on it.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

#include <QMessageBox>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <exception>

void RideThroughPage::onScanEventsClicked()
{
    recalculate();
}

void RideThroughPage::recalculate()
{
    RideThroughEventState& state = m_session->eventState();
    for (double& t : state.eventTimes)
        t = 0.0;
    QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
    const int graphCount = plot ? plot->graphCount() : 0;
    const QList<int> watched = LvrtWatchedChannels::fromChannels(channelTicks(), graphCount);
    const RideThroughSession::Recalculated r = m_session->recalculate(graphCount, parameterTexts(), watched);

    // The values read before a bad edit are the page's from now on, as the scans read them.
    if (r.editsRead >= 3 && r.ratedVoltage > 0 && m_drop)
        m_drop->puBaseVoltage = r.ratedVoltage;
    if (r.editsRead >= 5)
        m_session->setRefFrequency(r.refFrequency);

    if (r.outcome == RideThroughSession::Recalculated::NoTestData) {
        QMessageBox::warning(this, tr("Prompt"), m_kind.noTestData, QMessageBox::Ok);
        return;
    }
    if (r.outcome == RideThroughSession::Recalculated::InvalidParameter) {
        QMessageBox::warning(this, tr("Prompt"), r.warning, QMessageBox::Ok);
        return;
    }

    // The session chose the first event before the list is built, so that its row shows selected.
    rebuildEventList();

    try {
        QCPAxis* key = plot ? plot->xAxis : nullptr;
        if (m_zoomBand && key && state.eventTimes[0] > 0 && state.eventTimes[1] > 0) {
            spdlog::info("{}计算,时间点做标记", m_kind.tag);
            m_zoomBand->setPixelRange(key->coordToPixel(r.viewStart), key->coordToPixel(r.viewEnd));
            // The read-outs take keys: the view itself, not its pixel positions.
            rangDis(true, r.viewStart, r.viewEnd);
            reSizer(QStringLiteral(" "));
        }
        if (m_zoomBand)
            m_zoomBand->updateItems();
        spdlog::info("{}计算,时间点标记完成", m_kind.tag);
        if (m_drop && m_drop->plotM) {
            // The comparison plot starts again with its axes and curve list: clearing only the graphs
            // left the axes of the earlier curves beside the new ones.
            if (m_drop->plotM->graphCount() > 0)
                m_drop->clearZoomPlot();
            spdlog::info("{}计算,标签初始化", m_kind.tag);
            m_drop->createZoomMarkItems(m_drop->plotM);
            // The marks are placed on the curves' axes: the plot gets its curves first.
            m_drop->seedZoomPlot(true);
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
        spdlog::info("{}计算,标签完成", m_kind.tag);
    } catch (const std::exception& e) {
        spdlog::warn("{}计算,标记失败: {}", m_kind.tag, e.what());
    }

    if (m_drop) {
        m_drop->seedZoomPlot(true);
        m_drop->updatePuOverlay();
    }
    if (plot)
        plot->replot(QCustomPlot::rpQueuedReplot);
    if (state.events.isEmpty())
        showAutoCloseMessage(tr("Prompt"), m_kind.noEvent);
    if (m_session->isLiveScanRunning())
        initLiveEventScan(true);
}
