/*
 * Tracks each element's voltage and current range and the list of ranges it can take. Two kinds of
 * reply feed it: applyRangeReply stores the present ranges and auto flags, token by token, and
 * applyRangeListReply stores the lists the device reports. The ladder methods prefer those lists
 * and fall back to fixed tables. When the crest factor changes, convertForCrestFactor carries the
 * ranges over by their position in the fixed tables and discards device lists that no longer
 * apply. The formatting functions at the end turn range values into text.
 */
#include "settings/engine/Z512Ranges.h"

#include "settings/engine/ElementOptions.h"
#include "settings/engine/ReplyText.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// An empty list gives 0, because qBound needs an upper limit that is not below the lower one.
int clampIndex(int i, int size)
{
    return size <= 0 ? 0 : qBound(0, i, size - 1);
}

// An input of 40 or more uses the larger current ladder, the one that ends at 40, or at 20 with
// crest factor 6.
bool isHighCurrent(const ElementOptions& options, int e)
{
    return options.gCurrInput.value(e) >= 40;
}
}

// Forgets the present ranges only; the lists reported by the device stay.
void Z512Ranges::clearRangeState()
{
    for (int e = 0; e < Elements; ++e) {
        voltRangeKnown[e] = false;
        voltRangeValue[e] = 0;
        voltAutoKnown[e] = false;
        voltAuto[e] = false;
        currRangeKnown[e] = false;
        currRangeValue[e] = 0;
        currRangeIsSensor[e] = false;
        currAutoKnown[e] = false;
        currAuto[e] = false;
    }
    // Without this, a bare value arriving later would be stored for an element whose range has
    // just been forgotten.
    m_sensorValuePending = 0;
}

// Both tables have nine steps and match by position, each crest factor 6 step being half the
// other: 300 and 150 are both at index 5. convertForCrestFactor relies on this, so a step must be
// added or removed in both.
QVector<double> Z512Ranges::fixedVoltageLadder(bool cf6)
{
    if (cf6)
        return {7.5, 15, 30, 50, 75, 150, 300, 750, 1000};
    return {15, 30, 60, 100, 150, 300, 600, 1500, 2000};
}

// As with the voltages, the crest factor 6 table is half the other step for step, and all four
// tables have eight steps.
QVector<double> Z512Ranges::fixedCurrentLadder(bool cf6, bool highCurrent)
{
    if (highCurrent)
        return cf6 ? QVector<double> {0.1, 0.25, 0.5, 1, 2.5, 5, 10, 20} : QVector<double> {0.2, 0.5, 1, 2, 5, 10, 20, 40};
    return cf6 ? QVector<double> {0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5}
               : QVector<double> {0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5};
}

// The device's list is used only if one was stored for this element; otherwise the fixed table for
// the crest factor applies. An index outside the elements is clamped, not refused.
QVector<double> Z512Ranges::voltageLadder(int s, bool cf6) const
{
    s = clampIndex(s, Elements);
    if (rangesFromDevice && devVoltRangeCount[s] > 0)
        return QVector<double>(devVoltRanges[s], devVoltRanges[s] + devVoltRangeCount[s]);
    return fixedVoltageLadder(cf6);
}

QVector<double> Z512Ranges::currentLadder(int s, bool cf6, bool highCurrent) const
{
    s = clampIndex(s, Elements);
    // A high-current element uses the fixed table even when the device has reported a list.
    if (rangesFromDevice && devCurrRangeCount[s] > 0 && !highCurrent)
        return QVector<double>(devCurrRanges[s], devCurrRanges[s] + devCurrRangeCount[s]);
    return fixedCurrentLadder(cf6, highCurrent);
}

// There is no fixed table to fall back on, so an element without reported sensor ranges gives an
// empty ladder.
QVector<double> Z512Ranges::sensorLadder(int s) const
{
    s = clampIndex(s, Elements);
    return QVector<double>(devSensorRanges[s], devSensorRanges[s] + devSensorRangeCount[s]);
}

int Z512Ranges::currentRangeCount(int s, bool highCurrent) const
{
    s = clampIndex(s, Elements);
    // 8 is the length of the fixed current tables.
    return devCurrRangeCount[s] > 0 && !highCurrent ? devCurrRangeCount[s] : 8;
}

