#include "stream/VodEvuTcpWorker.h"

#include "stream/StreamFrame.h"
#include "stream/StreamSetupReply.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QTextStream>
#include <QTime>

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstring>

namespace {

// Statistics shared by every fault-recorder worker of the process, and the one-time scale dump.
struct SharedLossState
{
    QMutex mutex;
    VodEvuTcpWorker::LossStatistics stats;
    bool scalesDumped = false;
};

SharedLossState& sharedLoss()
{
    static SharedLossState state;
    return state;
}

std::string timeText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")).toStdString();
}

QString hex(uint value, int width)
{
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0'));
}

} // namespace

VodEvuTcpWorker::VodEvuTcpWorker(QObject* parent)
    : StreamTcpWorker(QStringLiteral("VodEvu"), parent)
    , m_llHistory(HistoryFrames, 0)
    , m_ppHistory(HistoryFrames, 0)
    , m_frameHistory(HistoryFrames)
{
}

qint64 VodEvuTcpWorker::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

StreamSetupReply VodEvuTcpWorker::parseSetupReply(const QByteArray& reply, const QString& previousModeLine) const
{
    return StreamSetupReply::parseIdentification(reply, previousModeLine);
}

void VodEvuTcpWorker::prepareConnection(const QString& ip, const QString& port)
{
    StreamTcpWorker::prepareConnection(ip, port);
    m_rxBuffer.clear();
    m_head = 0;
    m_llValid = false;
    m_ppValid = false;
    m_syncVerified = false;
    m_llStep = 0;
    m_framesSinceLock = 0;
    m_syncChecks = 0;
    m_syncMismatches = 0;
    QMutexLocker lock(&m_historyMutex);
    m_historyCount = 0;
    m_historyBase = 0;
    m_reception = Reception();
}

void VodEvuTcpWorker::onSendCommand(QString command)
{
    if (command.contains(QLatin1String("DTXE ON"), Qt::CaseInsensitive)) {
        // The recording that this stream feeds counts its samples from here.
        QMutexLocker lock(&m_historyMutex);
        m_historyBase = m_historyCount;
    }
    StreamTcpWorker::onSendCommand(command);
}

VodEvuTcpWorker::Reception VodEvuTcpWorker::reception() const
{
    QMutexLocker lock(&m_historyMutex);
    return m_reception;
}

VodEvuTcpWorker::LossStatistics VodEvuTcpWorker::lossStatistics()
{
    QMutexLocker lock(&sharedLoss().mutex);
    return sharedLoss().stats;
}

int VodEvuTcpWorker::suppressedAnomalies() const
{
    QMutexLocker lock(&m_anomalyMutex);
    return m_suppressedAnomalies;
}

qint64 VodEvuTcpWorker::historyCount() const
{
    QMutexLocker lock(&m_historyMutex);
    return m_historyCount;
}

void VodEvuTcpWorker::reportAnomaly(const QString& msg)
{
    QString text;
    {
        QMutexLocker lock(&m_anomalyMutex);
        const qint64 t = now();
        if (t - m_lastAnomalyReportMs < AnomalyIntervalMs) {
            ++m_suppressedAnomalies;
            return;
        }
        m_lastAnomalyReportMs = t;
        text = QStringLiteral("[%1] %2").arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), msg);
        if (m_suppressedAnomalies > 0) {
            text += tr(" (%1 similar alerts suppressed)").arg(m_suppressedAnomalies);
            m_suppressedAnomalies = 0;
        }
    }
    emit llppAnomaly(text);
    qDebug().noquote() << "[异常]" << text;
}

// --- reception ---------------------------------------------------------------------------------

void VodEvuTcpWorker::handleReadyRead()
{
    feed(socket()->readAll());
}

void VodEvuTcpWorker::feed(const QByteArray& bytes)
{
    const int frameSize = StreamFrame::size(frameColumns());
    if (m_head > 0) {
        m_rxBuffer.remove(0, m_head);
        m_head = 0;
    }
    m_rxBuffer += bytes;
    if (m_rxBuffer.isEmpty())
        return;
    trimOverflow(frameSize);
    receive(frameSize);
}

void VodEvuTcpWorker::drop(qsizetype n)
{
    m_head += n;
    if (m_head >= m_rxBuffer.size()) {
        m_rxBuffer.resize(0);
        m_head = 0;
    }
}

