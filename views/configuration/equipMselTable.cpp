// The configuration view's table and options: records, option groups, ticks, placement by drag
// and drop, and the rebuild of the table from the tree.
#include "views/configuration/equipMsel.h"

#include "instrument/UiEquipment.h"
#include "libs/propertybrowser/QtTreePropertyBrowser.h"
#include "libs/propertybrowser/QtVariantEditorFactory.h"
#include "libs/propertybrowser/QtVariantProperty.h"
#include "libs/propertybrowser/QtVariantPropertyManager.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/ViewCallControls.h"
#include "views/ViewPoller.h"
#include "views/configuration/UserDefineData.h"
#include "views/configuration/equipMselDrop.h"

#include <QAction>
#include <QFontMetrics>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>

namespace {
// The order of the values matters: tests of the form "type <= kGroupType" skip categories and
// groups, leaving the two kinds that carry a record.
constexpr int kGroupType = 1;
constexpr int kParameterType = 2;
constexpr int kScriptType = 3;
constexpr int kCellAlignment = 0x86; // right, horizontally and vertically centred

// The labels are only marked for translation here and translated where used. They also identify
// the options: showOptions() and carryOptions() find a property by comparing its name with the
// translated label, so creation and lookup must share these constants.
const char* const kNameOption = QT_TRANSLATE_NOOP("equipMsel", "Name:");
const char* const kPrecisionOption = QT_TRANSLATE_NOOP("equipMsel", "Precision:");
const char* const kScriptOption = QT_TRANSLATE_NOOP("equipMsel", "Script:");

// Each device owns two table columns, name and value, and its index is the first comma field of
// the item's hint: "2,0,ff00ff00" gives column 4. A missing or unreadable field counts as device
// 0.
int deviceColumn(const QTreeWidgetItem* item)
{
    return 2 * item->whatsThis(0).split(QLatin1Char(',')).value(0).toInt();
}
}

void equipMsel::initParaData()
{
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() <= kGroupType)
            continue;
        // The record starts from its defaults and only name and value are filled in, so an earlier
        // precision, script or drop cell is not carried over.
        UserDefineData record;
        record.value = item->text(1);
        record.name = item->text(0);
        UserDefineData::write(item, record);
    }
}

// One option group per parameter name, shown in the browser when its item becomes current. The
// managers and factories of an earlier build go with the groups they held.
void equipMsel::initParaBrowser()
{
    // The browser and both maps let go of the groups before the objects behind them are deleted;
    // the other order would leave them holding dangling pointers.
    propertyBrowser->clear();
    managersByName.clear();
    optionGroupsByName.clear();
    qDeleteAll(m_optionObjects);
    m_optionObjects.clear();
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        UserDefineData record;
        if ((*it)->type() <= kGroupType || !UserDefineData::read(*it, &record))
            continue;
        auto* factory = new QtVariantEditorFactory(this);
        auto* manager = new QtVariantPropertyManager(this);
        // Both objects have the view as parent, yet are also listed so that the next build can
        // delete them early instead of piling them up until the view closes.
        m_optionObjects << factory << manager;
        QtVariantProperty* group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Parameter options"));
        QtVariantProperty* name = manager->addProperty(QMetaType::QString, tr(kNameOption));
        name->setValue(record.name);
        QtVariantProperty* precision = manager->addProperty(QMetaType::Int, tr(kPrecisionOption));
        // The limits are set before the value because the manager fits a value into the range in
        // force when it is set.
        precision->setAttribute(QStringLiteral("minimum"), 0);
        precision->setAttribute(QStringLiteral("maximum"), UserDefineData::MaxPrecision);
        precision->setValue(record.decimals());
        QtVariantProperty* script = manager->addProperty(QMetaType::QString, tr(kScriptOption));
        script->setValue(record.script);
        group->addSubProperty(name);
        group->addSubProperty(precision);
        group->addSubProperty(script);
        // The name is the key, so of several items with the same name the last in tree order
        // supplies the entry.
        optionGroupsByName[record.name] = QList<QtProperty*> {group};
        managersByName[record.name] = manager;
        propertyBrowser->setFactoryForManager(manager, factory);
    }
}

