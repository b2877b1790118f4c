/*
 * Holds the name tables of the measured quantities, turns a quantity number into its display name
 * and reads the element count out of an identification reply. The order within the tables is part
 * of the numbering, since rmsName() finds a name by position: moving an entry renames existing
 * numbers.
 */
#include "ui/test/fast/session/Z512Channels.h"

#include <QDebug>

namespace Z512Channels {

const QStringList& rawNames()
{
    static const QStringList names = {"Time(ms)", "U1", "I1", "U2", "I2", "U3", "I3", "U4", "I4"};
    return names;
}

const QStringList& rmsNames()
{
    static const QStringList names = {"Urms", "Udc", "Uac", "Umean", "Urmn", "Cfu", "Fu",  "Irms", "Idc", "Iac",
                                      "Imean", "Irmn", "Cfi", "Fi",   "P",    "VA",  "Var", "PF",   "Angle+"};
    return names;
}

const QStringList& sumNames()
{
    static const QStringList names = {"Urms", "Umean", "Udc", "Urmn", "Uac", "Irms", "Imean", "Idc", "Irmn",
                                      "Iac",  "P",     "Var", "VA",   "PF",  "Angle", "Vab", "Vbc", "Vca+"};
    return names;
}

QString rmsName(int k)
{
    if (k < 0 || k >= kRmsCount)
        return QString();
    // Number 20 is entry 1 of the second element (20 % 19 = 1, 20 / 19 + 1 = 2), so it reads
    // "Udc2".
    if (k < kFirstSumA)
        return rmsNames().at(k % kElementQuantities) + QString::number(k / kElementQuantities + 1);
    // Numbers 76 to 93 index the sum table from 0 with "_a"; 94 starts it again with "_b", up to
    // 111 for "Vca+_b".
    if (k < kFirstSumB)
        return sumNames().at(k - kFirstSumA) + QStringLiteral("_a");
    return sumNames().at(k - kFirstSumB) + QStringLiteral("_b");
}

namespace {
int countOf(QString part, const QString& unit)
{
    part.remove(unit);
    bool ok = false;
    const int n = part.toInt(&ok);
    return ok ? n : 0;
}
}

Identity parseIdentity(const QStringList& replyFields)
{
    Identity id;
    const QString joined = replyFields.join(QLatin1Char(','));
    if (!joined.contains(QLatin1String("T5")) || replyFields.size() < 2)
        return id;
    const QStringList parts = replyFields.at(1).split(QLatin1Char('-'));
    if (parts.size() < 3)
        return id;
    // Second and third parts "25A" and "340A" leave "2" and "3", which makes five elements.
    const int count = countOf(parts.at(1), QStringLiteral("5A")) + countOf(parts.at(2), QStringLiteral("40A"));
    qDebug() << "CHcount:" << 2 * count;
    // Beyond this the frame length stops being sane and the reader's buffer bound with it.
    if (count < 0 || count > kMaxElements)
        return id;
    id.ok = true;
    id.elementCount = count == 0 ? 6 : count;
    return id;
}

} // namespace Z512Channels
