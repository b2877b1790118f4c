/*
 * Makes the report's values reachable by name, over plain arrays indexed by channel or group, kind
 * or quantity, and mark. The first valueSlot() call fills a hash from name to array element, and
 * later calls look names up in it. The hash points into its own record, so copying takes the
 * arrays and drops the hash. Sequence names are also parsed into indexes to reach their validity
 * flags.
 */
#include "ui/test/ridethrough/LvrtRptValues.h"

#include <cstring>
#include <spdlog/spdlog.h>

LvrtRptValues::LvrtRptValues(const LvrtRptValues& other)
{
    *this = other;
}

LvrtRptValues& LvrtRptValues::operator=(const LvrtRptValues& other)
{
    // Self-assignment would otherwise drop a map that still points to the right elements.
    if (this == &other)
        return *this;
    std::memcpy(channel, other.channel, sizeof(channel));
    std::memcpy(hasMark, other.hasMark, sizeof(hasMark));
    std::memcpy(sequence, other.sequence, sizeof(sequence));
    std::memcpy(sequenceValid, other.sequenceValid, sizeof(sequenceValid));
    slotsByName.clear(); // the other record's map points into the other record
    return *this;
}

QString LvrtRptValues::kindName(int kind)
{
    // The order must match the Kind enum, whose values index this table.
    static const char* const names[KindCount] = {"Urms", "Irms", "P", "Iq"};
    return kind >= 0 && kind < KindCount ? QLatin1String(names[kind]) : QString();
}

QString LvrtRptValues::quantityName(int quantity)
{
    static const char* const names[QuantityCount] = {"U1", "U2", "U0", "I1", "I2", "I0", "U2U1"};
    return quantity >= 0 && quantity < QuantityCount ? QLatin1String(names[quantity]) : QString();
}

// Reads "U2U1_g2_t3" as quantity 6, group 1, mark 3: groups count from 1 in names and from 0 in
// the arrays. The outputs are written only on success.
bool LvrtRptValues::parseSequenceName(const QString& name, int* quantity, int* group, int* mark)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() != 3)
        return false;
    int q = -1;
    for (int i = 0; i < QuantityCount; ++i)
        if (parts[0] == quantityName(i))
            q = i;
    if (q < 0 || !parts[1].startsWith(QLatin1Char('g')) || !parts[2].startsWith(QLatin1Char('t')))
        return false;
    bool groupOk = false;
    bool markOk = false;
    const int g = parts[1].mid(1).toInt(&groupOk);
    const int m = parts[2].mid(1).toInt(&markOk);
    if (!groupOk || !markOk || g < 1 || g > 2 || m < 0 || m > 3)
        return false;
    *quantity = q;
    *group = g - 1;
    *mark = m;
    return true;
}

// Channel index 2 at mark 1 is entered as "Urms3_t1" and again as "U3_t1", both pointing to the
// same element.
void LvrtRptValues::buildNameMap()
{
    slotsByName.clear();
    for (int kind = 0; kind < KindCount; ++kind) {
        for (int ch = 0; ch < 6; ++ch) {
            for (int mark = 0; mark < 4; ++mark) {
                const QString name = QStringLiteral("%1%2_t%3").arg(kindName(kind)).arg(ch + 1).arg(mark);
                slotsByName.insert(name, &channel[ch][kind][mark]);
                spdlog::debug("[LVRTReport] {}", name.toStdString());
                // "U1_t0", "I1_t0": the channel's RMS voltage and current at the mark.
                if (kind == Urms || kind == Irms)
                    slotsByName.insert(QStringLiteral("%1%2_t%3").arg(kind == Urms ? QLatin1Char('U') : QLatin1Char('I')).arg(ch + 1).arg(mark),
                                       &channel[ch][kind][mark]);
            }
        }
    }
    for (int q = 0; q < QuantityCount; ++q)
        for (int g = 0; g < 2; ++g)
            for (int mark = 0; mark < 4; ++mark)
                slotsByName.insert(QStringLiteral("%1_g%2_t%3").arg(quantityName(q)).arg(g + 1).arg(mark),
                                   &sequence[g][q][mark]);
}

double* LvrtRptValues::valueSlot(const QString& name)
{
    if (slotsByName.isEmpty())
        buildNameMap();
    return slotsByName.value(name, nullptr);
}

// One flag covers all seven quantities of a group at a mark, so the parsed quantity is not used.
// Null means the name is no sequence name.
bool* LvrtRptValues::sequenceValidFlag(const QString& name)
{
    int q = 0, g = 0, m = 0;
    if (!parseSequenceName(name, &q, &g, &m))
        return nullptr;
    return &sequenceValid[g][m];
}
