/*
 * Fills the test tab and passes what the user does there to the main window. Each list item keeps
 * its test id under Qt::UserRole, and clicks, menu actions and lookups read it from there. The
 * context menu is shared by all items, so contextItem links the right-click that opened it to the
 * action chosen later.
 */
#include "app/PanelTest.h"

#include "app/MainWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

PanelTest::PanelTest(QWidget* parent)
    : QWidget(parent)
    , menu(new QMenu)
{
    auto* layout = new QVBoxLayout(this);
    newTest = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("New Test"), this);
    testList = new QListWidget(this);
    // Without this policy the list would not emit customContextMenuRequested, and the menu would
    // never open.
    testList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(newTest);
    layout->addWidget(testList);

    connect(menu->addAction(tr("Display")), &QAction::triggered, this, &PanelTest::onDisplay);
    connect(menu->addAction(tr("Hide")), &QAction::triggered, this, &PanelTest::onHide);
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this, &PanelTest::onDelete);

    connect(newTest, &QPushButton::clicked, this, [] {
        if (theMainWindow)
            theMainWindow->newTest();
    });
    connect(testList, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        if (theMainWindow)
            theMainWindow->showTestPage(item->data(Qt::UserRole).toString(), item->text());
    });
    connect(testList, &QWidget::customContextMenuRequested, this, &PanelTest::onContextMenuRequested);
}

PanelTest::~PanelTest()
{
    // The menu was created without a parent, so no widget deletes it.
    delete menu;
}

QString PanelTest::displayName(const QString& name, const char* context)
{
    // The split drops the bracket: "VRT-LVRT(2)" gives "VRT-LVRT" and "2)", so the bracket is put
    // back between them. A name without one is translated whole.
    const QStringList parts = name.split(QLatin1Char('('), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() == 1)
        return QCoreApplication::translate(context, name.toUtf8().constData());
    return QCoreApplication::translate(context, parts.at(0).toUtf8().constData()) + QLatin1Char('(') + parts.at(1);
}

void PanelTest::addItem(const QString& id, int testType, const QString& name)
{
    Q_UNUSED(testType);
    auto* item = new QListWidgetItem(displayName(name, "PanelTest"));
    item->setData(Qt::UserRole, id);
    testList->addItem(item);
}

QListWidgetItem* PanelTest::findItem(const QString& id) const
{
    for (int i = 0; i < testList->count(); ++i) {
        if (testList->item(i)->data(Qt::UserRole).toString() == id)
            return testList->item(i);
    }
    return nullptr;
}

void PanelTest::setTestToolTip(const QString& id, const QString& ip)
{
    // An id that is not in the list is ignored.
    if (QListWidgetItem* item = findItem(id))
        item->setToolTip(ip);
}

void PanelTest::clear()
{
    // Reset first, because clearing the list deletes the item this may point to.
    contextItem = nullptr;
    testList->clear();
}

void PanelTest::onContextMenuRequested(const QPoint& pos)
{
    QListWidgetItem* item = testList->itemAt(pos);
    // A right-click on empty space opens no menu and keeps the earlier contextItem.
    if (!item)
        return;
    contextItem = item;
    // popup() returns at once and wants global coordinates, whereas pos is local to the list.
    menu->popup(QCursor::pos());
}

void PanelTest::onDisplay()
{
    if (contextItem && theMainWindow)
        theMainWindow->showTestPage(contextItem->data(Qt::UserRole).toString(), contextItem->text());
}

void PanelTest::onHide()
{
    if (contextItem && theMainWindow)
        theMainWindow->closeTestPage(contextItem->data(Qt::UserRole).toString(), false);
}

void PanelTest::onDelete()
{
    if (!contextItem)
        return;
    QListWidgetItem* item = contextItem;
    // Forgotten before the item goes, so no later action can reach a deleted item.
    contextItem = nullptr;
    if (theMainWindow)
        theMainWindow->deleteTest(item->data(Qt::UserRole).toString());
    // Deleting a QListWidgetItem also takes it out of its list; its id had to be read before this.
    delete item;
}