// The highest dial position is one less than the number of ranges; 7 belongs to the eight-step
// fixed tables.
int Z512Ranges::currentDialMaximum(int s, bool highCurrent) const
{
    return rangesFromDevice ? qMax(0, currentRangeCount(s, highCurrent) - 1) : 7;
}

bool Z512Ranges::hasSensorInput(int e, const ElementOptions& options) const
{
    if (e < 0 || e >= Elements)
        return false;
    // Once the device has reported its ranges, its sensor list decides and the options are no
    // longer asked.
    if (rangesFromDevice)
        return devSensorRangeCount[e] > 0;
    return options.gHasSensor.value(e) == 1;
}

// Returns the first step within the tolerance, otherwise the closest one. For 40 on the ladder 15,
// 30, 60 the distances are 25, 10 and 20, so the result is 1. On equal distances the lower step
// wins, and an empty ladder gives 0, which the caller must not use as an index.
int Z512Ranges::nearestLadderIndex(const QVector<double>& ladder, double x, double tolerance)
{
    int best = 0;
    double bestDistance = -1;
    for (int i = 0; i < ladder.size(); ++i) {
        const double distance = std::abs(x - ladder.at(i));
        if (qFuzzyCompare(x, ladder.at(i)) || distance < tolerance)
            return i;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Handles one token at a time and keeps a little state between calls: a sensor range may arrive
// split, with its value in the next token. Tokens must therefore be passed in the order they were
// received.
void Z512Ranges::applyRangeReply(const QString& token)
{
    const QString t = token.trimmed();
    if (t.isEmpty())
        return;
    const int n = ReplyText::elementNumber(t);
    // A token without an element number is of use only as the value a sensor range is still
    // waiting for. An error reply is not stored, but it ends the wait too.
    if (n < 1 || n > Elements) {
        if (m_sensorValuePending > 0 && !ReplyText::isErrorReply(t))
            currRangeValue[m_sensorValuePending - 1] = ReplyText::parseRangeValue(t);
        m_sensorValuePending = 0;
        return;
    }
    // A new header means the awaited value did not come, so the wait ends here.
    m_sensorValuePending = 0;
    const int e = n - 1;
    const QString u = t.toUpper();
    // A token without a value after its header is skipped: it would read as a range of 0.
    const std::optional<QString> value = ReplyText::valueAfterLastBlank(t);
    if (u.contains(QLatin1String("VOLTAGE")) && u.contains(QLatin1String("AUTO"))) {
        if (value) {
            voltAuto[e] = ReplyText::parseOnOff(*value);
            voltAutoKnown[e] = true;
        }
    } else if (u.contains(QLatin1String("VOLTAGE")) && u.contains(QLatin1String("RANGE"))) {
        if (value) {
            voltRangeValue[e] = ReplyText::parseRangeValue(*value);
            voltRangeKnown[e] = true;
        }
    } else if (u.contains(QLatin1String("CURRENT")) && u.contains(QLatin1String("AUTO"))) {
        if (value) {
            currAuto[e] = ReplyText::parseOnOff(*value);
            currAutoKnown[e] = true;
        }
    } else if (u.contains(QLatin1String("CURRENT")) && u.contains(QLatin1String("RANGE"))) {
        const qsizetype external = u.indexOf(QLatin1String("EXTERNAL"));
        if (external < 0) {
            // Returning here leaves the range and its known flag as they were.
            if (!value)
                return;
            currRangeIsSensor[e] = false;
            currRangeValue[e] = ReplyText::parseRangeValue(value->toUpper());
        } else {
            currRangeIsSensor[e] = true;
            // The sensor's value follows the comma, as in "EXTERNAL,50MV". If it is absent, 0 is
            // stored for now and the element number is kept, so the next bare value fills it in.
            const qsizetype comma = t.indexOf(QLatin1Char(','), external);
            const QString after = comma < 0 ? QString() : t.mid(comma + 1).trimmed();
            currRangeValue[e] = after.isEmpty() ? 0.0 : ReplyText::parseRangeValue(after);
            if (after.isEmpty())
                m_sensorValuePending = n;
        }
        currRangeKnown[e] = true;
    }
}

// Keeps at most MaxRanges entries and drops the rest, so the count never exceeds the array.
void Z512Ranges::storeList(const QList<double>& list, double (&ranges)[MaxRanges], int* count)
{
    *count = int(qMin<qsizetype>(list.size(), MaxRanges));
    for (int i = 0; i < *count; ++i)
        ranges[i] = list.at(i);
}

void Z512Ranges::applyRangeListReply(const QString& reply)
{
    // Sensor lists are emptied first, since hasSensorInput takes a non-zero count as proof of a
    // sensor input and an element missing from the reply must not keep its old one. Voltage and
    // current lists stay until a new list replaces them.
    for (int e = 0; e < Elements; ++e) {
        devSensorRangeCount[e] = 0;
        sensorRangeInVolts[e] = false;
    }
    int element = 0;
    for (const QString& raw : reply.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // An item without an element number belongs to the last element named; items before the
        // first number are skipped.
        const int n = ReplyText::elementNumber(line);
        if (n >= 1 && n <= Elements)
            element = n;
        if (element == 0)
            continue;
        const int e = element - 1;
        const QString u = line.toUpper();
        bool inVolts = false;
        const QList<double> list = parseRangeList(line, &inVolts);
        if (list.isEmpty())
            continue;
        if (u.contains(QLatin1String("VOLTAGE"))) {
            storeList(list, devVoltRanges[e], &devVoltRangeCount[e]);
            // Only a voltage list switches the ladders over to the device's data.
            rangesFromDevice = true;
        } else if (u.contains(QLatin1String("CURRENT")) && u.contains(QLatin1String("EXTERNAL"))) {
            // EXTERNAL has to be tested before the plain current case, as a sensor list names
            // CURRENT too.
            storeList(list, devSensorRanges[e], &devSensorRangeCount[e]);
            sensorRangeInVolts[e] = inVolts;
        } else if (u.contains(QLatin1String("CURRENT"))) {
            storeList(list, devCurrRanges[e], &devCurrRangeCount[e]);
        }
    }
}

QList<double> Z512Ranges::parseRangeList(const QString& line, bool* inVolts)
{
    *inVolts = false;
    QList<double> list;
    // Everything up to the first comma is header; without a comma there is no list.
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0)
        return list;
    bool volts = false;
    bool amperes = false;
    for (const QString& raw : line.mid(comma + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString field = raw.trimmed();
        // The word EXTERNAL may stand among the values and is not a range.
        if (field.isEmpty() || field.compare(QLatin1String("EXTERNAL"), Qt::CaseInsensitive) == 0)
            continue;
        const QString u = field.toUpper();
        if (u.endsWith(QLatin1String("MV")) || u.endsWith(QLatin1Char('V')))
            volts = true;
        else if (u.endsWith(QLatin1String("MA")) || u.endsWith(QLatin1Char('A')))
            amperes = true;
        list << ReplyText::parseRangeValue(field);
    }
    *inVolts = volts && !amperes;
    // Brings a falling list into rising order, so that dial position 0 is the smallest range. The
    // list is turned round, not sorted.
    if (list.size() >= 2 && list.first() > list.last())
        std::reverse(list.begin(), list.end());
    return list;
}

// Finds the selected element's position on the ladder of the old crest factor and takes the same
// position on the new one: 300 at index 5 becomes 150 when the factor changes to 6. The other
// elements are converted by their own values. The result holds the selected element's new
// positions and values.
Z512Ranges::CrestMove Z512Ranges::convertForCrestFactor(int oldCf, int newCf, int s, bool allElements,
                                                       bool sensorInput, int dialU, int dialI,
                                                       const ElementOptions& options)
{
    s = clampIndex(s, Elements);
    const QVector<double> oldVolt = fixedVoltageLadder(oldCf == 6);
    const QVector<double> newVolt = fixedVoltageLadder(newCf == 6);
    const bool highS = isHighCurrent(options, s);
    const QVector<double> oldCurrS = fixedCurrentLadder(oldCf == 6, highS);
    const QVector<double> newCurrS = fixedCurrentLadder(newCf == 6, highS);

    // The dial position is only a fallback; a range known from the device or an earlier move takes
    // precedence.
    double d = oldVolt.at(qBound(0, dialU, 8));
    if (voltRangeKnown[s] && voltRangeValue[s] > 0)
        d = voltRangeValue[s];
    double c = oldCurrS.at(qBound(0, dialI, 7));
    // With a sensor input the stored value is not a direct current range, so the dial's position
    // on the fixed ladder stands.
    if (!sensorInput) {
        if (currRangeKnown[s] && !currRangeIsSensor[s] && currRangeValue[s] > 0)
            c = currRangeValue[s];
        else if (devCurrRangeCount[s] > 0)
            c = devCurrRanges[s][clampIndex(dialI, devCurrRangeCount[s])];
    }
    // The lists belong to the old crest factor, and with a count of 0 the ladders use the fixed
    // tables. This must come after the current has been looked up in devCurrRanges above.
    for (int e = 0; e < Elements; ++e) {
        devVoltRangeCount[e] = 0;
        if (!sensorInput)
            devCurrRangeCount[e] = 0;
    }

    CrestMove move;
    move.voltageIndex = nearestLadderIndex(oldVolt, d, LadderTolerance);
    move.currentIndex = nearestLadderIndex(oldCurrS, c, LadderTolerance);
    move.voltage = newVolt.at(move.voltageIndex);
    move.current = newCurrS.at(move.currentIndex);

    for (int e = 0; e < Elements; ++e) {
        const bool high = isHighCurrent(options, e);
        const QVector<double> oldCurr = fixedCurrentLadder(oldCf == 6, high);
        const QVector<double> newCurr = fixedCurrentLadder(newCf == 6, high);
        // Uses this element's own pair of tables, since a high-current element has different steps
        // from the selected one.
        const auto moved = [&](double x) { return newCurr.at(nearestLadderIndex(oldCurr, x, LadderTolerance)); };
        if (e == s) {
            voltRangeValue[e] = move.voltage;
            voltRangeKnown[e] = true;
            // A range on the sensor input is not on these ladders and stays as it is.
            if (!currRangeIsSensor[e]) {
                currRangeValue[e] = move.current;
                currRangeKnown[e] = true;
            }
        } else if (allElements) {
            // The analyser moves every element's range to the same position under the new factor:
            // a range the user chose for one element keeps its own position, it does not take the
            // selected element's.
            voltRangeValue[e] = voltRangeKnown[e]
                                    ? newVolt.at(nearestLadderIndex(oldVolt, voltRangeValue[e], LadderTolerance))
                                    : move.voltage;
            voltRangeKnown[e] = true;
            if (!currRangeIsSensor[e]) {
                // An element of unknown range follows the selected one. If its ladder is of the
                // other kind, the selected current is looked up on its own ladder: 0.02 lands on
                // the lowest high-current step, 0.2, and becomes 0.1.
                if (currRangeKnown[e])
                    currRangeValue[e] = moved(currRangeValue[e]);
                else
                    currRangeValue[e] = high == highS ? move.current : moved(c);
                currRangeKnown[e] = true;
            }
        } else {
            // When only one element is set, the others still have their known ranges converted,
            // but an unknown range stays unknown.
            if (voltRangeKnown[e])
                voltRangeValue[e] = newVolt.at(nearestLadderIndex(oldVolt, voltRangeValue[e], LadderTolerance));
            if (currRangeKnown[e] && !currRangeIsSensor[e])
                currRangeValue[e] = moved(currRangeValue[e]);
        }
    }
    return move;
}

QString Z512Ranges::formatRangeNumber(double x)
{
    const double r = std::round(x);
    // Values within 0.001 of a whole number are written as integers; the 'g' format with four
    // digits would turn 15000 into "1.5e+04".
    if (std::abs(x - r) < 0.001)
        return QString::number(qint64(r));
    return QString::number(x, 'g', 4);
}

// Below 1 the value is given in whole milliamperes, so 0.025 becomes "25MA"; 5 becomes "5A" and
// 2.5 becomes "2.5A".
QString Z512Ranges::formatAmpereRange(double x)
{
    if (x < 1)
        return QStringLiteral("%1MA").arg(qint64(std::round(x * 1000)));
    const double r = std::round(x);
    if (std::abs(x - r) < 0.001)
        return QStringLiteral("%1A").arg(qint64(r));
    return QString::number(x, 'f', 1) + QLatin1Char('A');
}

QString Z512Ranges::sensorValueText(double x, bool inVolts)
{
    if (!inVolts)
        return formatAmpereRange(x);
    // Zero is left out of the millivolt case and reads "0V", while 0.05 reads "50MV".
    if (x > 0 && x < 1)
        return QStringLiteral("%1MV").arg(qint64(std::round(x * 1000)));
    const double r = std::round(x);
    if (std::abs(x - r) < 0.001)
        return QStringLiteral("%1V").arg(qint64(r));
    return QString::number(x, 'g', 4) + QLatin1Char('V');
}
