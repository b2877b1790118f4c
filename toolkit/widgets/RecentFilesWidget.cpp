/*
 * Builds a one-column tree whose first row is plain text and whose other rows each carry a small
 * widget with a name above a path. The constructor fills in the samples through addFileItem, which
 * also serves callers later. The path is only displayed; the item itself stores neither string.
 */
#include "toolkit/widgets/RecentFilesWidget.h"

#include "toolkit/widgets/LabelH1.h"
#include "toolkit/widgets/LabelH2.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

RecentFilesWidget::RecentFilesWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QCoreApplication::translate("RecentFilesWidget", "Recent Files"));
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(1);
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget::item { border-bottom: 1px solid #ccc; }"));
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_tree);

    m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QCoreApplication::translate("RecentFilesWidget", "Recent Files")}));
    addFileItem(QStringLiteral("Document1"), QStringLiteral("C:/Documents/Document1.txt"));
    addFileItem(QStringLiteral("Document2"), QStringLiteral("C:/Documents/Document2.txt"));
    addFileItem(QStringLiteral("Document3"), QStringLiteral("C:/Documents/Document3.txt"));
}

void RecentFilesWidget::addFileItem(const QString& name, const QString& path)
{
    auto* item = new QTreeWidgetItem;
    // The item has no text to take a height from, so the hint reserves 60 px for the two labels.
    item->setData(0, Qt::SizeHintRole, QSize(200, 60));
    m_tree->addTopLevelItem(item);

    auto* cell = new QWidget;
    auto* cellLayout = new QVBoxLayout(cell);
    cellLayout->setSpacing(5);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = new LabelH1(name, cell);
    nameLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #0078d4;"));
    auto* pathLabel = new LabelH2(path, cell);
    pathLabel->setStyleSheet(QStringLiteral("font-size: 10pt; color: #6e6e6e;"));
    cellLayout->addWidget(nameLabel);
    cellLayout->addWidget(pathLabel);
    // The item must already be in the tree, since the widget is attached through the item's model
    // index. The tree takes ownership of the cell, which was created without a parent.
    m_tree->setItemWidget(item, 0, cell);
}