// A backlog beyond the limit loses the bytes in front of the first whole frame it holds, never a
// whole frame: the frames behind them are all parsed next. Without any frame the bytes that could
// still begin one are kept.
void VodEvuTcpWorker::trimOverflow(int frameSize)
{
    const qsizetype limit = qsizetype(BufferLimitFrames) * frameSize;
    if (buffered() <= limit)
        return;
    const qsizetype i = StreamFrame::findCandidate(data(), buffered(), frameSize);
    qsizetype dropped = 0;
    if (i >= 0) {
        dropped = i;
        spdlog::warn("[{}] 缓冲超限(>{}帧)丢弃{}字节至已验证帧头(疑似PACKET_SIZE失配/严重积压)", timeText(),
                     BufferLimitFrames, i);
    } else {
        dropped = buffered() - (frameSize - 1);
        spdlog::warn("[{}] 缓冲超限且无已验证帧头，清空(疑似PACKET_SIZE失配)", timeText());
    }
    if (dropped > 0) {
        drop(dropped);
        QMutexLocker lock(&m_historyMutex);
        m_reception.overflowBytes += dropped;
    }
}

void VodEvuTcpWorker::receive(int frameSize)
{
    const qsizetype F = frameSize;
    while (buffered() >= F) {
        const qsizetype i = StreamFrame::findCandidate(data(), buffered(), frameSize);
        if (i < 0) {
            if (static_cast<unsigned char>(data()[0]) == StreamFrame::StartMarker)
                return;
            const void* next = std::memchr(data() + 1, StreamFrame::StartMarker, size_t(buffered() - 1));
            if (next) {
                const qsizetype j = static_cast<const char*>(next) - data();
                drop(j);
                spdlog::warn("[{}] VodEvu丢弃{}字节垃圾数据(前导无有效帧头)", timeText(), j);
                QMutexLocker lock(&m_historyMutex);
                m_reception.garbageBytes += j;
            }
            return;
        }

        if (!continuesCounters(data() + i)) {
            const qsizetype n = qMax<qsizetype>(i, 1);
            drop(n);
            m_residualDiscard += n;
            {
                QMutexLocker lock(&m_historyMutex);
                m_reception.rejectedBytes += n;
            }
            if (m_residualDiscard > ResyncLimitFrames * F) {
                m_llValid = false;
                m_ppValid = false;
                m_llStep = 0;
                m_framesSinceLock = 0;
                m_residualDiscard = 0;
                spdlog::warn("[{}] VodEvu 帧同步丢失，重置基准并重锁(vodevu parser resync)", timeText());
                QMutexLocker lock(&m_historyMutex);
                ++m_reception.resyncs;
            }
            continue;
        }

        if (i > 0) {
            drop(i);
            spdlog::warn("[{}] VodEvu丢弃{}字节残留数据(前导非帧头对齐，已跳过)", timeText(), i);
            QMutexLocker lock(&m_historyMutex);
            m_reception.garbageBytes += i;
        }
        if (!StreamFrame::hasMarkersAt(data(), buffered(), frameSize, 0))
            return;
        processFrame(data(), frameSize);
        drop(F);
        m_residualDiscard = 0;
    }
}

bool VodEvuTcpWorker::continuesCounters(const char* frame) const
{
    if (!m_llValid || m_llStep == 0)
        return true;
    const StreamFrame f(frame, frameColumns());
    const quint32 d = f.counter() - m_prevLl;
    if (qint64(d) == m_llStep)
        return true;
    if (d < 1 || d > 0x3FFFFFFFu || d % quint32(m_llStep) != 0)
        return false;
    const quint32 k = d / quint32(m_llStep);
    return f.sequence() == (m_prevPp + k % 65536u) % StreamFrame::SequenceCycle;
}

void VodEvuTcpWorker::processFrame(const char* frame, int frameSize)
{
    const qint64 t = QDateTime::currentMSecsSinceEpoch();
    const qint64 interval = m_lastFrameMs >= 0 ? t - m_lastFrameMs : -1;
    m_lastFrameMs = t;
    const StreamFrame f(frame, frameColumns());
    const quint32 ll = f.counter();
    const quint16 pp = f.sequence();

    checkCounters(ll, pp, interval);

    m_prevLl = ll;
    m_prevPp = pp;
    m_llValid = true;
    m_ppValid = true;
    ++m_framesSinceLock;

    if (!m_baselineLogged && m_llStep > 0) {
        m_baselineLogged = true;
        spdlog::info("[协议] 帧同步基准建立: ll每帧增量={} (期望1) | pp循环 0~399 | 首帧 ll={} pp={}", m_llStep, m_anchorLl,
                     m_anchorPp);
        if (m_llStep != 1)
            spdlog::warn("[协议] ll增量={} 非预期值1，请核对通道数/帧结构(通道数变化时帧长随之变化)", m_llStep);
    }

    {
        QMutexLocker lock(&m_historyMutex);
        ++m_reception.framesAccepted;
        m_reception.llStep = m_llStep;
        m_reception.syncVerified = m_syncVerified;
    }
    if (m_framesSinceLock > 1)
        storeInHistory(ll, pp, frame, frameSize);
    checkRepeated(ll, pp, frame, frameSize);
    dumpScalesOnce(frame);

    // The first frame of every lock only sets the counters.
    if (m_framesSinceLock > 1) {
        emit dataReceived(f.toPacket());
        QMutexLocker lock(&m_historyMutex);
        ++m_reception.framesEmitted;
    }
}

