/*
 * Opens editors for the value column by mapping a model index to its tree item, then to a
 * property, and asking the browser for a widget.
 */
#include "libs/propertybrowser/QtPropertyEditorDelegate.h"

#include "libs/propertybrowser/QtTreePropertyBrowser.h"

#include <QTreeWidget>

QtPropertyEditorDelegate::QtPropertyEditorDelegate(QtTreePropertyBrowser* browser, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_browser(browser)
{
}

QWidget* QtPropertyEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const
{
    // Returning null leaves the cell without an editor, so names in column 0 cannot be edited.
    if (index.column() != 1)
        return nullptr;
    // The delegate's parent must be the tree widget itself; the parameter of the same name is the
    // editor's parent.
    const auto* tree = qobject_cast<const QTreeWidget*>(this->parent());
    if (!tree)
        return nullptr;
    // The item is looked up through the row's first column.
    QtProperty* property = m_browser->propertyOf(tree->itemFromIndex(index.siblingAtColumn(0)));
    return property ? m_browser->createEditor(property, parent) : nullptr;
}

void QtPropertyEditorDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void QtPropertyEditorDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
}

QSize QtPropertyEditorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Room for the editors' frames.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(4, 6);
}
