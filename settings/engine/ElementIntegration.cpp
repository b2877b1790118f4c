/*
 * Keeps the integration settings and states of the elements, fills them from replies, builds
 * commands from them and shows them on the form. The arrays count from 0 while elements count from
 * 1 in replies, commands and control names. parseIntegrationReply() and takeRows() write the
 * arrays; timerAllCommand() and actionCommand() write them too while building their line, so a
 * refresh() belongs after either. refresh() itself also brings ticks and states in line with the
 * mode. The count n that callers pass must not exceed the size of the arrays.
 */
#include "settings/engine/ElementIntegration.h"

#include "settings/engine/FormControls.h"
#include "settings/engine/ReplyText.h"

#include <QCoreApplication>

namespace {
// shownState() pairs these words with its captions by index, so the order of both lists must
// agree.
const char* const kStateWords[] = {"RESET", "READY", "START", "STOP", "TIMEUP"};

int toIntOrZero(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

QString hms(int h, int m, int s)
{
    return QStringLiteral("%1,%2,%3").arg(h).arg(m).arg(s);
}

QString parts(const RtTimeParts& t)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6").arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute).arg(t.second);
}

// What the last header announced, so that a following piece without a header can still be filed.
// In "QMODE:ELEMENT1 DC;ELEMENT2 AC" the second piece names no setting; QMode, left pending by the
// first, files AC under element 2.
enum class Pending { None, QMode, WpType, RTime, RtAll };
}

// Clamping the bound keeps every index checked against it inside the arrays, and leaves at least
// one element.
ElementIntegration::ElementIntegration(int bound)
    : m_bound(qBound(1, bound, MaxElements))
{
    resetIntegrationState();
}

void ElementIntegration::resetIntegrationState()
{
    intIndependent = false;
    intAcal = false;
    intMode = QStringLiteral("NORMAL");
    // The whole arrays are reset, not just the elements up to the bound, so no entry is left
    // without a value.
    for (int k = 0; k < MaxElements; ++k) {
        intSelected[k] = true;
        intHours[k] = intMinutes[k] = intSeconds[k] = 0;
        intRtStart[k] = {2001, 1, 1, 0, 0, 0};
        intRtEnd[k] = {2099, 12, 31, 23, 59, 59};
        intStates[k] = QStringLiteral("RESET");
        // Empty means that no reply has named a mode yet; refresh() then shows its default without
        // storing it.
        intQModes[k] = QString();
        intWpTypes[k] = QString();
    }
}

QString ElementIntegration::lastToken(const QString& text)
{
    return ReplyText::lastWord(text);
}

// Any word other than these three reads as off, an unknown one included.
bool ElementIntegration::isOnValue(const QString& text)
{
    const QString t = lastToken(text).toUpper();
    return t == QLatin1String("ON") || t == QLatin1String("1") || t == QLatin1String("TRUE");
}

