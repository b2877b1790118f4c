#pragma once

#include <QList>
#include <QString>

class CustomBars;
class UiInputHarm;

// What the harmonic viewer tests share: a source item of the viewer's tree dropped over its plot
// as the tree's drag hands it over, and the bars a graph shows.
namespace HarmonicDrop {
// False when the tree has no source item with that text. The drop lands at panel height y, or
// over the middle of the plot when y is negative.
bool dropSource(UiInputHarm* viewer, const QString& text, int y = -1);
// The graph's points as key, value, key, value ...
QList<double> bars(const CustomBars* graph);
}
