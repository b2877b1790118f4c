#pragma once

#include <QStyledItemDelegate>

class QtTreePropertyBrowser;

// The item delegate of the property browser's value column: asks the browser for the editor of
// the row's property. Editors write their values into the manager themselves, so nothing is
// copied between editor and model here.
class QtPropertyEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    QtPropertyEditorDelegate(QtTreePropertyBrowser* browser, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QtTreePropertyBrowser* m_browser;
};
