/*
 * Turns event type numbers, channel masks and recorded series into the texts that lists and
 * exports display. The series names have one fixed order, and the units are derived from those
 * names, so both lists match index by index. The frame-loss mark is a text wrapper around the span
 * test, so the two cannot disagree.
 */
#include "ui/test/vodevu/session/PqEventNames.h"

#include <QCoreApplication>

#include <algorithm>

QString pqEventTypeName(int type)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("pqevent", "Voltage sag"),       QT_TRANSLATE_NOOP("pqevent", "Voltage swell"),
        QT_TRANSLATE_NOOP("pqevent", "Voltage interruption"), QT_TRANSLATE_NOOP("pqevent", "Overcurrent"),
        QT_TRANSLATE_NOOP("pqevent", "Voltage transient"),
    };
    // Types count from 1 and the table from 0, so type 1 reads names[0]; the check keeps the index
    // inside the five entries.
    if (type < 1 || type > 5)
        return QStringLiteral("-");
    return QCoreApplication::translate("pqevent", names[type - 1]);
}

QString channelMaskText(quint32 mask)
{
    QStringList parts;
    // Bit 6 is the first current: 6 - 5 gives I1. Mask 0x45 has bits 0, 2 and 6 set and yields
    // "U1,U3,I1"; bits above 11 are ignored.
    for (int bit = 0; bit < 12; ++bit)
        if (mask & (1u << bit))
            parts << (bit < 6 ? QStringLiteral("U%1").arg(bit + 1) : QStringLiteral("I%1").arg(bit - 5));
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(','));
}

const QStringList& recordedSeriesNames()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const QStringList all = [] {
        QStringList n;
        for (int k = 1; k <= 6; ++k)
            n << QStringLiteral("U%1").arg(k) << QStringLiteral("I%1").arg(k);
        for (int k = 1; k <= 6; ++k)
            n << QStringLiteral("Urms%1").arg(k) << QStringLiteral("Irms%1").arg(k);
        for (int k = 1; k <= 6; ++k)
            n << QStringLiteral("P%1").arg(k);
        for (int k = 1; k <= 6; ++k)
            n << QStringLiteral("Iq%1").arg(k);
        return n;
    }();
    return all;
}

void exportChannelNamesAndUnits(QStringList& names, QStringList& units)
{
    static const QStringList allUnits = [] {
        QStringList u;
        // The first letter decides: Urms follows U to kV, while I, Irms and Iq all fall through to
        // A.
        for (const QString& n : recordedSeriesNames())
            u << (n.startsWith(QLatin1Char('U')) ? QStringLiteral("kV")
                                                 : n.startsWith(QLatin1Char('P')) ? QStringLiteral("MW") : QStringLiteral("A"));
        return u;
    }();
    names = recordedSeriesNames();
    units = allUnits;
}

bool pqEventAtFrameLoss(const PqEvent& event, const QList<qint64>& lossSamples)
{
    // The count is read when the report reaches the session: the store may be a little behind
    // or ahead of the splice by then.
    constexpr qint64 Margin = 6400;
    // An event whose end lies before its start is treated as a single point: start 100000 and end
    // 0 match losses from 93600 to 106400, both included.
    for (qint64 at : lossSamples)
        if (at >= event.startSample - Margin && at <= std::max(event.endSample, event.startSample) + Margin)
            return true;
    return false;
}

QString pqFrameLossMark(const PqEvent& event, const QList<qint64>& lossSamples)
{
    return pqEventAtFrameLoss(event, lossSamples) ? QCoreApplication::translate("pqevent", " (frame loss)") : QString();
}
