#pragma once

#include <QCoreApplication>
#include <QStringList>

class QColor;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The channel list of the recording pages (ride-through, fault recorder): under a "parameter" root
// the groups "Base" (the twelve raw waveforms) and "RMS" (the rest), a check box per channel (as the
// page last left it, else the raw ones and those of element 1), its colour (the page's own, else a
// spread of hues), and its what's-this text "<number> <colour> <number>" that a drag onto the chart
// carries. A double click on a channel asks for a new colour.
class ChannelTree
{
    Q_DECLARE_TR_FUNCTIONS(ChannelTree)

public:
    // "ffrrggbb".
    static QString colourToken(const QColor& colour);
    // Hues 137.5 degrees apart, as the channels' colours before the user chose any.
    static QColor spreadColour(int index);
    // The channels of names, in order, the first twelve in "Base". strictVisibility: a kept
    // visibility that is not a bool hides the channel (else it shows it).
    static void fill(QTreeWidget* tree, const QString& section, const QStringList& names, bool strictVisibility);

    // The colour the user chooses for a channel item, shown in the list and kept in the page's
    // colours; invalid when the user cancels.
    static QColor chooseColour(QWidget* page, QTreeWidgetItem* item, const QString& section);
};
