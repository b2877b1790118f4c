// The configuration view's script parameters and the context menu of its tree.
#include "views/configuration/equipMsel.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "views/configuration/UserDefineData.h"
#include "views/paramtree/DialogPara.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {
// Item types double as the menu rule: types below 1 can receive script parameters, type 3 can be
// deleted, and the types between them get no menu.
constexpr int kCategoryType = 0;
constexpr int kScriptType = 3;

// A colour text read as a hexadecimal number: 0 when it is none or exceeds 32 bits.
quint32 colourNumber(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    return ok && value <= 0xffffffffull ? quint32(value) : 0;
}

// fromRgba() keeps the top byte as alpha, so the number reads as AARRGGBB: ffff0000 paints opaque
// red, while the 0 of an unreadable text paints fully transparent black.
void paint(QTreeWidgetItem* item, quint32 colour)
{
    item->setForeground(0, QBrush(QColor::fromRgba(colour)));
    item->setForeground(1, QBrush(QColor::fromRgba(colour)));
}
}

void equipMsel::on_tree_itemPressed(QTreeWidgetItem* item, int)
{
    if (m_pressedButton != Qt::RightButton || !item)
        return;
    // The menu actions carry no item, so the pressed one is kept here for the slot, which runs
    // inside menu.exec().
    pressedItem = item;
    QMenu menu(this);
    if (item->type() < 1)
        connect(menu.addAction(tr("Add script parameters")), &QAction::triggered, this, &equipMsel::addScriptParameter);
    else if (item->type() == kScriptType)
        connect(menu.addAction(tr("Delete parameter")), &QAction::triggered, this, &equipMsel::deleteScriptParameter);
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}

void equipMsel::addScriptParameter()
{
    DialogPara dialog(this);
    dialog.label_3->setText(tr("script:"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's list is read by position: 0 is the name, 1 the script, 2 the colour. value()
    // gives an empty string for a missing entry, which for the colour ends as 0.
    lastDialogResult = dialog.getPara();
    // A tree that a template left without its script category gets one again.
    if (!scriptCategory) {
        QTreeWidgetItem* root = treeWidget->topLevelItem(0);
        if (!root)
            return;
        scriptCategory = new QTreeWidgetItem(root, kCategoryType);
        scriptCategory->setText(0, tr("Script-parameters"));
        scriptCategory->setFont(0, QFont(QStringLiteral("Times"), 10, 300));
    }
    const quint32 colour = colourNumber(lastDialogResult.value(2));
    auto* item = new QTreeWidgetItem(kScriptType);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setText(0, lastDialogResult.value(0));
    item->setText(1, QStringLiteral("0.000"));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    paint(item, colour);
    // The arguments fill the lowest marker first, so colour 0xffff0000 gives "0,1,ffff0000".
    item->setWhatsThis(0, QStringLiteral("%0,%1,%2").arg(0).arg(1).arg(QString::number(colour, 16)));
    // This slot holds the number of decimals as text; buildTable() overwrites it with the record's
    // precision when the item is ticked.
    item->setWhatsThis(1, QStringLiteral("3"));
    item->setCheckState(0, Qt::Unchecked);
    // While ready is false, ItemChange() and ItemCheckChanged() return at once, so adding the
    // half-built item starts no table rebuild. The earlier value is put back rather than true, in
    // case a caller had already switched it off.
    const bool wasReady = ready;
    ready = false;
    scriptCategory->addChild(item);
    scriptCategory->setExpanded(true);
    UserDefineData record;
    record.name = item->text(0);
    record.script = lastDialogResult.value(1);
    UserDefineData::write(item, record);
    ready = wasReady;
    // The option groups are built from the records, so this has to follow the write for the new
    // parameter to get a group.
    initParaBrowser();
}

void equipMsel::deleteScriptParameter()
{
    // The pointer is cleared before anything else, so it cannot outlive the item deleted below.
    QTreeWidgetItem* item = pressedItem;
    pressedItem = nullptr;
    if (!item || item->type() != kScriptType)
        return;
    // Moving the current item away first means that any reaction to the change still meets a
    // living item; carryOptions() reads the previous one.
    if (treeWidget->currentItem() == item)
        treeWidget->setCurrentItem(nullptr);
    // Deleting a tree item also takes it out of its parent.
    delete item;
}

void equipMsel::editParameter()
{
    QTreeWidgetItem* item = pressedItem;
    if (!item)
        return;
    DialogPara dialog(this);
    // The script is not edited here: its label and field are hidden, an empty text fills its place
    // in the list, and entry 1 of the result is ignored.
    dialog.label_3->hide();
    dialog.lineEdit_2->hide();
    dialog.setPara({item->text(0), QString(), ParamTreeXml::colourText(item->foreground(1).color())});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList para = dialog.getPara();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setText(0, para.value(0));
    item->setText(1, QStringLiteral("0.000"));
    // The colour is stored as the text the dialog returned, while the painting below goes through
    // colourNumber() and falls back to 0 for an unreadable one.
    item->setWhatsThis(0, QStringLiteral("%0,%1,%2").arg(0).arg(0).arg(para.value(2)));
    paint(item, colourNumber(para.value(2)));
}
