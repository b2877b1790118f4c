/*
 * Maps ticked channel entries to zero-based graph indexes by parsing the one-based number in their
 * text.
 */
#include "ui/test/ridethrough/session/LvrtWatchedChannels.h"

#include <QStringList>

QList<int> LvrtWatchedChannels::fromChannels(const QList<Entry>& entries, int graphCount)
{
    QList<int> graphs;
    for (qsizetype i = 12; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        if (!entry.ticked)
            continue;
        const QStringList parts = entry.whatsThis.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (parts.size() <= 2)
            continue;
        bool ok = false;
        const int n = parts[2].toInt(&ok, 10);
        // A number of 15 gives index 14 and needs a graphCount of at least 15.
        if (ok && n % 2 == 1 && n >= 13 && n <= 23 && n - 1 < graphCount)
            graphs.append(n - 1);
    }
    if (graphs.isEmpty())
        graphs.append(12);
    return graphs;
}