void VodEvuTcpWorker::checkCounters(quint32 ll, quint16 pp, qint64 intervalMs)
{
    if (!m_llValid) {
        m_anchorLl = ll;
        m_anchorPp = pp;
        if (m_ppValid)
            checkPp(pp);
        return;
    }
    if (m_llStep == 0) {
        const quint32 d = ll - m_prevLl;
        if (d < 1 || d > 4)
            return;
        m_llStep = d;
        if (m_ppValid)
            checkPp(pp);
        checkAnchor(ll, pp);
        return;
    }
    const qint32 d = qint32(ll - m_prevLl);
    bool lossReported = false;
    if (d >= 0 && d != m_llStep) {
        const qint64 lost = (qint64(d) - m_llStep) / m_llStep;
        if (lost > 0) {
            reportLoss(ll, pp, lost, intervalMs);
            lossReported = true;
        }
    }
    // After a loss pp has moved on with ll (the continuity test made sure of it): the pp check
    // starts again from this frame instead of expecting the frame that was lost.
    if (m_ppValid && !lossReported)
        checkPp(pp);
    checkAnchor(ll, pp);
}

void VodEvuTcpWorker::checkPp(quint16 pp)
{
    if (m_llStep <= 0)
        return;
    const int expected = (int(m_prevPp) + 1) % StreamFrame::SequenceCycle;
    if (pp == expected)
        return;
    spdlog::warn("[{}] VodEvu pp不连续(块内丢/重/乱序)：prevPp={}→pp={} 期望{}", timeText(), m_prevPp, pp, expected);
    {
        QMutexLocker lock(&m_historyMutex);
        ++m_reception.ppBreaks;
    }
    reportAnomaly(tr("pp discontinuity: %1 -> %2 (expected %3)").arg(m_prevPp).arg(pp).arg(expected));
}

void VodEvuTcpWorker::checkAnchor(quint32 ll, quint16 pp)
{
    if (!m_llValid || m_llStep <= 0)
        return;
    if (ll < m_anchorLl) {
        m_anchorLl = ll;
        m_anchorPp = pp;
        return;
    }
    const int e = int(((ll - m_anchorLl) / quint32(m_llStep)) % StreamFrame::SequenceCycle);
    const int a = ((int(pp) - int(m_anchorPp)) % StreamFrame::SequenceCycle + StreamFrame::SequenceCycle)
                  % StreamFrame::SequenceCycle;
    if (!m_syncVerified) {
        if (m_syncChecks < VerifyChecks) {
            ++m_syncChecks;
            if (e != a)
                ++m_syncMismatches;
            if (m_syncChecks == VerifyChecks)
                m_syncVerified = m_syncMismatches == 0;
        }
        return;
    }
    if (e == a)
        return;
    const int expectedPp = (int(m_anchorPp) + e) % StreamFrame::SequenceCycle;
    spdlog::warn("[{}] VodEvu ll/pp 不一致(计数器失步)：ll={} pp={} 期望pp={}", timeText(), ll, pp, expectedPp);
    {
        QMutexLocker lock(&m_historyMutex);
        ++m_reception.syncBreaks;
    }
    reportAnomaly(tr("ll/pp out of sync: ll=%1 pp=%2 (expected %3)").arg(ll).arg(pp).arg(expectedPp));
}

