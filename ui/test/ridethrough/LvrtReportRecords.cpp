/*
 * Fills one summary and one value record per reported event from the recorded samples, then
 * answers the report template's names from them. build() has to run first; it appends to both
 * lists together, so a record number picks the same event in each. value() tries the fixed names,
 * then the sequence names, then the name map of LvrtRptValues. Marks are sample indexes, and a
 * mark of zero or less counts as not found.
 */
#include "ui/test/ridethrough/LvrtReportRecords.h"

#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "ui/test/ridethrough/LvrtReportSource.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"
#include "ui/test/ridethrough/session/LvrtSequenceValues.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

// Graph 30 less 12, the first graph graphOf() gives, is column 18; the two must change together.
constexpr int kIq1Column = 18; // RMS row column of the reactive current of channel 1 (graph 30)

// Graph of a kind and channel in the page's graph order.
int graphOf(int kind, int channel)
{
    // Voltage and current alternate per channel, so channel index 2 has graphs 16 and 17; power
    // takes 24 to 29 and reactive current 30 to 35.
    switch (kind) {
    case LvrtRptValues::Urms: return 12 + 2 * channel;
    case LvrtRptValues::Irms: return 13 + 2 * channel;
    case LvrtRptValues::P: return 24 + channel;
    default: return 30 + channel;
    }
}

