#pragma once

#include <QStyledItemDelegate>

// Live-table values of 1000 and more shown with K, M and G (3 decimals); the time and interval
// columns as they are.
class KMStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString displayText(const QString& text, int column);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