void VodEvuTcpWorker::reportLoss(quint32 ll, quint16 pp, qint64 lost, qint64 intervalMs)
{
    spdlog::warn("[{}] VodEvu检测到丢帧：总块数 {}→{} pp {}→{}，疑似丢失 {} 帧(原始波形将缺失约 {} 点)，本帧间隔 {}ms(正常≈5ms)",
                 timeText(), m_prevLl, ll, m_prevPp, pp, lost, lost * 64, intervalMs);
    QString distribution;
    qint64 events = 0;
    qint64 frames = 0;
    {
        SharedLossState& shared = sharedLoss();
        QMutexLocker lock(&shared.mutex);
        shared.stats.histogram[lost] += 1;
        shared.stats.frames += lost;
        shared.stats.events += 1;
        events = shared.stats.events;
        frames = shared.stats.frames;
        for (auto it = shared.stats.histogram.cbegin(); it != shared.stats.histogram.cend(); ++it)
            distribution += QStringLiteral("%1帧×%2 ").arg(it.key()).arg(it.value());
    }
    spdlog::warn("[{}] VodEvu丢帧累计：事件 {} 次，共丢 {} 帧；分布 {{{}}}", timeText(), events, frames,
                 distribution.trimmed().toStdString());
    {
        QMutexLocker lock(&m_historyMutex);
        ++m_reception.lossEvents;
        m_reception.framesLost += lost;
    }
    emit framesLost(int(lost));
    reportAnomaly(tr("Frame loss detected: ll %1 -> %2, %3 frame(s) lost (~%4 samples, frame interval %5 ms)")
                      .arg(m_prevLl)
                      .arg(ll)
                      .arg(lost)
                      .arg(lost * 64)
                      .arg(intervalMs));
}

void VodEvuTcpWorker::storeInHistory(quint32 ll, quint16 pp, const char* frame, int frameSize)
{
    QMutexLocker lock(&m_historyMutex);
    const int slot = int(m_historyCount % HistoryFrames);
    m_llHistory[slot] = ll;
    m_ppHistory[slot] = pp;
    QByteArray& bytes = m_frameHistory[slot];
    if (bytes.size() != frameSize)
        bytes.resize(frameSize);
    std::memcpy(bytes.data(), frame, size_t(frameSize));
    m_historyColumns = frameColumns();
    ++m_historyCount;
}

void VodEvuTcpWorker::checkRepeated(quint32 ll, quint16 pp, const char* frame, int frameSize)
{
    if (m_lastFrame.size() == frameSize && std::memcmp(m_lastFrame.constData(), frame, size_t(frameSize)) == 0) {
        ++m_sameFrameCount;
        {
            QMutexLocker lock(&m_historyMutex);
            ++m_reception.repeatedFrames;
        }
        const qint64 t = QDateTime::currentMSecsSinceEpoch();
        if (m_sameFrameCount > 1 && t - m_lastStaleLogMs > StaleLogIntervalMs - 1) {
            spdlog::warn("[StaleFrame] 连续{}帧原始包完全相同(疑似设备冻结/重传) ll={} pp={}；最小化/慢机下频繁出现即坐实 PC↔设备背压",
                         m_sameFrameCount + 1, ll, pp);
            m_lastStaleLogMs = t;
        }
        return;
    }
    m_sameFrameCount = 0;
    m_lastFrame = QByteArray(frame, frameSize);
}

void VodEvuTcpWorker::dumpScalesOnce(const char* frame)
{
    {
        SharedLossState& shared = sharedLoss();
        QMutexLocker lock(&shared.mutex);
        if (shared.scalesDumped)
            return;
        shared.scalesDumped = true;
    }
    const int n = frameColumns();
    const StreamFrame f(frame, n);
    QString all;
    for (int k = 1; k <= n / 2; ++k)
        all += QStringLiteral("U%1=%2 I%1=%3  ")
                   .arg(k)
                   .arg(double(f.scale(2 * k - 2)), 0, 'e', 6)
                   .arg(double(f.scale(2 * k - 1)), 0, 'e', 6);
    // With fewer than three voltage channels the missing ones read 0.
    const double u1 = n > 0 ? double(f.scale(0)) : 0.0;
    const double u2 = n > 2 ? double(f.scale(2)) : 0.0;
    const double u3 = n > 4 ? double(f.scale(4)) : 0.0;
    const double d2 = u1 != 0.0 ? (u2 - u1) / u1 * 100.0 : 0.0;
    const double d3 = u1 != 0.0 ? (u3 - u1) / u1 * 100.0 : 0.0;
    spdlog::info("[xiDump] 三相缩放因子: U1={:.6e} U2={:.6e} U3={:.6e} dU2/U1={:.4f}% dU3/U1={:.4f}% | 全通道: {}", u1, u2, u3,
                 d2, d3, all.toStdString());
}

// --- frame history -------------------------------------------------------------------------------

bool VodEvuTcpWorker::frameAt(qint64 absIndex, quint32* ll, quint16* pp) const
{
    if (absIndex < 0)
        return false;
    QMutexLocker lock(&m_historyMutex);
    const qint64 f = m_historyBase + absIndex / 64;
    if (f < m_historyCount - HistoryFrames || f >= m_historyCount || f < 0)
        return false;
    const int slot = int(f % HistoryFrames);
    if (ll)
        *ll = m_llHistory[slot];
    if (pp)
        *pp = m_ppHistory[slot];
    return true;
}

