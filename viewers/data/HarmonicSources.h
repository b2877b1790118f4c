#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The sources of a harmonic table, read from its header: a column "name(order)" belongs to the
// source of that name, and a run of such columns with one name is one source. Each source keeps
// the column of every order its header names, so the bars read order n from the column the file
// says, whatever order the columns stand in.
class HarmonicSources
{
public:
    struct Source
    {
        QString name;
        int baseColumn = 0;         // the source's first column
        QMap<int, int> orderColumn; // harmonic order -> table column
    };

    // Scans header from firstColumn on; columns that carry no order stay out of every source.
    static HarmonicSources fromHeader(const QStringList& header, int firstColumn);
    // The first scanned column: 2 when column 1 is the hidden "Order" column, else 1.
    static int firstScannedColumn(const QStringList& header);

    QList<Source> sources;
    int maxOrder = 0;       // the highest order named in the header
    int maxOrderColumn = -1; // the column that names it

    // The bars of a source stand on the orders 2 .. N, one tick each: a header naming a higher
    // order than this is no harmonic table the viewer shows.
    static constexpr int kMaxOrder = 1000;
};
