#pragma once

#include <QJsonObject>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The Z512 page's channel tree: the eight waveform columns under "Raw value" / "Sample waveform"
// and the 112 RMS quantities under "RMS value" (four elements and the sums ΣA, ΣB), each channel
// item (type 2) with its curve colour and the what's-this text "<k> <colour> <k>" (k = 1 … 120 in
// tree order). Its texts, check states, colours and what's-this texts are kept in
// "./config/zeviR512.json" between runs of the program.
namespace Z512ChannelTree {

inline const QString kFile = QStringLiteral("./config/zeviR512.json");

// Fills an empty tree as the page builds it, with random colours.
void build(QTreeWidget* tree);
// A random curve colour of the page: hue 0–159, saturation 80–155, lightness 100–169.
QColor randomColour();

// One item and its children as the file keeps them, and back.
QJsonObject saveTreeItem(QTreeWidgetItem* item);
void restoreTreeItem(QTreeWidgetItem* item, const QJsonObject& object);

// Writes the tree (false when the file cannot be written).
bool save(QTreeWidget* tree, const QString& path = kFile);

enum class Restored { FromFile, NoFile, Damaged };
// Applies the file to the built tree. A missing file, or one that is not a JSON object with an
// array "rootItems" of objects, leaves the tree as built.
Restored restore(QTreeWidget* tree, const QString& path = kFile);

} // namespace Z512ChannelTree
