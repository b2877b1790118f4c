#pragma once

#include <QStyledItemDelegate>

// An item delegate that picks the editor by the type of the value edited: a number spin box, a
// date editor, a date-time editor or a line edit.
class ExcelItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ExcelItemDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
