/*
 * Builds a row for a property and, depth first, for its sub-properties, and notes each row in
 * m_propertyOf, the map that links the tree widget to the properties. The manager's signals then
 * drive the display: a handler scans that map for the rows of the property and redraws, rebuilds
 * or deletes them. Rows are deleted through removeItem, so that the map holds no deleted item. A
 * row is editable only while a factory is registered for its manager, so addProperty and
 * setFactoryForManager may be called in either order.
 */
#include "libs/propertybrowser/QtTreePropertyBrowser.h"

#include "libs/propertybrowser/QtProperty.h"
#include "libs/propertybrowser/QtPropertyEditorDelegate.h"
#include "libs/propertybrowser/QtVariantEditorFactory.h"
#include "libs/propertybrowser/QtVariantPropertyManager.h"
#include "toolkit/widgets/LabelBoxHeaderView.h"

#include <QColor>
#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget* parent)
    : QWidget(parent)
    , m_tree(new QTreeWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    // Focus given to the browser goes on to the tree, so the keyboard works there at once.
    setFocusProxy(m_tree);
    m_tree->setColumnCount(2);
    // Sized to its contents, a column keeps its header's label whole under a style sheet.
    LabelBoxHeaderView::install(m_tree);
    m_tree->setHeaderLabels({tr("Property"), tr("Value")});
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The delegate gets the browser as well as the tree; as a friend class it can reach propertyOf
    // and createEditor.
    m_tree->setItemDelegate(new QtPropertyEditorDelegate(this, m_tree));
    // A click anywhere on a row edits its value.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        // The edit triggers act on the cell that was clicked, so a click on the name has to open
        // column 1 explicitly. A click in column 1 is left to the triggers.
        if (column == 0 && (item->flags() & Qt::ItemIsEditable))
            m_tree->editItem(item, 1);
    });
    setResizeMode(Stretch);
}

QtTreePropertyBrowser::~QtTreePropertyBrowser() = default;

// Registers or replaces the factory of a manager. A null factory is accepted and makes the
// manager's rows read-only.
void QtTreePropertyBrowser::setFactoryForManager(QtVariantPropertyManager* manager, QtVariantEditorFactory* factory)
{
    if (!manager)
        return;
    // An entry in m_factories also means that the manager's signals are connected. A second call
    // for the same manager must not connect them again, or each change would be handled twice.
    if (!m_factories.contains(manager)) {
        connect(manager, &QtVariantPropertyManager::propertyChanged, this, &QtTreePropertyBrowser::onPropertyChanged);
        connect(manager, &QtVariantPropertyManager::propertyStructureChanged, this,
                &QtTreePropertyBrowser::onStructureChanged);
        connect(manager, &QtVariantPropertyManager::propertyDestroyed, this,
                &QtTreePropertyBrowser::onPropertyDestroyed);
        // Dropping the entry lets a later manager at the same address be connected like a new one.
        connect(manager, &QObject::destroyed, this, [this, manager] { m_factories.remove(manager); });
    }
    m_factories.insert(manager, factory);
    if (factory)
        connect(factory, &QObject::destroyed, this, [this, manager, factory] {
            // Only the factory still in use is cleared; one replaced earlier may die without
            // effect. The entry stays with a null factory instead of being removed, because the
            // manager's signals remain connected.
            if (m_factories.value(manager) == factory)
                m_factories.insert(manager, nullptr);
        });
    // Rows already shown become editable.
    for (auto it = m_propertyOf.cbegin(); it != m_propertyOf.cend(); ++it)
        if (it.value()->propertyManager() == manager)
            showValue(const_cast<QTreeWidgetItem*>(it.key()), it.value());
}

// Gives null when no factory is registered. A property without manager ends there too, since a
// null manager is never entered in m_factories.
QWidget* QtTreePropertyBrowser::createEditor(QtProperty* property, QWidget* parent)
{
    QtVariantPropertyManager* manager = property->propertyManager();
    QtVariantEditorFactory* factory = m_factories.value(manager);
    return factory ? factory->createEditor(manager, property, parent) : nullptr;
}

void QtTreePropertyBrowser::addProperty(QtProperty* property)
{
    // A property gets one top-level row at most, though it may also appear below another property.
    if (!property || m_topLevel.contains(property))
        return;
    m_topLevel.append(property);
    QTreeWidgetItem* item = addItem(property, nullptr);
    item->setExpanded(true);
}

QTreeWidgetItem* QtTreePropertyBrowser::addItem(QtProperty* property, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    m_propertyOf.insert(item, property);
    showValue(item, property);
    const QList<QtProperty*> children = property->subProperties();
    for (QtProperty* child : children)
        addItem(child, item);
    item->setExpanded(true);
    return item;
}