bool VodEvuTcpWorker::dumpV1FrameRaw(qint64 absL0, QString* text, QString* badText) const
{
    if (!text)
        return false;
    if (badText)
        badText->clear();
    if (absL0 < 0) {
        *text = QStringLiteral("[V1FrameRaw] absL0=%1 无效(负值)").arg(absL0);
        return true;
    }
    QMutexLocker lock(&m_historyMutex);
    const int columns = m_historyColumns;
    auto frameOf = [&](qint64 sample) -> const QByteArray* {
        const qint64 f = m_historyBase + sample / 64;
        if (f < 0 || f < m_historyCount - HistoryFrames || f >= m_historyCount)
            return nullptr;
        const QByteArray& bytes = m_frameHistory[int(f % HistoryFrames)];
        return bytes.size() >= 11 ? &bytes : nullptr;
    };
    const QByteArray* frame = frameOf(absL0);
    if (!frame || columns <= 0) {
        *text = QStringLiteral("[V1FrameRaw] absL0=%1 原始帧已淘汰/未存储，无法 dump").arg(absL0);
        return true;
    }
    const qint64 f = absL0 / 64;
    const int slot = int((m_historyBase + f) % HistoryFrames);
    const uchar head = uchar(frame->at(0));
    const uchar tail = uchar(frame->at(frame->size() - 2));
    QString out;
    QTextStream s(&out);
    s << QStringLiteral("[V1FrameRaw] absL0=%1 帧f=%2 head=0x%3 tail=0x%4 ll=%5 pp=%6 | 帧封装%7\n")
             .arg(absL0)
             .arg(f)
             .arg(hex(head, 2), hex(tail, 2))
             .arg(m_llHistory[slot])
             .arg(m_ppHistory[slot])
             .arg(head == StreamFrame::StartMarker && tail == StreamFrame::EndMarker ? QStringLiteral("OK(0xA5..0x5A 正常)")
                                                                                    : QStringLiteral("异常!"));
    const StreamFrame own(frame->constData(), columns);
    s << "  xi[6]=";
    for (int c = 0; c < columns && 9 + 4 * c + 4 <= frame->size(); ++c)
        s << QStringLiteral("%1 ").arg(double(own.scale(c)), 0, 'e', 6);
    s << "\n";
    s << QStringLiteral("  num[V1 槽0] 中心abs=%1 前后样点(int16原值 -> 解码V):\n").arg(absL0);
    QString bad;
    for (qint64 i = absL0 - 2; i <= absL0 + 12; ++i) {
        if (i < 0)
            continue;
        const QByteArray* fr = frameOf(i);
        if (!fr) {
            s << QStringLiteral("    abs=%1 (帧%2 已淘汰)\n").arg(i).arg(i / 64);
            continue;
        }
        const int row = int(i % 64);
        const qsizetype offset = qsizetype(row) * columns * 2 + 4 * columns + 9;
        if (offset + 2 > fr->size()) {
            s << QStringLiteral("    abs=%1 EOF\n").arg(i);
            continue;
        }
        const StreamFrame frI(fr->constData(), columns);
        const qint16 t = frI.sample(row, 0);
        const double x = double(t) * double(frI.scale(0));
        s << QStringLiteral("    abs=%1 off=%2 raw=0x%3(%4) -> %6V%5\n")
                 .arg(i)
                 .arg(row)
                 .arg(hex(quint16(t), 4))
                 .arg(t)
                 .arg(i == absL0 ? QStringLiteral("  <== L1点起点(坏点在此±10样内)") : QString())
                 .arg(x, 0, 'f', 2);
        if (bad.isEmpty() && (std::abs(x) > 1000.0 || t == 32767 || t == -32768)) {
            bad = QStringLiteral("[V1BadRaw] absL0=%1 检测到明显异常原始码: abs=%2 raw=0x%3(%4) -> %5V %6")
                      .arg(absL0)
                      .arg(i)
                      .arg(hex(quint16(t), 4))
                      .arg(t)
                      .arg(x, 0, 'f', 2)
                      .arg(t == 32767 || t == -32768 ? QStringLiteral("(饱和码 0x7FFF/-0x8000, 设备ADC/序列化异常)")
                                                     : QStringLiteral("(解码电压远超正常幅值, 物理不可能)"));
        }
    }
    if (!bad.isEmpty())
        s << "\n  " << bad << "\n";
    s.flush();
    *text = out;
    if (badText)
        *badText = bad;
    return true;
}
