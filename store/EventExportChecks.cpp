/*
 * Refuses an export that has nothing to hold, and writes the channel name and unit tables through
 * a storage call that the caller supplies. Each table is measured first, because that call takes
 * the width of its longest text.
 */
#include "store/EventExportChecks.h"

#include <QCoreApplication>

namespace EventExportChecks {

bool accept(const char* context, qsizetype channels, qsizetype events, int maxSamples, QString* error)
{
    if (channels <= 0)
        return fail(error, QCoreApplication::translate(context, "No channels, cannot export"));
    if (events <= 0)
        return fail(error, QCoreApplication::translate(context, "No events, cannot export"));
    if (maxSamples <= 0)
        return fail(error, QCoreApplication::translate(context, "All events have 0 samples; cannot export"));
    return true;
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QStringList unitsPerChannel(const QStringList& units, qsizetype channels)
{
    // mid() copes with a count beyond the end: 2 units for 4 channels gain two blanks, 5 units
    // lose the last.
    QStringList out = units.mid(0, channels);
    while (out.size() < channels)
        out.append(QString());
    return out;
}

int longestText(const QStringList& texts)
{
    int width = 0;
    for (const QString& t : texts)
        width = std::max(width, int(t.size()));
    return width;
}

bool writeChannelTexts(const QStringList& names, const QStringList& units, const TextTableWriter& write,
                       QString* failedDataset)
{
    if (!write("chNames", names, longestText(names))) {
        *failedDataset = QStringLiteral("chNames");
        return false;
    }
    // Units that are all blank count as none: the result is success without a chUnits dataset.
    if (units.isEmpty() || longestText(units) <= 0)
        return true;
    const QStringList padded = unitsPerChannel(units, names.size());
    if (!write("chUnits", padded, longestText(padded))) {
        *failedDataset = QStringLiteral("chUnits");
        return false;
    }
    return true;
}

} // namespace EventExportChecks
