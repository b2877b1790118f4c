/*
 * Keeps a model of the four elements' integration settings, fills it from the device's reply and
 * builds command strings from it. The flag integIndependent governs most of it: while it is off,
 * the elements share one selection and one timer command. The builders here never set that flag;
 * it changes through a reply, a reset or the owner of the object, so it must be right before
 * timerCommand, setState or alignElements is called.
 */
#include "settings/engine/Z512Integration.h"

#include "settings/engine/ReplyText.h"

// The arrays have no initialisers of their own, so the reset also gives them their first values.
Z512Integration::Z512Integration()
{
    resetIntegrationModel();
}

void Z512Integration::resetIntegrationModel()
{
    integIndependent = false;
    for (int e = 0; e < Elements; ++e) {
        integSelected[e] = true;
        integHours[e] = integMinutes[e] = integSeconds[e] = 0;
        integState[e] = QStringLiteral("RESET");
    }
}

// Items are separated by semicolons and may come in any mix; what an item does not mention keeps
// its value. The keyword tests run from the more specific to the more general, so an element's
// INDEPENDENT item is not taken for the overall mode.
void Z512Integration::applyIntegrationReply(const QString& reply)
{
    for (const QString& raw : reply.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        const QString u = item.toUpper();
        if (u.contains(QLatin1String("INDEPENDENT")) && u.contains(QLatin1String("ELEMENT"))) {
            // ":INTEGRATE:INDEPENDENT:ELEMENT2 ON" leaves "2 ON", so the number before the blank
            // is the element and the word after it the selection.
            const QString rest = item.mid(u.indexOf(QLatin1String("ELEMENT")) + 7).trimmed();
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            if (blank <= 0)
                continue;
            bool ok = false;
            const int n = rest.left(blank).toInt(&ok, 10);
            if (ok && n >= 1 && n <= Elements)
                integSelected[n - 1] = ReplyText::parseOnOff(rest.mid(blank + 1));
        } else if (u.contains(QLatin1String("INDEPENDENT"))) {
            if (item.contains(QLatin1Char(' ')))
                integIndependent = ReplyText::parseOnOff(ReplyText::lastWord(item));
        } else if (u.contains(QLatin1String("TIMER"))) {
            qsizetype at = u.indexOf(QLatin1String("TIMER")) + 5;
            const qsizetype digitsStart = at;
            while (at < item.size() && item.at(at).isDigit())
                ++at;
            // "TIMER2 1,30,0" gives n = 2 and sets element 2 alone to 1:30:00; "TIMER 1,30,0"
            // gives n = 0 and sets all four.
            const int n = at > digitsStart ? item.mid(digitsStart, at - digitsStart).toInt() : 0;
            // Empty parts are kept so that hours, minutes and seconds hold their places; an empty
            // or unreadable one counts as 0.
            const QStringList parts = item.mid(at).trimmed().split(QLatin1Char(','), Qt::KeepEmptyParts);
            if (parts.size() <= 2)
                continue;
            const int values[3] = {parts.at(0).trimmed().toInt(nullptr, 10), parts.at(1).trimmed().toInt(nullptr, 10),
                                   parts.at(2).trimmed().toInt(nullptr, 10)};
            for (int e = 0; e < Elements; ++e) {
                if (n >= 1 && n <= Elements && e != n - 1)
                    continue;
                integHours[e] = values[0];
                integMinutes[e] = values[1];
                integSeconds[e] = values[2];
            }
        } else if (u.contains(QLatin1String("STATE"))) {
            if (!item.contains(QLatin1Char(' ')))
                continue;
            const QStringList states = ReplyText::lastWord(item).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (states.isEmpty())
                continue;
            // Elements beyond the end of the list take the first state: "START,STOP" gives
            // elements 3 and 4 START, and a single state goes to all.
            for (int e = 0; e < Elements; ++e)
                integState[e] = states.value(e, states.first()).trimmed().toUpper();
        }
    }
    // Done after the loop, because the item that switches the mode may come later than the
    // elements' selections.
    if (!integIndependent) {
        for (bool& selected : integSelected)
            selected = true;
    }
}

// Selections and states are aligned, while the timers are left as they are.
void Z512Integration::alignElements()
{
    if (integIndependent)
        return;
    for (int e = 0; e < Elements; ++e) {
        integSelected[e] = true;
        if (e > 0)
            integState[e] = integState[0];
    }
}

// Hours are written without padding, minutes and seconds with two digits: 1, 5 and 0 read as
// 1:05:00.
QString Z512Integration::timerSummary(const QString& timerWord) const
{
    const auto one = [&](int e) {
        return QStringLiteral("E%1 %2 %3:%4:%5")
            .arg(e + 1)
            .arg(timerWord)
            .arg(integHours[e])
            .arg(integMinutes[e], 2, 10, QLatin1Char('0'))
            .arg(integSeconds[e], 2, 10, QLatin1Char('0'));
    };
    return one(0) + QStringLiteral("  ") + one(1) + QLatin1Char('\n') + one(2) + QStringLiteral("  ") + one(3);
}

// Compares against element 1 and looks at no more than four elements; a count of 1 or less is
// always equal.
bool Z512Integration::timersEqual(int elementCount) const
{
    for (int e = 1; e < qMin(elementCount, int(Elements)); ++e) {
        if (integHours[e] != integHours[0] || integMinutes[e] != integMinutes[0] || integSeconds[e] != integSeconds[0])
            return false;
    }
    return true;
}

QString Z512Integration::independentCommand(bool on)
{
    return QStringLiteral(":INTEGRATE:INDEPENDENT ") + (on ? QLatin1String("ON") : QLatin1String("OFF"));
}

QString Z512Integration::elementCommand(int element, bool on)
{
    if (element < 1 || element > Elements)
        return QString();
    integSelected[element - 1] = on;
    return QStringLiteral(":INTEGRATE:INDEPENDENT:ELEMENT%1 %2").arg(element).arg(on ? "ON" : "OFF");
}

// Switching on deselects all four elements and returns the four OFF commands for them. Switching
// off marks all as selected and returns an empty list, as nothing has to be sent per element.
QStringList Z512Integration::independentModeCommands(bool on)
{
    QStringList commands;
    for (int n = 1; n <= Elements; ++n) {
        if (on)
            commands << elementCommand(n, false);
        else
            integSelected[n - 1] = true;
    }
    return commands;
}

// Outside independent mode the given element's timer is sent without a number and then copied to
// the others: element 3 at 1:30:00 gives ":INTEGRATE:TIMER 1,30,0". Element 0 uses element 1's
// values.
QString Z512Integration::timerCommand(int element)
{
    const int e = qBound(1, element, int(Elements)) - 1;
    const bool own = integIndependent && element > 0;
    const QString command = own ? QStringLiteral(":INTEGRATE:TIMER%1 %2,%3,%4")
                                      .arg(element)
                                      .arg(integHours[e])
                                      .arg(integMinutes[e])
                                      .arg(integSeconds[e])
                                : QStringLiteral(":INTEGRATE:TIMER %1,%2,%3")
                                      .arg(integHours[e])
                                      .arg(integMinutes[e])
                                      .arg(integSeconds[e]);
    if (!own) {
        for (int k = 0; k < Elements; ++k) {
            integHours[k] = integHours[e];
            integMinutes[k] = integMinutes[e];
            integSeconds[k] = integSeconds[e];
        }
    }
    return command;
}

void Z512Integration::setState(const QString& state)
{
    for (int e = 0; e < Elements; ++e) {
        // In independent mode a deselected element keeps its state.
        if (!integIndependent || integSelected[e])
            integState[e] = state;
    }
}
