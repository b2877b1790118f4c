#pragma once

#include <QList>

class QTreeWidget;

// The RMS voltage graphs a dip scan watches, taken from the page's channel list: the ticked
// channel items (type 2) after the twelve raw waveforms whose graph number (third field of the
// item's what's-this text) is an RMS voltage, 13, 15, ..., 23 one-based, present in the chart.
// Graph 12 (RMS U1) when nothing qualifies or there is no list.
class LvrtWatchedChannels
{
public:
    static QList<int> fromChannelTree(const QTreeWidget* tree, int graphCount);
};
