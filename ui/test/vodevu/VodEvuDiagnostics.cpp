// Data-quality diagnostics of the fault recorder's chart: the full-rate raw block just drawn is
// searched for spikes, and findings are logged with the stream frame that holds them.
#include "ui/test/vodevu/VodEvu.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "store/RecordingWindow.h"
#include "stream/VodEvuTcpWorker.h"
#include "ui/test/vodevu/core/DataQualityDiagnostics.h"
#include "ui/test/vodevu/core/RawResidualReport.h"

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
