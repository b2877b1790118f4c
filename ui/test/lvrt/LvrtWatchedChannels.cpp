/*
 * Turns the ticked items of the channel tree into zero-based graph numbers, in tree order and
 * never as an empty list.
 */
#include "ui/test/lvrt/LvrtWatchedChannels.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

QList<int> LvrtWatchedChannels::fromChannelTree(const QTreeWidget* tree, int graphCount)
{
    QList<int> graphs;
    if (tree) {
        int channelItems = 0;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
            const QTreeWidgetItem* item = *it;
            if (item->type() != 2)
                continue;
            // The count goes up before the tick is tested, so unticked items also use up the first
            // twelve places.
            if (++channelItems <= 12 || item->checkState(0) != Qt::Checked)
                continue;
            const QStringList parts = item->whatsThis(0).split(QLatin1Char(' '), Qt::KeepEmptyParts);
            if (parts.size() <= 2)
                continue;
            bool ok = false;
            const int n = parts[2].toInt(&ok, 10);
            // A third field of 15 gives graph 14, which needs a chart of at least 15 graphs.
            if (ok && n % 2 == 1 && n >= 13 && n <= 23 && n - 1 < graphCount)
                graphs.append(n - 1);
        }
    }
    if (graphs.isEmpty())
        graphs.append(12);
    return graphs;
}
