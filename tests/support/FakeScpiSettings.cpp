/*
 * Answers settings queries from plain fields and lets set commands change some of them, so a later
 * query reads back what a command set. A query is trimmed, upper-cased and compared with fixed
 * texts in the branch of its model; a set command is recognised by its upper-case prefix, while
 * its value is cut from the text as sent. One object serves all the models, and the scaling,
 * averaging and max hold fields feed the replies of all three families, so changing one for a
 * model changes it for the others too. An unknown query or model gives an empty string.
 */
#include "tests/support/FakeScpiSettings.h"

#include <QRegularExpression>

#include <functional>

namespace {
QString onOff(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// The element a command names ("...ELEMENT2 ..."), 0 for all elements.
int elementOf(const QString& upper)
{
    // Needs upper-case text and reads one digit: ":INPUT:VOLTAGE:RANGE:ELEMENT2 1500V" gives 2,
    // while ":ALL" has no match and so gives 0.
    static const QRegularExpression element(QStringLiteral("ELEMENT(\\d)"));
    const auto m = element.match(upper);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// All that follows the first space, so a value with spaces stays whole; a command without a space
// gives an empty value. The case is kept, which the "mA" tests in applyChannels depend on.
QString valueOf(const QString& command)
{
    return command.section(QLatin1Char(' '), 1).trimmed();
}
}

QString FakeScpiSettings::answer(const QString& model, const QString& query) const
{
    const QString upper = query.trimmed().toUpper();
    if (model == QLatin1String("Z512H"))
        return z512Answer(upper);
    if (model == QLatin1String("T521H") || model == QLatin1String("T254C"))
        return generalAnswer(upper);
    if (model == QLatin1String("T537C1") || model == QLatin1String("T573A1"))
        return channelAnswer(model, upper);
    return QString();
}

QString FakeScpiSettings::channelAnswer(const QString& model, const QString& q) const
{
    // Keeps k - 1 inside channels[8] whatever a test puts in channelCount: 0 is answered as one
    // element, 12 as eight.
    const int n = qBound(1, channelCount, 8);
    // One part per element: the first with the header, the others "ELEMENTk value".
    const auto perPart = [n, this](const QString& header, const std::function<QString(const Channel&)>& value) {
        // Two elements at 300 V give ":INPUT:VOLTAGE:RANGE:ELEMENT1 300;ELEMENT2 300"; the reader
        // has to carry the header over to the short parts.
        QStringList parts;
        for (int k = 1; k <= n; ++k)
            parts << (k == 1 ? header + QStringLiteral(":ELEMENT1 ") : QStringLiteral("ELEMENT%1 ").arg(k))
                         + value(channels[k - 1]);
        return parts.join(QLatin1Char(';'));
    };
    // One field per element after the header: "HEADER v1, v2, ...".
    const auto perField = [n, this](const QString& header, const std::function<QString(const Channel&)>& value) {
        // The parts name no element, so the position in the list alone tells which one a value
        // belongs to.
        QStringList fields;
        for (int k = 1; k <= n; ++k)
            fields << value(channels[k - 1]);
        return header + QLatin1Char(' ') + fields.join(QStringLiteral(", "));
    };
    const auto flag = [](bool on) { return QString::number(on ? 1 : 0); };
    if (q == QLatin1String(":INPUT?")) {
        // The perPart texts hold semicolons themselves, so the reply is one flat list in which a
        // short ELEMENTk part belongs to the last full header before it. Each item added here must
        // therefore begin with its own full header.
        return QStringList {QStringLiteral(":INPUT:WIRING ") + channelWiring.join(QLatin1Char(',')),
                            QStringLiteral(":INPUT:CFACTOR %1").arg(channelCrestFactor),
                            perPart(QStringLiteral(":INPUT:VOLTAGE:RANGE"), [](const Channel& c) { return c.voltRange; }),
                            perPart(QStringLiteral(":INPUT:CURRENT:RANGE"), [](const Channel& c) { return c.currRange; }),
                            perPart(QStringLiteral(":INPUT:VOLTAGE:AUTO"), [&](const Channel& c) { return flag(c.voltAuto); }),
                            perPart(QStringLiteral(":INPUT:CURRENT:AUTO"), [&](const Channel& c) { return flag(c.currAuto); }),
                            QStringLiteral(":INPUT:SCALING:STATE ") + flag(scaling),
                            perField(QStringLiteral(":INPUT:SCALING:VT"), [](const Channel& c) { return c.vt; }),
                            perField(QStringLiteral(":INPUT:SYNCHRONIZE"), [](const Channel& c) { return c.sync; }),
                            perField(QStringLiteral(":INPUT:FILTER:LINE"), [](const Channel& c) { return c.lineFilter; }),
                            perField(QStringLiteral(":INPUT:FILTER:FREQUENCY"), [](const Channel& c) { return c.freqFilter; })}
            .join(QLatin1Char(';'));
    }
    if (q == QLatin1String(":MEASURE?"))
        return QStringLiteral(":MEASURE:AVERAGING:STATE %1;TYPE %2;COUNT %3;:MEASURE:MHOLD %4")
            .arg(flag(averaging), averagingType)
            .arg(averagingCount)
            .arg(flag(maxHold));
    // Joined by commas, so the whole list is one part of the reply: "ELEMENT1 1,ELEMENT2 1"
    // directly after the header, which must end in a colon.
    const auto configure = [&](const QString& header) {
        QStringList fields;
        for (int k = 1; k <= n; ++k)
            fields << QStringLiteral("ELEMENT%1 %2").arg(k).arg(channels[k - 1].harmonicsGroup);
        return header + fields.join(QLatin1Char(','));
    };
    if (q == QLatin1String(":HARMONICS1?") || q == QLatin1String(":HARMONICS2?")) {
        const bool one = q == QLatin1String(":HARMONICS1?");
        const QString group = one ? QStringLiteral("1") : QStringLiteral("2");
        return QStringLiteral(":HARMONICS%1:ORDER 1,500;PLLSOURCE %2;THD %3;").arg(group, one ? pll1 : pll2, one ? thd1 : thd2)
               + configure(QStringLiteral(":HARMONICS%1:CONFIGURE:").arg(group));
    }
    // This single-group reply is built from pll1 and thd2. A T537C1 asked the same falls through
    // to the empty string.
    if (q == QLatin1String(":HARMONICS?") && model == QLatin1String("T573A1"))
        return QStringLiteral(":HARMONICS:ORDER 1,500;PLLSOURCE %1;THD %2;").arg(pll1, thd2)
               + configure(QStringLiteral(":HARMONICS:CONFIGURE:"));
    if (q == QLatin1String(":RATE?"))
        return QStringLiteral(":RATE ") + channelRate;
    if (q == QLatin1String(":INTEGRATE?")) {
        QStringList states;
        for (int k = 1; k <= n; ++k)
            states << channels[k - 1].state;
        // INDEPENDENT is written ON or OFF here, not 1 or 0 as flag() does, and the states are
        // joined without the space that perField puts in. The item after the QMODE parts needs its
        // full header, or it would read as one more part of QMODE.
        return QStringLiteral(":INTEGRATE:INDEPENDENT %1;:INTEGRATE:ACAL OFF;:INTEGRATE:MODE NORMAL;").arg(independent ? "ON" : "OFF")
               + perPart(QStringLiteral(":INTEGRATE:QMODE"), [](const Channel& c) { return c.qmode; })
               + QStringLiteral(";:INTEGRATE:STATE ") + states.join(QLatin1Char(','))
               + QStringLiteral(";:INTEGRATE:TMALL ") + channelTimer;
    }
    if (q == QLatin1String(":HOLD?"))
        return QStringLiteral(":HOLD ") + flag(channelHold);
    if (q == QLatin1String(":INPUT:CURRENT:CONFIG?"))
        return perPart(QStringLiteral(":INPUT:CURRENT:CONFIG"), [](const Channel& c) { return c.currentConfig; });
    if (q == QLatin1String(":INPUT:VOLTAGE:CONFIG?"))
        return perPart(QStringLiteral(":INPUT:VOLTAGE:CONFIG"), [](const Channel& c) { return c.voltageConfig; });
    // Length and rows come from the same list, so the count a client asks for first matches what
    // SEND delivers. With no rows the length is 0 and the SEND reply is empty, just as for an
    // unknown query.
    if (q == QLatin1String(":IEC:FLICKER:LENGTH?"))
        return QStringLiteral(":IEC:FLICKER:LENGTH %1").arg(flickerRows.size());
    if (q == QLatin1String(":IEC:FLICKER:SEND?"))
        return flickerRows.join(QLatin1Char(';'));
    return QString();
}

QString FakeScpiSettings::z512Answer(const QString& q) const
{
    if (q == QLatin1String(":INPUT:ELEMENT?")) {
        QStringList lines;
        for (int e = 1; e <= 4; ++e) {
            lines << QStringLiteral("ELEMENT%1:VOLTAGE,15V,30V,60V,100V,150V,300V,600V,1500V,2000V").arg(e)
                  << QStringLiteral("ELEMENT%1:CURRENT,20MA,50MA,100MA,200MA,500MA,1A,2A,5A").arg(e);
            // External ranges are listed only for elements with a sensor input: the reply has 8
            // parts without any and 12 when all four have one.
            if (elements[e - 1].sensorInput)
                lines << QStringLiteral("ELEMENT%1:CURRENT:EXTERNAL,50MV,100MV,200MV,500MV,1V,2V").arg(e);
        }
        return lines.join(QLatin1Char(';'));
    }
    if (q == QLatin1String(":INPUT?")) {
        // Ranges and auto flags are those of element 1; elements 2 to 4 are read through the
        // per-element queries below.
        const Element& first = elements[0];
        return QStringLiteral(":INPUT:WIRING %1;CFACTOR %2;VOLTAGE:RANGE %3;AUTO %4;:INPUT:CURRENT:RANGE %5;AUTO %6")
            .arg(wiring.join(QLatin1Char(',')))
            .arg(crestFactor)
            .arg(first.voltRange, onOff(first.voltAuto), first.currRange, onOff(first.currAuto));
    }
    if (q == QLatin1String(":INPUT:SCALING?")) {
        QStringList items {QStringLiteral(":INPUT:SCALING:STATE ") + onOff(scaling)};
        // Each pair ties a header word to the Element field it reports, so one loop body writes
        // all three. With the state item in front the reply has 1 + 3 x 4 = 13 parts.
        for (const auto& [key, member] : {std::pair {"VT", &Element::vt}, std::pair {"CT", &Element::ct},
                                          std::pair {"SFACTOR", &Element::sf}}) {
            items << QStringLiteral(":INPUT:SCALING:%1:ELEMENT1 %2").arg(QLatin1String(key), elements[0].*member);
            for (int e = 2; e <= 4; ++e)
                items << QStringLiteral("ELEMENT%1 %2").arg(e).arg(elements[e - 1].*member);
        }
        return items.join(QLatin1Char(';'));
    }
    // Splits ":INPUT:FILTER:LINE:ELEMENT3?" into "FILTER:LINE" and 3. The pattern knows capitals
    // only, so it relies on answer() having upper-cased the query.
    static const QRegularExpression perElement(QStringLiteral("^:INPUT:([A-Z:]+):ELEMENT(\\d)\\?$"));
    const auto m = perElement.match(q);
    if (m.hasMatch()) {
        const QString what = m.captured(1);
        const int n = m.captured(2).toInt();
        // The pattern also lets 0 and 5 to 9 through, which would index outside the four elements.
        if (n < 1 || n > 4)
            return QString();
        const Element& e = elements[n - 1];
        const QString head = QStringLiteral(":INPUT:%1:ELEMENT%2 ").arg(what).arg(n);
        if (what == QLatin1String("VOLTAGE:RANGE"))
            return head + e.voltRange;
        if (what == QLatin1String("VOLTAGE:AUTO"))
            return head + onOff(e.voltAuto);
        if (what == QLatin1String("CURRENT:RANGE"))
            return head + e.currRange;
        if (what == QLatin1String("CURRENT:AUTO"))
            return head + onOff(e.currAuto);
        if (what == QLatin1String("CURRENT:SRATIO"))
            return head + e.sensorRatio;
        if (what == QLatin1String("SYNCHRONIZE"))
            return head + e.sync;
        if (what == QLatin1String("FILTER:LINE"))
            return head + e.lineFilter;
        if (what == QLatin1String("FILTER:FREQUENCY"))
            return head + e.freqFilter;
        return QString();
    }
    if (q == QLatin1String(":MEASURE?"))
        return QStringLiteral(":MEASURE:AVERAGING:STATE %1;TYPE %2;COUNT %3;:MEASURE:MHOLD %4;:MEASURE:PHASE %5")
            .arg(onOff(averaging), averagingType)
            .arg(averagingCount)
            .arg(onOff(maxHold))
            .arg(phase);
    if (q == QLatin1String(":HARMONICS?"))
        return QStringLiteral(":HARMONICS:PLLSOURCE %1;THD %2;DISPLAY:ORDER %3").arg(pllSource, thd).arg(harmonicOrder);
    if (q == QLatin1String(":RATE?"))
        return QStringLiteral(":RATE ") + rate;
    if (q == QLatin1String(":INTEGRATE?"))
        return QStringLiteral(":INTEGRATE:INDEPENDENT %1;:INTEGRATE:STATE %2;:INTEGRATE:TIMER %3")
            .arg(onOff(independent), integrationStates, integrationTimer);
    // Fixed text: storeInterval feeds the general reply only.
    if (q == QLatin1String(":STORE?"))
        return QStringLiteral(":STORE:STATE OFF;:STORE:INTERVAL 0,0,1");
    if (q == QLatin1String(":HOLD?"))
        return QStringLiteral(":HOLD ") + onOff(hold);
    return QString();
}

QString FakeScpiSettings::generalAnswer(const QString& q) const
{
    if (q == QLatin1String(":INPUT?")) {
        const Element& e = elements[0];
        // One arg call replaces every occurrence of its marker, so the single e.vt fills %9 for
        // all three elements. The second literal starts again at %1 and has its own arg calls,
        // which bind before the plus.
        return QStringLiteral(":INPUT:CFACTOR %1;WIRING %2;MODE %3;VOLTAGE:RANGE %4;AUTO %5;"
                              ":INPUT:CURRENT:RANGE %6;AUTO %7;:INPUT:SCALING:STATE %8;"
                              ":INPUT:SCALING:VT:ELEMENT1 %9;ELEMENT2 %9;ELEMENT3 %9;")
                   .arg(crestFactor)
                   .arg(generalWiring, mode)
                   .arg(generalVoltRange)
                   .arg(generalVoltAuto ? 1 : 0)
                   .arg(generalCurrRange)
                   .arg(generalCurrAuto ? 1 : 0)
                   .arg(scaling ? 1 : 0)
                   .arg(e.vt)
               + QStringLiteral(":INPUT:SCALING:CT:ELEMENT1 %1;ELEMENT2 %1;ELEMENT3 %1;"
                                ":INPUT:SCALING:SFACTOR:ELEMENT1 %2;ELEMENT2 %2;ELEMENT3 %2;"
                                ":INPUT:SYNCHRONIZE %3;:INPUT:FILTER:FREQENCY %4")
                     .arg(e.ct, e.sf, syncSource)
                     .arg(frequencyFilter);
    }
    // The type is fixed text, so averagingType has no effect here; the same goes for thd in the
    // :HARMONICS? reply below.
    if (q == QLatin1String(":MEASURE?"))
        return QStringLiteral(":MEASURE:AVERAGING:STATE %1;TYPE EXPonent;COUNT %2;:MEASURE:MHOLD %3")
            .arg(averaging ? 1 : 0)
            .arg(averagingCount)
            .arg(maxHold ? 1 : 0);
    if (q == QLatin1String(":HARMONICS?"))
        return QStringLiteral(":HARMONICS:DISPLAY:STATE 1;ORDER 1,%1;PLLSOURCE %2;THD TOTal").arg(harmonicOrder).arg(pllSource);
    if (q == QLatin1String(":RATE?"))
        return QStringLiteral(":RATE ") + generalRate;
    if (q == QLatin1String(":INTEGRATE?"))
        return QStringLiteral(":INTEGRATE:MODE NORMAL;:INTEGRATE:TIMER ") + integrateTimer;
    if (q == QLatin1String(":STORE?"))
        return QStringLiteral(":STORE:STATE 0;INTERVAL ") + storeInterval;
    if (q == QLatin1String(":MATH?"))
        return QStringLiteral(":MATH ") + math;
    return QString();
}

void FakeScpiSettings::apply(const QString& model, const QString& command)
{
    const QString upper = command.trimmed().toUpper();
    if (model == QLatin1String("Z512H")) {
        applyZ512(upper, command.trimmed());
        return;
    }
    if (model == QLatin1String("T537C1") || model == QLatin1String("T573A1")) {
        applyChannels(upper, command.trimmed());
        return;
    }
    // Models not caught above end here. The range must be a bare whole number: "600" gives 600,
    // while toInt turns "600V" into 0. The wiring is the last word of the command.
    if (upper.startsWith(QLatin1String(":INPUT:VOLTAGE:RANGE")))
        generalVoltRange = valueOf(command).toInt();
    else if (upper.startsWith(QLatin1String(":INPUT:VOLTAGE:AUTO")))
        generalVoltAuto = valueOf(command).toInt() != 0;
    else if (upper.startsWith(QLatin1String(":INPUT:CFACTOR")))
        crestFactor = valueOf(command).toInt();
    else if (upper.startsWith(QLatin1String(":INPUT:WIRING")))
        generalWiring = command.trimmed().section(QLatin1Char(' '), -1);
}

void FakeScpiSettings::applyZ512(const QString& upper, const QString& command)
{
    const int n = elementOf(upper);
    // Without a named element (n is 0) all four are set; a number above 4 matches none, so the
    // command changes nothing.
    const auto each = [this, n](const std::function<void(Element&)>& set) {
        for (int e = 1; e <= 4; ++e) {
            if (n == 0 || n == e)
                set(elements[e - 1]);
        }
    };
    const QString value = valueOf(command);
    if (upper.startsWith(QLatin1String(":INPUT:WIRING"))) {
        wiring = value.split(QLatin1Char(','));
    } else if (upper.startsWith(QLatin1String(":INPUT:CFACTOR"))) {
        crestFactor = value.toInt();
    } else if (upper.startsWith(QLatin1String(":INPUT:VOLTAGE:RANGE"))) {
        // The command carries a bare number but the readback has the unit: "600" is kept as
        // "600V".
        each([&value](Element& e) { e.voltRange = value + QLatin1Char('V'); });
    } else if (upper.startsWith(QLatin1String(":INPUT:VOLTAGE:AUTO"))) {
        each([&value](Element& e) { e.voltAuto = value == QLatin1String("1") || value.toUpper() == QLatin1String("ON"); });
    } else if (upper.startsWith(QLatin1String(":INPUT:CURRENT:RANGE"))) {
        each([&value](Element& e) { e.currRange = value; });
    } else if (upper.startsWith(QLatin1String(":INPUT:CURRENT:AUTO"))
               || upper.startsWith(QLatin1String(":INPUT:CURRENT:EXTERNAL:AUTO"))) {
        // Direct and external sensor inputs share this one flag, so either command shows in the
        // CURRENT:AUTO reply.
        each([&value](Element& e) { e.currAuto = value.toUpper() == QLatin1String("ON"); });
    }
}

// The range, crest factor and wiring lines of the T537 and T573 forms ("...:ELEMENT2 1500V",
// "...:ALL 1A"); the configuration lines of the range dialog.
void FakeScpiSettings::applyChannels(const QString& upper, const QString& command)
{
    const int n = elementOf(upper);
    const QString value = valueOf(command);
    const auto each = [this, n](const std::function<void(Channel&)>& set) {
        // Runs over all eight, not just channelCount of them, so an element that appears when a
        // test raises the count already holds the value.
        for (int k = 1; k <= 8; ++k) {
            if (n == 0 || n == k)
                set(channels[k - 1]);
        }
    };
    if (upper.startsWith(QLatin1String(":INPUT:WIRING"))) {
        channelWiring = value.split(QLatin1Char(','));
    } else if (upper.startsWith(QLatin1String(":INPUT:CFACTOR"))) {
        channelCrestFactor = value.toInt();
    } else if (upper.startsWith(QLatin1String(":INPUT:VOLTAGE:RANGE:"))) {
        // The readback has no unit: "1500V" is kept as "1500". remove() edits in place, hence the
        // copy of the const value.
        each([&value](Channel& c) { c.voltRange = QString(value).remove(QLatin1Char('V')); });
    } else if (upper.startsWith(QLatin1String(":INPUT:CURRENT:RANGE:"))) {
        const bool milli = value.endsWith(QLatin1String("mA"));
        const double amperes = QString(value).remove(QLatin1String("mA")).remove(QLatin1Char('A')).toDouble();
        each([&](Channel& c) { c.currRange = QString::number(milli ? amperes / 1000 : amperes); });
    } else if (upper.startsWith(QLatin1String(":INPUT:CURRENT:CONFIG:")) || upper.startsWith(QLatin1String(":INPUT:VOLTAGE:CONFIG:"))) {
        // The analyser reports the ranges it took in its own number form: "50A" as "5.0E+01".
        const bool current = upper.startsWith(QLatin1String(":INPUT:CURRENT"));
        QStringList texts;
        for (QString range : value.split(QLatin1Char(','))) {
            const double scale = range.endsWith(QLatin1String("mA")) ? 0.001 : 1.0;
            range.remove(QLatin1String("mA")).remove(QLatin1Char('A')).remove(QLatin1Char('V'));
            // Two significant digits are kept: "500mA" gives 500 x 0.001 = 0.5, written "5.0E-01",
            // and "1500V" gives "1.5E+03".
            texts << QString::asprintf("%.1E", range.toDouble() * scale);
        }
        // Unlike a range, a list is taken for one named element only; with ALL, n is 0 and nothing
        // changes.
        if (n >= 1 && n <= 8)
            (current ? channels[n - 1].currentConfig : channels[n - 1].voltageConfig) = texts.join(QLatin1Char(','));
    }
}
