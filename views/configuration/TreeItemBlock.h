#pragma once

#include <QByteArray>
#include <QString>

class QTreeWidgetItem;

// The block QTreeWidgetItem::write writes for one item of a template (every role of every column,
// then the display values), measured and checked before the item reads it. QTreeWidgetItem::read
// believes the counts of a file and reserves what they say; here every count is held against the
// bytes that are left and against what a template's items hold (two columns, a few roles), and
// only the values the configuration view puts into its items are taken: texts, numbers, colours,
// solid brushes, fonts and the parameters' records. The values Qt reads as enums are held to their
// enum's range (check states, alignments, the colour's kind, the font's hints), and sizes and a
// placed cell to what the view can draw. Anything else refuses the template.
class TreeItemBlock
{
public:
    static constexpr int MaxColumns = 16;
    static constexpr int MaxRoles = 64;
    static constexpr int MaxFontFamilies = 64;
    // A font's point or pixel size, and an item's size hint in pixels.
    static constexpr int MaxFontSize = 200;
    static constexpr int MaxSizeHint = 4096;

    // The length of the item block that starts at offset `at` of the data, or -1 with the reason
    // in error.
    static qint64 measure(const QByteArray& data, qint64 at, QString* error);

    // Measures the block at `at` and reads it into the item; false with the reason in error (the
    // item is then left as it was). On success `at` moves past the block.
    static bool read(const QByteArray& data, qint64* at, QTreeWidgetItem* item, QString* error);
};
