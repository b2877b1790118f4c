/*
 * Turns the statistics of a drawn window into warning lines for the log, with one function for
 * full-rate blocks and one for overview points. Both decide whether there is a finding, locate its
 * absolute sample, ask alreadyReported(), build the lines, then log and return them. They share
 * one process-wide set of reported blocks, so a block logged by one report is skipped by the other
 * as well. Asking also marks the block, which is why the question comes after the test for a
 * finding.
 */
#include "ui/test/vodevu/session/DataQualityDiagnostics.h"

#include "ui/test/vodevu/session/RawResidualReport.h"
#include "ui/test/vodevu/session/V1WindowStats.h"

#include <QDateTime>
#include <QSet>

#include <spdlog/spdlog.h>

namespace DataQualityDiagnostics {

namespace {

QSet<qint64>& reportedBlocks()
{
    static QSet<qint64> blocks;
    return blocks;
}

// With at most one channel only the number of seam frames counts and packetOk is ignored: 3 give
// the device verdict, 2 do not. From two channels on a single seam frame is enough, but only
// together with a broken envelope. The device verdict carries a question mark for 2 to 4 channels
// and none for 5 or more.
QString verdictOf(int boundaryFrames, bool packetOk, int syncCount)
{
    const bool deviceSide = boundaryFrames >= 1 && !packetOk;
    if (syncCount <= 1)
        return boundaryFrames >= 3 ? QStringLiteral("device?(系统性帧边界)")
                                   : QStringLiteral("single/display(单/少通道,非帧边界)");
    if (syncCount <= 4)
        return deviceSide ? QStringLiteral("device?(多通道同刻)")
                          : QStringLiteral("single/display(多通道同刻,非帧边界/封装OK)");
    return deviceSide ? QStringLiteral("device(六通道同刻,帧边界)")
                      : QStringLiteral("single/display(六通道同刻,非帧边界/封装OK)");
}

QString joined(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QString oneDecimal(const QList<float>& values)
{
    QStringList parts;
    for (float v : values)
        parts << QString::number(double(v), 'f', 1);
    return parts.join(QLatin1Char(','));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void logAll(const QStringList& lines)
{
    for (const QString& line : lines)
        spdlog::warn("{}", line.toStdString());
}

} // namespace

bool alreadyReported(qint64 absIndex)
{
    if (absIndex < 0)
        return false;
    // Integer division rounds down to the start of the block: 1000 / 256 * 256 = 768, so samples
    // 768 to 1023 share one key.
    const qint64 key = absIndex / 256 * 256;
    QSet<qint64>& blocks = reportedBlocks();
    // Bounds the set to 16384 blocks. Once full it is emptied before the next lookup, after which
    // an old block can be reported again.
    if (blocks.size() > 16383)
        blocks.clear();
    if (blocks.contains(key))
        return true;
    blocks.insert(key);
    return false;
}

void forgetReported()
{
    reportedBlocks().clear();
}

// The level name outranks the live flag: "L1-HDF5" is "replay" even during a run, and
// "L1-RAM-edge" is "live" without one. The flag decides only for names with neither word, and a
// null name counts as empty.
const char* sourceKind(const char* levelName, bool live)
{
    const QString level = QString::fromLatin1(levelName ? levelName : "");
    if (level.contains(QLatin1String("HDF5"), Qt::CaseInsensitive))
        return "replay";
    if (level.contains(QLatin1String("RAM"), Qt::CaseInsensitive) || live)
        return "live";
    return "replay";
}

QString sampleTimeText(qint64 startMs, qint64 absIndex, const char* tag)
{
    if (absIndex < 0 || startMs <= 0)
        return QStringLiteral("n/a");
    // Multiplying first keeps the milliseconds: sample 128 is 128000 / 12800 = 10 ms, whereas 128
    // / 12800 would already be 0.
    QString text = QDateTime::fromMSecsSinceEpoch(startMs + absIndex * 1000 / 12800)
                       .toString(QStringLiteral("HH:mm:ss.zzz"));
    if (tag && *tag)
        text += QStringLiteral("[%1]").arg(QString::fromLatin1(tag));
    return text;
}

QStringList diagAllChanReport(const RawResidualReport& stats, qint64 windowStart, const char* levelName, bool live,
                              qint64 ll, qint64 pp, qint64 startMs, bool packetOk, const QString* rawFrameText)
{
    QStringList lines;
    const int s = stats.syncChannelCount;
    const int b = stats.boundaryFrames;
    // Several channels deviating together are reported even when the worst residual stays within
    // the threshold. Written as a negated comparison, the test also treats a NaN residual as no
    // finding.
    if (!(stats.worstResidual > stats.threshold) && s <= 1)
        return lines;
    // The worst row gives the position, else the row the channels share. With neither it is -1,
    // which alreadyReported() does not remember, so such a finding is logged on each call.
    const qint64 abs = stats.worstRow >= 0 ? windowStart + stats.worstRow
                                           : (stats.syncRow >= 0 ? windowStart + stats.syncRow : -1);
    if (alreadyReported(abs))
        return lines;

    QList<int> mask;
    for (int i = 0; i < stats.channels && i < stats.maxResidual.size(); ++i)
        if (stats.maxResidual[i] > stats.threshold)
            mask << i;
    lines << QStringLiteral("[V1Anom] abs=%1 dt=%2 level=L0 sub=%3 live=%4 chMask=[%5] ll=%6 pp=%7 type=%8 "
                            "maxRes=%9V@ch%10")
                 .arg(abs)
                 .arg(sampleTimeText(startMs, abs, sourceKind(levelName, live)))
                 .arg(QString::fromLatin1(levelName ? levelName : ""))
                 .arg(boolText(live))
                 .arg(joined(mask))
                 .arg(ll)
                 .arg(pp)
                 .arg(verdictOf(b, packetOk, s))
                 .arg(stats.worstResidual, 0, 'f', 1)
                 .arg(stats.worstChannel);
    if (rawFrameText && !rawFrameText->isEmpty())
        lines << *rawFrameText;
    if (s > 1) {
        QString conclusion;
        if (s >= 5)
            conclusion = (b == 0 || packetOk) ? QStringLiteral(" => 六通道同时异常,但非帧边界/封装正常,疑显示层或共模噪声")
                                              : QStringLiteral(" => 六通道同时异常,强设备侧帧边界特征");
        else
            conclusion = b < 3 ? QStringLiteral(" => 多通道同刻") : QStringLiteral(" => 多通道同刻且多处落帧边界,疑似设备侧");
        lines << QStringLiteral("[V1Sync] %1通道同刻@abs=%2 通道=[%3]%4")
                     .arg(s)
                     .arg(stats.syncRow >= 0 ? windowStart + stats.syncRow : qint64(-1))
                     .arg(joined(stats.syncChannels), conclusion);
    }
    // The order of the branches matters: 3 seam frames win whatever the number of spikes, 1 spike
    // on 1 seam is a single case, 5 spikes with 2 seams are occasional, and 0 seams mean no
    // relation to the frame grid.
    if (stats.spikeFrames > 0) {
        QString conclusion;
        if (b >= 3)
            conclusion = QStringLiteral("=> 系统性帧边界artifact(多处)");
        else if (stats.spikeFrames == 1 && b == 1)
            conclusion = QStringLiteral("=> 单次,恰在帧边界");
        else if (b >= 1)
            conclusion = QStringLiteral("=> 偶发帧边界");
        else
            conclusion = QStringLiteral("=> 与64样帧边界无关(批次/金字塔拼接点未排除)");
        lines << QStringLiteral("[V1Peri] 尖刺帧=%1 帧边界=%2 %3").arg(stats.spikeFrames).arg(b).arg(conclusion);
    }
    if (!stats.dump.isEmpty())
        lines << QStringLiteral("[V1Dump] V1(ch0) 同刻附近原始值: %1").arg(oneDecimal(stats.dump));
    logAll(lines);
    return lines;
}

QStringList diagV1Report(const V1WindowStats& stats, qint64 windowStart, int stride, qint64 startMs,
                         const char* levelName, bool live, qint64 visibleStart, qint64 visibleEnd, qint64 ll, qint64 pp,
                         const QString* rawFrameText, const QString* badRawText)
{
    QStringList lines;
    // With a stride of 10, point 5 of a window starting at sample 12800 lies at sample 12850.
    const qint64 abs = stats.maxResIndex >= 0 ? windowStart + stats.maxResIndex * stride : -1;
    // Non-finite points are a finding even when the residual stays within the threshold. Because
    // || stops early, a window without a finding never reaches alreadyReported() and leaves its
    // block unmarked.
    if (!(stats.maxRes > stats.threshold || stats.nonFiniteCount > 0) || alreadyReported(abs))
        return lines;
    // Bad codes alone decide between the two verdicts of this report; the frame dump is added to
    // the lines but has no say in it.
    const bool badCodes = badRawText && !badRawText->isEmpty();
    // An overview point stands for 10 samples, a frame for 64.
    lines << QStringLiteral("[V1Gap] abs=%1 dt=%2 level=L1(1) sub=%3 live=%4 maxRes=%5V@abs thr=%6V anomRun=%7点(≈%8帧) "
                            "vis=[%9,%10] ll=%11 pp=%12 type=%13")
                 .arg(abs)
                 .arg(sampleTimeText(startMs, abs, sourceKind(levelName, live)))
                 .arg(QString::fromLatin1(levelName ? levelName : ""))
                 .arg(boolText(live))
                 .arg(stats.maxRes, 0, 'f', 2)
                 .arg(stats.threshold, 0, 'f', 2)
                 .arg(stats.anomalyRun)
                 .arg(stats.anomalyRun / 6.4, 0, 'f', 2)
                 .arg(visibleStart)
                 .arg(visibleEnd)
                 .arg(ll)
                 .arg(pp)
                 .arg(badCodes ? QStringLiteral("device(饱和码/超幅)") : QStringLiteral("single/unknown"));
    if (!stats.v1Samples.isEmpty())
        lines << QStringLiteral("[V1Dump] 异常段前后原始V1值: %1").arg(oneDecimal(stats.v1Samples));
    if (rawFrameText && !rawFrameText->isEmpty())
        lines << *rawFrameText;
    if (badCodes)
        lines << *badRawText;
    logAll(lines);
    return lines;
}

} // namespace DataQualityDiagnostics
