// Data-quality diagnostics of the fault recorder's chart: the full-rate raw block just drawn is
// searched for spikes, U1's overview points for gaps and jumps, and findings are logged with the
// stream frame that holds them.
#include "ui/test/vodevu/VodEvu.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "stream/VodEvuTcpWorker.h"
#include "ui/test/vodevu/session/DataQualityDiagnostics.h"
#include "ui/test/vodevu/session/RawResidualReport.h"
#include "ui/test/vodevu/session/V1WindowStats.h"

QStringList VodEvu::diagnoseRawBlock(const RecordingWindow& window, bool fromFile)
{
    // The chart's curves hold a minimum and a maximum per pixel column: the rows themselves are
    // read again for the search, for full-rate windows up to what the store keeps in memory.
    RecordingView* view = m_session ? m_session->view() : nullptr;
    if (!view || window.level != 0 || window.to <= window.from || window.to - window.from > 256000)
        return {};
    QList<float> block;
    if (!view->readRows(RecordingView::RawRows, window.from, window.to, block))
        return {};
    const RawResidualReport report = analyseRawResiduals(block);
    const qint64 windowStart = window.from;
    const qint64 row = report.worstRow >= 0 ? report.worstRow : report.syncRow;
    const qint64 abs = row >= 0 ? windowStart + row : -1;

    qint64 ll = -1;
    qint64 pp = -1;
    bool packetOk = false;
    QString frameText;
    const bool live = m_session && m_session->isAcquiring();
    LvrtStoreWorker* store = m_session ? m_session->store() : nullptr;
    const qint64 start = startMs > 0 ? startMs : (store ? store->recordingStartMs() : 0);
    if (VodEvuTcpWorker* worker = m_session ? m_session->streamWorker() : nullptr; worker && abs >= 0) {
        quint32 frameLl = 0;
        quint16 framePp = 0;
        // A frame still held by the stream parsed with an intact envelope.
        packetOk = worker->frameAt(abs, &frameLl, &framePp);
        if (packetOk) {
            ll = frameLl;
            pp = framePp;
            QString bad;
            worker->dumpV1FrameRaw(abs, &frameText, &bad);
        }
    }
    return DataQualityDiagnostics::diagAllChanReport(report, windowStart, fromFile ? "L0-HDF5" : "L0-RAM", live, ll,
                                                     pp, start, packetOk,
                                                     frameText.isEmpty() ? nullptr : &frameText);
}

QStringList VodEvu::diagnoseOverview(const RecordingWindow& window, qint64 visibleStart, qint64 visibleEnd)
{
    RecordingView* view = m_session ? m_session->view() : nullptr;
    if (!view)
        return {};
    const bool live = m_session->isAcquiring();
    LvrtStoreWorker* store = m_session->store();
    const qint64 start = startMs > 0 ? startMs : (store ? store->recordingStartMs() : 0);
    VodEvuTcpWorker* worker = m_session->streamWorker();

    QStringList lines;
    auto check = [&](qint64 from, qint64 to, bool edge) {
        QList<float> points;
        qint64 first = 0;
        int stride = 0;
        bool fromFile = false;
        if (!view->readRawLevel1(0, from, to, points, &first, &stride, &fromFile) || (edge && fromFile))
            return;
        const V1WindowStats stats = checkV1Window(QVector<double>(points.cbegin(), points.cend()));
        if (!(stats.maxRes > stats.threshold) && stats.nonFiniteCount == 0)
            return;
        qint64 ll = -1;
        qint64 pp = -1;
        QString frameText;
        QString badText;
        // The stream's frame history describes what is in memory, not a file read back.
        if (worker && !fromFile && stats.maxResIndex >= 0) {
            const qint64 abs = first + stats.maxResIndex * stride;
            quint32 frameLl = 0;
            quint16 framePp = 0;
            if (worker->frameAt(abs, &frameLl, &framePp)) {
                ll = frameLl;
                pp = framePp;
            }
            worker->dumpV1FrameRaw(abs, &frameText, &badText);
        }
        const char* level = edge ? "L1-RAM-edge" : (fromFile ? "L1-HDF5" : "L1-RAM");
        lines << DataQualityDiagnostics::diagV1Report(stats, first, stride, start, level, live, visibleStart,
                                                      visibleEnd, ll, pp, frameText.isEmpty() ? nullptr : &frameText,
                                                      badText.isEmpty() ? nullptr : &badText);
    };
    // While recording, the newest two seconds, whatever the chart shows.
    if (live && liveRefresh) {
        const qint64 total = qint64(view->sampleCount());
        check(qMax<qint64>(0, total - 2 * 12800), total, true);
    }
    if (window.level == 1)
        check(window.from, window.to, false);
    return lines;
}