void equipMsel::showOptions(const UserDefineData& record)
{
    // Clearing comes before the lookup, so a parameter without a group leaves the browser empty
    // rather than showing the previous one. The properties survive, as they belong to their
    // manager.
    propertyBrowser->clear();
    QtVariantPropertyManager* manager = managersByName.value(record.name);
    if (!manager)
        return;
    for (QtProperty* group : optionGroupsByName.value(record.name)) {
        for (QtProperty* option : group->subProperties()) {
            if (option->propertyName() == tr(kNameOption))
                manager->setValue(option, record.name);
            else if (option->propertyName() == tr(kPrecisionOption))
                manager->setValue(option, record.precision);
            else if (option->propertyName() == tr(kScriptOption))
                manager->setValue(option, record.script);
        }
        propertyBrowser->addProperty(group);
    }
}

// The browser's precision and script go into the item's record; an edited name does not.
void equipMsel::carryOptions(QTreeWidgetItem* item)
{
    UserDefineData record;
    if (!item || item->type() <= kGroupType || !UserDefineData::read(item, &record))
        return;
    QtVariantPropertyManager* manager = managersByName.value(item->text(0));
    if (!manager)
        return;
    for (QtProperty* group : optionGroupsByName.value(item->text(0))) {
        for (QtProperty* option : group->subProperties()) {
            // The precision is read back from its displayed text, the script from its stored
            // value. The other fields of the record, such as the drop cell, keep what read()
            // delivered.
            if (option->propertyName() == tr(kPrecisionOption))
                record.precision = manager->valueText(option).toInt();
            else if (option->propertyName() == tr(kScriptOption))
                record.script = manager->value(option).toString();
        }
    }
    // Writing the record alters the tree item, so the handlers are held off as in
    // addScriptParameter().
    const bool wasReady = ready;
    ready = false;
    UserDefineData::write(item, record);
    ready = wasReady;
}

// Runs when the current item moves. Parameters with different names have separate managers, so
// showing the new one first leaves the edits of the previous one intact for carryOptions().
// Nothing happens while ready is false.
void equipMsel::ItemChange(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (!ready)
        return;
    UserDefineData record;
    if (current && current->type() > kGroupType && UserDefineData::read(current, &record))
        showOptions(record);
    carryOptions(previous);
}

// The name cell in the parameter's colour and an empty value cell to its right.
void equipMsel::placeCells(QTreeWidgetItem* item, int row, int column)
{
    const QFont font(QStringLiteral("Times"), fontSize, 300);
    auto* name = new QTableWidgetItem(item->text(0));
    name->setTextAlignment(Qt::Alignment(kCellAlignment));
    name->setFont(font);
    name->setForeground(item->foreground(0));
    auto* value = new QTableWidgetItem;
    value->setTextAlignment(Qt::Alignment(kCellAlignment));
    value->setFont(font);
    // The table takes ownership of both cells and deletes whatever items stood there before.
    tableWidget->setItem(row, column, name);
    tableWidget->setItem(row, column + 1, value);
    fitCell(item->text(0), row, column);
}

void equipMsel::fitCell(const QString& name, int row, int column)
{
    if (!autoScale)
        return;
    // The five added spaces serve as padding around the name.
    const QRect bounds = QFontMetrics(QFont(QStringLiteral("Times"), fontSize))
                             .boundingRect(name + QStringLiteral("     "));
    // QRect's right() minus left() is one less than the width, hence the "<=" and "+ 1" below.
    // Bounds 81 wide give w = 80: a column of 80 or less becomes 81 and its value column int(81 *
    // 1.2) = 97. Sizes only grow here, so the longest name placed so far decides.
    const int w = bounds.right() - bounds.left();
    const int h = bounds.bottom() - bounds.top();
    if (tableWidget->columnWidth(column) <= w) {
        tableWidget->setColumnWidth(column, w + 1);
        tableWidget->setColumnWidth(column + 1, int((w + 1) * 1.2));
    }
    if (tableWidget->rowHeight(row) <= h)
        tableWidget->setRowHeight(row, h + 1);
}

