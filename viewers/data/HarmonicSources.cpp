/*
 * Builds the sources in one pass over the header, left to right. Column order matters, because a
 * name is compared with the last source alone. The highest order over all sources is tracked in
 * the same pass.
 */
#include "viewers/data/HarmonicSources.h"

#include <QRegularExpression>

int HarmonicSources::firstScannedColumn(const QStringList& header)
{
    return header.size() >= 2 && header.at(1) == QLatin1String("Order") ? 2 : 1;
}

HarmonicSources HarmonicSources::fromHeader(const QStringList& header, int firstColumn)
{
    static const QRegularExpression brackets(QStringLiteral("[()]\\s*"));
    HarmonicSources result;
    for (int j = firstColumn; j < header.size(); ++j) {
        // "U1(5)" splits into "U1", "5" and an empty text, three parts; a text without brackets
        // stays one part and is skipped.
        const QStringList parts = header.at(j).split(brackets);
        if (parts.size() < 3)
            continue;
        const QString name = parts.at(0);
        const int order = parts.at(1).toInt();
        // A name continues the source recorded last only; one that comes back later starts anew.
        if (result.sources.isEmpty() || result.sources.last().name != name) {
            Source source;
            source.name = name;
            source.baseColumn = j;
            result.sources << source;
        }
        // A repeated order keeps its first column.
        if (!result.sources.last().orderColumn.contains(order))
            result.sources.last().orderColumn.insert(order, j);
        // Strictly greater, so when two columns name the highest order, the first one stays.
        if (order > result.maxOrder) {
            result.maxOrder = order;
            result.maxOrderColumn = j;
        }
    }
    return result;
}
