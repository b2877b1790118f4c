#pragma once

#include <QStyledItemDelegate>

class LvrtEventTree;

// Draws the delete cross of an event row: grey, or red on a tinted disc while the pointer is over
// the cell. The cell shows no text.
class LvrtDeleteDelegate : public QStyledItemDelegate
{
public:
    explicit LvrtDeleteDelegate(LvrtEventTree* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    LvrtEventTree* tree = nullptr;
};