// Walks the tree once and refills headers, the cells and the poller's routes. Ticked parameters
// stack from row 0 in their device's column pair; ticked script parameters add a header but get a
// cell only if they were dropped on one. Returns true when a route() call reported true. Old cells
// are not removed here, so callers clear the table first.
bool equipMsel::buildTable()
{
    headers = QStringList {tr("Time")};
    int column = 0;
    int row = 0;
    bool changed = false;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() == kParameterType) {
            const int device = deviceColumn(item);
            if (device != column) {
                // A new device column closes the previous device: its route is told whether it had
                // a ticked parameter. With two ticks on device 0 and none on device 1, the calls
                // are route(0, true) here and route(1, false) at the end. This relies on a
                // device's parameters standing together in the tree. The call stands left of "||"
                // so that it runs even when changed is already true.
                changed = m_poller->route(column / 2, row > 0) || changed;
                row = 0;
                column = device;
            }
            if (item->checkState(0) == Qt::Unchecked)
                continue;
            headers << item->text(0);
            if (!tableHidden)
                placeCells(item, row, column);
            // The row advances even with the table hidden, since "row > 0" is also what tells
            // route() that the device is in use.
            ++row;
        } else if (item->type() == kScriptType && item->checkState(0) != Qt::Unchecked) {
            headers << item->text(0);
        } else {
            continue;
        }
        UserDefineData record;
        if (!UserDefineData::read(item, &record))
            continue;
        if (item->type() == kScriptType)
            item->setWhatsThis(1, QString::number(record.precision));
        // A dropped parameter gets this cell in addition to its stacked one; x holds the row and y
        // the column.
        if (!hideDrag && record.isPlaced())
            placeCells(item, record.cell.x(), record.cell.y());
    }
    // The last device has no successor to close it, so its route is set here. An empty tree still
    // calls route(0, false).
    return m_poller->route(column / 2, row > 0) || changed;
}

void equipMsel::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (column > 0 || settingUp || !ready || !item)
        return;
    // Ticking the children and rebuilding change items, which would otherwise re-enter this method
    // for each child; the table is rebuilt once, after all of them.
    ready = false;
    if (item->type() == kGroupType) {
        // A partly ticked group counts as ticked, so its children all become ticked.
        const Qt::CheckState state = item->checkState(0) != Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, state);
    }
    // clearContents() drops the cells but keeps the table's dimensions and headers.
    tableWidget->clearContents();
    // buildTable() stands first so that the rebuild happens with or without a connection. Only a
    // live connection is then given up, because its routes no longer match the ticks.
    if (buildTable() && connected) {
        m_controls->warn(tr("Connectivity has been enhanced, please reconnect!"));
        connected = false;
        m_controls->showDisconnected();
    }
    ready = true;
}

// A parameter dropped on the table: its record keeps the drop cell, and it is ticked.
void equipMsel::addPara(QString text)
{
    // Only fields 3 and 4 are used, as row and column: a text ending in ",2,4" after three leading
    // fields puts the name at row 2, column 4 and the value in column 5. A missing field reads as
    // 0. The parameter itself is the tree's current item, not taken from the text.
    const QStringList fields = text.split(QLatin1Char(','));
    QTreeWidgetItem* item = treeWidget->currentItem();
    UserDefineData record;
    if (item && UserDefineData::read(item, &record)) {
        ready = false;
        record.cell = QPoint(fields.value(3).toInt(), fields.value(4).toInt());
        UserDefineData::write(item, record);
    }
    // The tick follows the record, so that the rebuild finds the drop cell of the item it now
    // includes.
    if (item)
        item->setCheckState(0, Qt::Checked);
    rebuild();
}