// Averages channel 1 over the rows from t1 to t2; a failed read or no finite value gives 0.0.
double meanReactiveCurrent(const LvrtRecordingReads& reads, double t1, double t2)
{
    QList<float> rows;
    if (!reads.readRmsRows(qint64(t1), qint64(t2) + 1, rows))
        return 0.0;
    double sum = 0.0;
    int count = 0;
    for (qsizetype r = 0; r + LvrtRecordingReads::kRmsWidth <= rows.size(); r += LvrtRecordingReads::kRmsWidth) {
        const double v = rows[r + kIq1Column];
        // One NaN in the sum would make the whole mean NaN.
        if (std::isfinite(v)) {
            sum += v;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// A mark not found is passed on as sample -1, which keeps the four positions aligned, and its
// value is stored as 0.0 whatever the read returns. A short answer or a non-finite value also
// becomes 0.0.
void readChannelValues(const LvrtRecordingReads& reads, const double marks[4], LvrtRptValues& values)
{
    QList<qint64> samples;
    for (int m = 0; m < 4; ++m)
        samples.append(marks[m] > 0 ? qint64(marks[m]) : -1);
    for (int ch = 0; ch < 6; ++ch) {
        for (int kind = 0; kind < LvrtRptValues::KindCount; ++kind) {
            QList<double> out;
            reads.readRmsAtSamples(graphOf(kind, ch), samples, out);
            for (int m = 0; m < 4; ++m) {
                const double v = m < out.size() ? out[m] : 0.0;
                values.channel[ch][kind][m] = std::isfinite(v) && samples[m] >= 0 ? v : 0.0;
            }
        }
    }
}

void storeSequence(const LvrtSequenceValues& s, int group, int mark, LvrtRptValues& values)
{
    values.sequenceValid[group][mark] = true;
    auto set = [&](int quantity, double v) { values.sequence[group][quantity][mark] = v; };
    set(LvrtRptValues::U1, s.u1);
    set(LvrtRptValues::U2, s.u2);
    set(LvrtRptValues::U0, s.u0);
    set(LvrtRptValues::I1, s.i1);
    set(LvrtRptValues::I2, s.i2);
    set(LvrtRptValues::I0, s.i0);
    set(LvrtRptValues::U2U1, s.u1 > 1e-6 ? s.u2 / s.u1 * 100.0 : 0.0);
}

void readSequenceValues(const LvrtReportSource& source, const LvrtRecordingReads& reads, const double marks[4],
                        LvrtRptValues& values)
{
    const qint64 n = LvrtSequenceValues::windowLength(source.refFrequency);
    qint64 rows = 0;
    if (source.store)
        rows = qint64(source.store->view()->sampleCount());

    // Channels 4 to 6 are reported only when they carry a signal two cycles before the onset.
    bool groupTwo = false;
    const double t0 = marks[0];
    if (t0 > 0) {
        // Probes two windows before t0, or t0 itself when it lies too near the start: with n =
        // 256, t0 = 1000 probes 488, while t0 = 700 gives 700 - 768 = -68 and probes 700.
        const qint64 probe = (t0 - 3.0 * n <= -2.0) ? qint64(t0) : qint64(t0 - 2.0 * n);
        LvrtSequenceValues probed;
        if (reads.readRawAroundSample(probe, probed, 1, source.refFrequency))
            groupTwo = probed.u1 > 1.0 || probed.i1 > 0.02;
    }

    for (int group = 0; group < (groupTwo ? 2 : 1); ++group) {
        for (int m = 0; m < 4; ++m) {
            if (!(marks[m] > 0))
                continue;
            qint64 s = qint64(marks[m]);
            // With n = 256 and 10000 rows, mark 100 moves to 255 and mark 12000 to 9999. The test
            // on rows keeps the lower bound from passing the upper one, as qBound requires.
            if (rows >= n)
                s = qBound(n - 1, s, rows - 1);
            LvrtSequenceValues result;
            // A failed read leaves the valid flag false, and value() then answers with an empty
            // string.
            if (reads.readRawAroundSample(s, result, group, source.refFrequency))
                storeSequence(result, group, m, values);
        }
    }
}

} // namespace

void LvrtReportRecords::build(const LvrtReportSource& source)
{
    summaries.clear();
    values.clear();
    levelName = source.levelName;
    logTag = source.logTag;
    const LvrtRecordingReads reads(source.store);

    // Index -1 stands for the page's own marks. An index outside the events adds no record, so
    // record numbers can differ from positions in this list.
    QList<int> indexes = source.reportedEvents;
    if (indexes.isEmpty())
        indexes.append(-1);

    for (int index : indexes) {
        LvrtRptSummary summary;
        const LvrtCaptureCondition* condition = nullptr;
        if (index == -1) {
            summary.t0 = source.eventTimes[0];
            summary.t1 = source.eventTimes[1];
            summary.t2 = source.eventTimes[2];
            summary.t3 = source.eventTimes[3];
        } else if (index >= 0 && index < source.events.size()) {
            const LvrtEvent& event = source.events[index];
            summary.t0 = event.t0;
            summary.t1 = event.t1;
            summary.t2 = event.t2;
            summary.t3 = event.t3;
            if (event.conditionIndex >= 0 && event.conditionIndex < source.conditions.size())
                condition = &source.conditions[event.conditionIndex];
        } else {
            continue;
        }
        summary.dropTo = condition ? condition->Edy : source.dropTo;
        // Without a condition the page's threshold is divided by 0.9, so 90 A is reported as 100
        // A.
        summary.iqInj = condition ? condition->Edl * source.conditionInjectionFactor : source.reactiveThreshold / 0.9;
        summary.ratedU = condition ? condition->Eu : source.ratedVoltage;
        summary.ratedP = condition ? condition->Ep : source.ratedPower;
        summary.freq = condition ? condition->Ef : source.refFrequency;

        const double marks[4] = {summary.t0, summary.t1, summary.t2, summary.t3};
        // With t0 = 100 and t1 = 0 this fails, and Iq_eff is shown as a dash.
        if (summary.t0 < summary.t1 && summary.t1 < summary.t2) {
            summary.iqEff = meanReactiveCurrent(reads, summary.t1, summary.t2);
            summary.iqEffValid = true;
        }

        LvrtRptValues record;
        readChannelValues(reads, marks, record);
        for (int m = 0; m < 4; ++m)
            record.hasMark[m] = marks[m] > 0;
        readSequenceValues(source, reads, marks, record);

        values.append(record);
        summaries.append(summary);
    }
}

QVariant LvrtReportRecords::value(int recNo, const QString& name)
{
    if (recNo < 0 || recNo >= summaries.size())
        return 0.0;
    const LvrtRptSummary& s = summaries[recNo];
    // Not const, because valueSlot() may build the name map inside the record.
    LvrtRptValues& v = values[recNo];

    static const QString markNames[4] = {QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"),
                                         QStringLiteral("t3")};
    const double marks[4] = {s.t0, s.t1, s.t2, s.t3};
    // A mark that was not found, and every value at it, is shown as not found.
    const QString notFound(QChar(0x2014));
    // 64 samples span 5 ms, so a mark at sample 128 is answered as 10 ms.
    for (int m = 0; m < 4; ++m)
        if (name == markNames[m])
            return marks[m] > 0 ? QVariant(marks[m] * 5.0 / 64.0) : QVariant(notFound);
    if (name == levelName)
        return s.dropTo;
    if (name == QLatin1String("Iq_inj"))
        return s.iqInj;
    if (name == QLatin1String("Ur"))
        return s.ratedU;
    if (name == QLatin1String("Pr"))
        return s.ratedP;
    if (name == QLatin1String("Fr"))
        return s.freq;
    if (name == QLatin1String("Iq_eff"))
        return s.iqEffValid ? QVariant(s.iqEff) : QVariant(notFound);

    // A three-part name such as "U1_g1_t0" is settled here by its group's flag, so a group that
    // was not read stays blank even at a found mark; "U1_t0" falls through.
    if (bool* valid = v.sequenceValidFlag(name)) {
        if (!*valid)
            return QString();
        double* slot = v.valueSlot(name);
        return slot ? *slot : 0.0;
    }
    for (int m = 0; m < 4; ++m)
        if (!v.hasMark[m] && name.endsWith(QLatin1String("_") + markNames[m]))
            return QString();
    // A name the map does not hold is answered with 0.0.
    double* slot = v.valueSlot(name);
    const double result = slot ? *slot : 0.0;
    spdlog::debug("[{}] {} : {}", logTag.toStdString(), name.toStdString(), result);
    return result;
}
