#pragma once

#include <QList>
#include <QString>

// The RMS voltage graphs a dip scan watches, taken from the page's channel entries (in list
// order): the ticked entries after the twelve raw waveforms whose graph number (third field of the
// entry's what's-this text) is an RMS voltage, 13, 15, ..., 23 one-based, present in the chart.
// Graph 12 (RMS U1) when nothing qualifies or there are no entries.
class LvrtWatchedChannels
{
public:
    struct Entry
    {
        QString whatsThis;
        bool ticked = false;
    };

    static QList<int> fromChannels(const QList<Entry>& entries, int graphCount);
};