// Reads the number right after ELEMENT and the last word of the text: "ELEMENT3 DC" gives 3 and
// "DC". When the number is missing, unreadable or outside 1 .. limit the result is false and both
// outputs stay as they were.
bool ElementIntegration::parseElementValue(const QString& text, int limit, int* element, QString* value)
{
    const qsizetype at = text.indexOf(QLatin1String("ELEMENT"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    // 7 is the length of "ELEMENT".
    const QStringList pieces = text.mid(at + 7).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return false;
    bool ok = false;
    const int e = pieces.first().toInt(&ok, 10);
    if (!ok || e < 1 || e > limit)
        return false;
    *element = e;
    *value = pieces.last();
    return true;
}

// One unknown word makes the whole text no state list. The pieces are handed out as they came,
// untrimmed and in their own case, for applyStateList() to tidy; items may be null when just the
// answer matters.
bool ElementIntegration::isIntegrationStateList(const QString& text, QStringList* items)
{
    const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return false;
    for (const QString& piece : pieces) {
        const QString word = piece.trimmed().toUpper();
        bool known = false;
        for (const char* w : kStateWords)
            known = known || word == QLatin1String(w);
        if (!known)
            return false;
    }
    if (items)
        *items = pieces;
    return true;
}

QList<int> ElementIntegration::parseIntList(const QString& text)
{
    QList<int> values;
    // Taking the last word of each piece drops a header before the first number: "TMALL 1,30,0"
    // gives 1, 30 and 0. An unreadable piece becomes 0 and so keeps the places of those after it.
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << toIntOrZero(lastToken(piece));
    return values;
}

void ElementIntegration::applyStateList(const QStringList& items)
{
    // A list shorter than the bound leaves the states of the remaining elements as they were.
    for (int k = 0; k < qMin(m_bound, int(items.size())); ++k)
        intStates[k] = items.at(k).trimmed().toUpper();
}

// The values must hold at least three numbers; the callers test that.
void ElementIntegration::applyTimerList(int element, const QList<int>& values, int n)
{
    // An element within the bound gets the timer alone, so 3 runs the loop for k = 3 only. With 0
    // and n = 4 the loop covers elements 1 to 4.
    const bool one = element >= 1 && element <= m_bound;
    for (int k = one ? element : 1; k <= (one ? element : n); ++k) {
        intHours[k - 1] = values.at(0);
        intMinutes[k - 1] = values.at(1);
        intSeconds[k - 1] = values.at(2);
    }
}

// Needs six values in the order year, month, day, hour, minute, second; setRt tests the count.
void ElementIntegration::setParts(RtTimeParts* t, const QList<int>& v)
{
    *t = {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5)};
}

// Goes through the reply piece by piece. A piece that continues the last header is filed first;
// the others are matched by keyword, and a recognised one sets or clears what is pending. A piece
// that matches nothing is passed over and leaves it as it was.
void ElementIntegration::parseIntegrationReply(const QString& reply, int n)
{
    Pending pending = Pending::None;
    int rtElement = 0;
    // The real-time targets: the one element named, or all in use.
    const auto setRt = [this, n, &rtElement, &pending](bool start, const QList<int>& values) {
        // A header that comes without its values changes no time but stays pending, so an END
        // piece after it is still filed.
        if (values.size() < 6)
            return;
        const bool one = pending == Pending::RTime && rtElement >= 1 && rtElement <= m_bound;
        for (int k = one ? rtElement : 1; k <= (one ? rtElement : n); ++k)
            setParts(start ? &intRtStart[k - 1] : &intRtEnd[k - 1], values);
    };
    for (const QString& piece : reply.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString s = piece.trimmed();
        if (s.isEmpty())
            continue;
        const QString u = s.toUpper();
        int element = 0;
        QString value;
        if (pending != Pending::None) {
            const bool elementPiece = u.startsWith(QLatin1String("ELEMENT")) && parseElementValue(s, m_bound, &element, &value);
            if ((pending == Pending::QMode || pending == Pending::WpType) && elementPiece) {
                (pending == Pending::QMode ? intQModes : intWpTypes)[element - 1] = value.toUpper();
                continue;
            }
            const bool realTime = pending == Pending::RTime || pending == Pending::RtAll;
            // After a real-time header, a piece that names an element and a value is skipped, so
            // it cannot reach the keyword tests below.
            if (realTime && elementPiece)
                continue;
            // The end time may follow without its header, as in "RTIME3:START 2001,1,1,0,0,0;END
            // 2099,12,31,23,59,59". It goes to the same target as the start, here element 3.
            if (realTime && u.startsWith(QLatin1String("END"))) {
                setRt(false, parseIntList(s));
                continue;
            }
        }
        if (u.contains(QLatin1String("ACAL"))) {
            intAcal = isOnValue(s);
            pending = Pending::None;
        } else if (u.contains(QLatin1String("INDEPENDENT"))) {
            // A piece that names an element says nothing about the form's one switch and must not
            // change it.
            if (!u.contains(QLatin1String("ELEMENT")))
                intIndependent = isOnValue(s);
            pending = Pending::None;
        } else if (u.contains(QLatin1String("WPTYPE")) || u.contains(QLatin1String("QMODE"))) {
            const bool wp = u.contains(QLatin1String("WPTYPE"));
            if (parseElementValue(s, m_bound, &element, &value))
                (wp ? intWpTypes : intQModes)[element - 1] = value.toUpper();
            pending = wp ? Pending::WpType : Pending::QMode;
        } else if (u.contains(QLatin1String("RTALL")) || u.contains(QLatin1String("RTIME"))) {
            if (u.contains(QLatin1String("RTALL"))) {
                rtElement = 0;
                pending = Pending::RtAll;
            } else {
                pending = Pending::RTime;
                // 5 is the length of "RTIME". The digits that follow it name the element, so
                // "RTIME3:START" gives 3.
                const qsizetype at = s.indexOf(QLatin1String("RTIME"), 0, Qt::CaseInsensitive) + 5;
                qsizetype end = at;
                while (end < s.size() && s.at(end).isDigit())
                    ++end;
                rtElement = toIntOrZero(s.mid(at, end - at));
                // Without a usable number there, the element may still be named by an ELEMENT
                // part; 0 means that the times go to all elements in use.
                if (rtElement < 1 || rtElement > m_bound)
                    rtElement = parseElementValue(s, m_bound, &element, &value) ? element : 0;
            }
            setRt(u.contains(QLatin1String("START")), parseIntList(s));
        } else if (u.contains(QLatin1String("TMALL"))) {
            const QList<int> values = parseIntList(s);
            if (values.size() >= 3)
                applyTimerList(0, values, n);
            pending = Pending::None;
        } else if (u.contains(QLatin1String("TIMER"))) {
            // The element stands between TIMER and the first blank: "TIMER2 1,30,0" sets element 2
            // to 1 h 30 min. In "TIMER 1,30,0" that part is empty and gives 0, so all elements in
            // use are set.
            const QString after = u.mid(u.indexOf(QLatin1String("TIMER")) + 5);
            const qsizetype blank = after.indexOf(QLatin1Char(' '));
            const int e = blank < 0 ? 0 : toIntOrZero(after.left(blank));
            const QList<int> values = parseIntList(s);
            if (values.size() >= 3)
                applyTimerList(e, values, n);
            pending = Pending::None;
        } else if (u.contains(QLatin1String("MODE"))) {
            const QString t = lastToken(s).toUpper();
            // A word with a colon is the header itself, sent without a value, and must not be
            // stored as the mode.
            if (!t.isEmpty() && !t.contains(QLatin1Char(':')))
                intMode = t;
            pending = Pending::None;
        } else if (u.contains(QLatin1String("STATE"))) {
            const qsizetype blank = s.indexOf(QLatin1Char(' '));
            QStringList items;
            if (blank >= 0 && isIntegrationStateList(s.mid(blank + 1), &items))
                applyStateList(items);
            // A list of states may also come alone, with no header, as in "START,START,STOP".
            pending = Pending::None;
        } else if (isIntegrationStateList(s)) {
            applyStateList(s.split(QLatin1Char(','), Qt::SkipEmptyParts));
            pending = Pending::None;
        }
    }
}

QString ElementIntegration::independentCommand(bool on)
{
    return QStringLiteral(":INTEGRATE:INDEPENDENT ") + QLatin1String(on ? "ON" : "OFF");
}

QString ElementIntegration::acalCommand(bool on)
{
    return QStringLiteral(":INTEGRATE:ACAL ") + QLatin1String(on ? "ON" : "OFF");
}

// Stores the time for the first n elements as well, so the form agrees with the command. The
// numbers are not checked here; the caller has done that.
QString ElementIntegration::timerAllCommand(int h, int m, int s, int n)
{
    for (int k = 0; k < n; ++k) {
        intHours[k] = h;
        intMinutes[k] = m;
        intSeconds[k] = s;
    }
    return QStringLiteral(":INTEGRATE:TMALL ") + hms(h, m, s);
}

// In independent mode the ticked elements are listed after the action: with 1 and 3 ticked, START
// gives ":INTEGRATE:START 1,3". Otherwise the action stands alone and concerns all n.
QString ElementIntegration::actionCommand(const QString& action, int n)
{
    QString line = QStringLiteral(":INTEGRATE:") + action;
    if (intIndependent) {
        QStringList ticked;
        for (int k = 1; k <= n; ++k) {
            if (intSelected[k - 1])
                ticked << QString::number(k);
        }
        if (!ticked.isEmpty())
            line += QLatin1Char(' ') + ticked.join(QLatin1Char(','));
    }
    // The action is entered as the new state without waiting for a reply; a later state list
    // overwrites it. It needs the spelling of kStateWords to be shown with its translated caption.
    for (int k = 0; k < n; ++k) {
        if (!intIndependent || intSelected[k])
            intStates[k] = action;
    }
    return line;
}

void ElementIntegration::takeRows(const QList<Row>& rows)
{
    // Surplus rows are ignored, and elements without a row keep their values.
    for (int k = 0; k < qMin(int(rows.size()), m_bound); ++k) {
        const Row& r = rows.at(k);
        intHours[k] = r.hours;
        intMinutes[k] = r.minutes;
        intSeconds[k] = r.seconds;
        intRtStart[k] = r.start;
        intRtEnd[k] = r.end;
    }
}

ElementIntegration::Row ElementIntegration::row(int element) const
{
    // An element outside the bound gets a default row instead of an access beyond the arrays.
    if (element < 1 || element > m_bound)
        return {};
    const int k = element - 1;
    return {intHours[k], intMinutes[k], intSeconds[k], intRtStart[k], intRtEnd[k]};
}

// In the common form element 1 stands for all and three lines result: timer, start and end.
// Otherwise there are three per element, six for n = 2, with all the timers ahead of the real
// times.
QStringList ElementIntegration::detailCommands(bool common, int n) const
{
    QStringList lines;
    if (common) {
        lines << QStringLiteral(":INTEGRATE:TMALL ") + hms(intHours[0], intMinutes[0], intSeconds[0]);
    } else {
        for (int k = 0; k < n; ++k)
            lines << QStringLiteral(":INTEGRATE:TIMER%1 ").arg(k + 1) + hms(intHours[k], intMinutes[k], intSeconds[k]);
    }
    for (int k = 0; k < (common ? 1 : n); ++k) {
        const QString prefix = common ? QStringLiteral(":INTEGRATE:RTALL:") : QStringLiteral(":INTEGRATE:RTIME%1:").arg(k + 1);
        lines << prefix + QStringLiteral("START ") + parts(intRtStart[k]);
        lines << prefix + QStringLiteral("END ") + parts(intRtEnd[k]);
    }
    return lines;
}

// Compares with element 1 alone, which is enough for equality among all. With n of 0 or 1 there is
// nothing to compare and the result is true.
bool ElementIntegration::detailRowsEqual(int n) const
{
    for (int k = 1; k < n; ++k) {
        if (intHours[k] != intHours[0] || intMinutes[k] != intMinutes[0] || intSeconds[k] != intSeconds[0]
            || intRtStart[k] != intRtStart[0] || intRtEnd[k] != intRtEnd[0])
            return false;
    }
    return true;
}

QString ElementIntegration::shownState(const QString& state) const
{
    static const char* const shown[] = {QT_TRANSLATE_NOOP("ElementIntegration", "Reset"),
                                        QT_TRANSLATE_NOOP("ElementIntegration", "Ready"),
                                        QT_TRANSLATE_NOOP("ElementIntegration", "Start"),
                                        QT_TRANSLATE_NOOP("ElementIntegration", "Stop"),
                                        QT_TRANSLATE_NOOP("ElementIntegration", "Time up")};
    // The 5 must match the length of both lists. A state outside them is shown as it is,
    // untranslated.
    for (int w = 0; w < 5; ++w) {
        if (state == QLatin1String(kStateWords[w]))
            return QCoreApplication::translate("ElementIntegration", shown[w]);
    }
    return state;
}

void ElementIntegration::refresh(FormControls& c, int n, int e)
{
    // The stored ticks are corrected before anything is shown: elements beyond n lose theirs, and
    // without independent mode the others are all ticked.
    for (int k = 1; k <= m_bound; ++k) {
        if (k > n)
            intSelected[k - 1] = false;
        else if (!intIndependent)
            intSelected[k - 1] = true;
    }
    // Without independent mode the elements run together, so the state of element 1 is copied to
    // the rest.
    if (!intIndependent) {
        for (int k = 2; k <= n; ++k)
            intStates[k - 1] = intStates[0];
    }
    // With all elements chosen (e is 0) the two per-element modes are shown for element 1.
    const int shownElement = e >= 1 && e <= m_bound ? e : 1;
    const auto orDefault = [](const QString& text, const char* fallback) {
        return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    c.setTextSilently(QStringLiteral("cmbIntMode"), orDefault(intMode, "NORMAL"));
    c.setTextSilently(QStringLiteral("cmbIntQMode"), orDefault(intQModes[shownElement - 1], "RMS"));
    c.setTextSilently(QStringLiteral("cmbIntWpType"), orDefault(intWpTypes[shownElement - 1], "CHARGE"));
    // The entry fields show the timer of element 1; timers that differ can be seen in the summary
    // below.
    c.setTextSilently(QStringLiteral("intTimerH"), QString::number(intHours[0]));
    c.setTextSilently(QStringLiteral("intTimerM"), QString::number(intMinutes[0]));
    c.setTextSilently(QStringLiteral("intTimerS"), QString::number(intSeconds[0]));
    c.setCheckedSilently(QStringLiteral("switchIntIndependent"), intIndependent);
    c.setCheckedSilently(QStringLiteral("switchIntAcal"), intAcal);
    c.setEnabled(QStringLiteral("btnIntAllOn"), intIndependent);
    c.setEnabled(QStringLiteral("btnIntAllOff"), intIndependent);

    QStringList lines[2];
    // The loop runs to the bound and not to n, so controls of absent elements are disabled and
    // their labels read "E7:--" instead of an old state.
    for (int k = 1; k <= m_bound; ++k) {
        const QString box = QStringLiteral("chkIntElem%1").arg(k);
        const QString label = QStringLiteral("lblIntState%1").arg(k);
        c.setEnabled(box, intIndependent && k <= n);
        c.setCheckedSilently(box, intSelected[k - 1]);
        c.setEnabled(label, k <= n);
        c.setText(label, k <= n ? QStringLiteral("E%1:%2").arg(QString::number(k), shownState(intStates[k - 1]))
                                : QStringLiteral("E%1:--").arg(k));
        if (k <= n) {
            // The summary is split at half the bound, not half of n: with a bound of 8, elements 1
            // to 4 stand on the first line and 5 to 8 on the second. Minutes and seconds get two
            // digits, so 1, 5 and 9 for element 2 read "E2 1:05:09".
            lines[k <= m_bound / 2 ? 0 : 1] << QStringLiteral("E%1 %2:%3:%4")
                                                   .arg(k)
                                                   .arg(intHours[k - 1])
                                                   .arg(intMinutes[k - 1], 2, 10, QLatin1Char('0'))
                                                   .arg(intSeconds[k - 1], 2, 10, QLatin1Char('0'));
        }
    }
    c.setText(QStringLiteral("lblIntTimerSummary"),
              lines[0].join(QStringLiteral("   ")) + QLatin1Char('\n') + lines[1].join(QStringLiteral("   ")));
}
