/*
 * Exports a time band of several graphs as CSV. The first graph's samples set the rows, and the
 * other graphs are looked up at each row's key. The text goes through a ReplacingFile that is
 * committed only after everything is written. On failure the reason is stored through the error
 * pointer, which therefore must not be null.
 */
#include "views/consolidation/ConsolidationCsv.h"

#include "platform/ReplacingFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <qcustomplot.h>

namespace {

// The sample that stands for a graph at key: the one with the largest key not above it, else
// the graph's first.
QString valueText(const QCPGraph* graph, double key)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty())
        return QString();
    // findEnd() without range expansion gives the first sample above key, so the one before it is
    // the last not above. With keys 1, 3 and 5, key 3 finds 5 and steps back to 3; key 0 finds the
    // first sample and uses it.
    QCPGraphDataContainer::const_iterator after = data->findEnd(key, false);
    const QCPGraphDataContainer::const_iterator at = after == data->constBegin() ? after : after - 1;
    return QString::number(at->value, 'g', 6);
}

}

namespace ConsolidationCsv {

bool write(const QString& path, const QList<QCPGraph*>& graphs, double left, double right, QString* error)
{
    ReplacingFile file(path);
    QString reason;
    if (!file.open(&reason, QIODevice::Text)) {
        *error = QCoreApplication::translate("ConsolidationCsv", "%1 could not be opened: %2").arg(path, reason);
        return false;
    }
    QTextStream out(file.device());
    out.setEncoding(QStringConverter::System);
    out << QCoreApplication::translate("ConsolidationCsv", "Time");
    for (const QCPGraph* graph : graphs)
        out << ',' << graph->name();
    out << '\n';
    // Without a first graph, or with an empty one, the file holds just the header line.
    if (!graphs.isEmpty() && !graphs.first()->data()->isEmpty()) {
        const QSharedPointer<QCPGraphDataContainer> base = graphs.first()->data();
        // Both ends widen by one sample. With keys 1 to 5 and a band from 2.5 to 3.5, from moves
        // from 3 back to 2 and to moves from 4 to 5, giving rows 2, 3 and 4. The checks keep the
        // iterators inside the container.
        QCPGraphDataContainer::const_iterator from = base->findBegin(left, false);
        if (from != base->constBegin())
            --from;
        QCPGraphDataContainer::const_iterator to = base->findEnd(right, false);
        if (to != base->constEnd())
            ++to;
        for (auto sample = from; sample != to; ++sample) {
            // Keys are seconds, so 1.5 becomes 1500 ms; anything finer than a millisecond is cut
            // off.
            out << QDateTime::fromMSecsSinceEpoch(qint64(sample->key * 1000)).toString(QStringLiteral("hh:mm:ss.zzz"));
            for (const QCPGraph* graph : graphs)
                out << ',' << (graph == graphs.first() ? QString::number(sample->value, 'g', 6) : valueText(graph, sample->key));
            out << '\n';
        }
    }
    // The stream buffers its text, so it must be flushed to the device before the commit.
    out.flush();
    if (!file.commit(&reason)) {
        *error = QCoreApplication::translate("ConsolidationCsv", "%1 could not be written: %2").arg(path, reason);
        return false;
    }
    return true;
}

}
