#pragma once

#include <QList>
#include <QString>

class QCPGraph;

// The consolidation view's CSV of a time band: the header "Time" and the graphs' names, then one
// row per sample of the first graph from the last sample before the band's left key to the first
// after its right key (or the first and last samples where there is none). A row holds the
// sample's local time of day "hh:mm:ss.zzz" (keys are seconds since the epoch) and each graph's
// value there: its last sample not after the row's key, or its first sample when all lie later
// (six significant digits; empty for a graph without samples). Written in the system's 8-bit
// encoding, lines ended by "\n".
namespace ConsolidationCsv {

bool write(const QString& path, const QList<QCPGraph*>& graphs, double left, double right, QString* error);

}