// Fills a row from the current state of its property and changes no map, so callers may run it
// while they iterate over m_propertyOf.
void QtTreePropertyBrowser::showValue(QTreeWidgetItem* item, QtProperty* property)
{
    QtVariantPropertyManager* manager = property->propertyManager();
    item->setText(0, property->propertyName());
    // A property without manager is shown like a group, with a bold name and no value.
    const bool group = !manager || manager->propertyType(property) == QtVariantPropertyManager::groupTypeId();
    item->setText(1, manager ? manager->valueText(property) : QString());
    if (manager && manager->propertyType(property) == QMetaType::QColor) {
        const QColor c = manager->value(property).value<QColor>();
        QPixmap swatch(12, 12);
        // An invalid QColor carries the RGB value of black, so it is replaced by transparent to
        // keep "no colour" apart from black.
        swatch.fill(c.isValid() ? c : QColor(Qt::transparent));
        item->setIcon(1, QIcon(swatch));
    }
    // The flags are built anew on each call, so a row also loses its editable flag when its
    // manager's factory has been set to null.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!group && m_factories.value(manager))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (group) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
    }
}

void QtTreePropertyBrowser::onPropertyChanged(QtProperty* property)
{
    // One property can have several rows, for instance at the top level and below a parent, so the
    // whole map is searched.
    for (auto it = m_propertyOf.cbegin(); it != m_propertyOf.cend(); ++it)
        if (it.value() == property)
            showValue(const_cast<QTreeWidgetItem*>(it.key()), property);
}

void QtTreePropertyBrowser::onStructureChanged(QtProperty* property)
{
    // The rows are collected first, because removing and adding children changes m_propertyOf and
    // would invalidate the iterator.
    QList<QTreeWidgetItem*> items;
    for (auto it = m_propertyOf.cbegin(); it != m_propertyOf.cend(); ++it)
        if (it.value() == property)
            items.append(const_cast<QTreeWidgetItem*>(it.key()));
    for (QTreeWidgetItem* item : items) {
        // The children are rebuilt from scratch while the row itself stays in place.
        while (item->childCount() > 0)
            removeItem(item->child(0));
        const QList<QtProperty*> children = property->subProperties();
        for (QtProperty* child : children)
            addItem(child, item);
    }
}

void QtTreePropertyBrowser::removeItem(QTreeWidgetItem* item)
{
    // Deleting an item also deletes its children inside Qt, which would leave their keys in
    // m_propertyOf. Taking them out one by one first keeps the map exact.
    while (item->childCount() > 0)
        removeItem(item->child(0));
    m_propertyOf.remove(item);
    delete item;
}

// The property serves only as an address to compare here and is not dereferenced.
void QtTreePropertyBrowser::onPropertyDestroyed(QtProperty* property)
{
    m_topLevel.removeAll(property);
    QList<QTreeWidgetItem*> items;
    for (auto it = m_propertyOf.cbegin(); it != m_propertyOf.cend(); ++it)
        if (it.value() == property)
            items.append(const_cast<QTreeWidgetItem*>(it.key()));
    for (QTreeWidgetItem* item : items)
        if (m_propertyOf.contains(item))
            removeItem(item);
}

void QtTreePropertyBrowser::removeProperty(QtProperty* property)
{
    if (!m_topLevel.removeOne(property))
        return;
    // Runs backwards because a removal shifts the rows after it. Rows of the property below other
    // parents stay.
    for (int i = m_tree->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        if (m_propertyOf.value(item) == property)
            removeItem(item);
    }
}

void QtTreePropertyBrowser::clear()
{
    while (m_tree->topLevelItemCount() > 0)
        removeItem(m_tree->topLevelItem(0));
    // m_factories is kept, so properties added afterwards are editable without a new registration.
    m_topLevel.clear();
}

void QtTreePropertyBrowser::setIndentation(int indentation)
{
    m_tree->setIndentation(indentation);
}

int QtTreePropertyBrowser::indentation() const
{
    return m_tree->indentation();
}

void QtTreePropertyBrowser::setRootIsDecorated(bool show)
{
    m_tree->setRootIsDecorated(show);
}

void QtTreePropertyBrowser::setAlternatingRowColors(bool enable)
{
    m_tree->setAlternatingRowColors(enable);
}

void QtTreePropertyBrowser::setHeaderVisible(bool visible)
{
    m_tree->header()->setVisible(visible);
}

bool QtTreePropertyBrowser::isHeaderVisible() const
{
    // Uses isHidden because isVisible would be false for as long as the window itself is not
    // shown.
    return !m_tree->header()->isHidden();
}

void QtTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    m_resizeMode = mode;
    QHeaderView::ResizeMode section = QHeaderView::Stretch;
    switch (mode) {
    case Interactive:
        section = QHeaderView::Interactive;
        break;
    case Fixed:
        section = QHeaderView::Fixed;
        break;
    case ResizeToContents:
        section = QHeaderView::ResizeToContents;
        break;
    case Stretch:
        break;
    }
    m_tree->header()->setSectionResizeMode(section);
    // The last column, the value, fills the remaining width in every mode; the chosen mode thus
    // shows in the name column.
    m_tree->header()->setStretchLastSection(true);
}
