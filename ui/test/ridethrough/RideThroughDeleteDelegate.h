#pragma once

#include <QStyledItemDelegate>

class RideThroughEventTree;

// Draws the delete cross of an event row: grey, or red on a tinted disc while the pointer is over
// the cell. The cell shows no text.
class RideThroughDeleteDelegate : public QStyledItemDelegate
{
public:
    explicit RideThroughDeleteDelegate(RideThroughEventTree* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    RideThroughEventTree* tree = nullptr;
};
