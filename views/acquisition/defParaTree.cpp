/*
 * Shows a tree loaded from a master file and, for the current row, an editable list of that
 * parameter's values. The constructor's three steps depend on their order: prepareItems() hangs a
 * Derived object on each loaded parameter row, and buildProperties() reads it back to build a
 * property group and a manager, filed under the parameter's name. A change of row looks these up
 * by the object's name and copies its values into the browser; an edit returns through
 * valueChanged into the object.
 */
#include "views/acquisition/defParaTree.h"

#include "libs/propertybrowser/QtTreePropertyBrowser.h"
#include "libs/propertybrowser/QtVariantEditorFactory.h"
#include "libs/propertybrowser/QtVariantProperty.h"
#include "libs/propertybrowser/QtVariantPropertyManager.h"
#include "platform/Registry.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Derived.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMetaProperty>
#include <QScreen>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// Has to equal the type of the parameter rows that loadXml() creates, or both passes over the tree
// skip them and the browser stays empty.
constexpr int kParameterType = 2;
}

defParaTree::defParaTree(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , tree(new DragTreeWidget(this))
    , propertyBrowser(new QtTreePropertyBrowser(this))
    , listWidget(new QListWidget(this))
{
    propertyBrowser->setObjectName(QStringLiteral("propertyBrowser"));
    listWidget->setObjectName(QStringLiteral("listWidget"));
    tree->setFixedWidth(500);
    tree->setHeaderLabels({tr("Drag the selected parameter to main interface")});

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(tree, 1);
    horizontalLayout->addWidget(propertyBrowser, 1);
    verticalLayout->addLayout(horizontalLayout, 30);
    verticalLayout->addWidget(listWidget, 7);
    tree->setDragDropMode(QAbstractItemView::NoDragDrop);

    setFixedSize(800, 800);
    setWindowTitle(tr("Parameter list quick setup"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the fixed 800 by 800 window: on a screen of 1920 by 1080 it goes to (560, 140).
        move((area.width() - 800) / 2, (area.height() - 800) / 2);
    }

    loadMasterTable();
    prepareItems();
    buildProperties();
}

QString defParaTree::masterTablePath()
{
    // A stored "Lang" wins over the system's language. Without one, English and the C locale give
    // "en" and every other system language "cn". A stored value other than "cn" selects
    // SCPIalle.xml.
    QString lang = Registry::value(QStringLiteral("Lang"), QString()).toString();
    if (lang.isEmpty())
        lang = QLocale::system().language() == QLocale::English || QLocale::system().language() == QLocale::C
            ? QStringLiteral("en")
            : QStringLiteral("cn");
    return lang == QLatin1String("cn") ? QStringLiteral("./config/SCPIall.xml") : QStringLiteral("./config/SCPIalle.xml");
}

void defParaTree::loadMasterTable()
{
    ParamTreeXml().loadXml(tree, masterTablePath(), false);
}

void defParaTree::prepareItems()
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->type() != kParameterType)
            continue;
        auto* object = new Derived(this);
        object->setParameter(item->text(0));
        object->setSCPI(item->text(1));
        object->setPrecision(2);
        // Stored as QObject*, the type that buildProperties() and ItemChange() ask the variant
        // for. The window is the object's parent and deletes it.
        item->setData(0, Qt::UserRole, QVariant::fromValue<QObject*>(object));
        // Without this flag the user cannot toggle the box, so the half-ticked state set next
        // stays as it is.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::PartiallyChecked);
    }
    tree->setIndentation(20);
    tree->collapseAll();
    if (QTreeWidgetItem* top = tree->topLevelItem(0)) {
        top->setExpanded(true);
        if (top->child(0))
            top->child(0)->setExpanded(true);
    }
    listWidget->addItems({
        tr("Notice:"),
        tr("1.Add parameter: Drag the selected parameter to the corresponding position in the main interface "
           "parameter list."),
        tr("2.This is the SCPI master table, please make sure to select the parameters supported by the current "
           "instrument."),
        tr("3.The main interface list allows manual editing (right-click), and SCPI commands must strictly follow "
           "the protocol."),
        tr("4.Any changes to this table are invalid to ensure the correct parameters for the SCPI commands."),
    });
    propertyBrowser->setIndentation(20);
    propertyBrowser->setRootIsDecorated(true);
    propertyBrowser->setAlternatingRowColors(true);
    propertyBrowser->setHeaderVisible(true);
    propertyBrowser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    // Connected after the rows have their objects, so changes of the current row during loading do
    // not reach ItemChange().
    connect(tree, &QTreeWidget::currentItemChanged, this, &defParaTree::ItemChange);
}

void defParaTree::buildProperties()
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        QObject* object = item->type() == kParameterType ? item->data(0, Qt::UserRole).value<QObject*>() : nullptr;
        if (!object)
            continue;
        auto* factory = new QtVariantEditorFactory(this);
        auto* manager = new QtVariantPropertyManager(this);
        // Each manager serves a single object, so the lambda can capture it and needs no lookup to
        // know which parameter was edited.
        connect(manager, &QtVariantPropertyManager::valueChanged, this,
                [this, object](QtProperty* property, const QVariant& value) {
                    onPropertyValueChanged(object, property, value);
                });
        QtProperty* group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Parameter options"));
        const QMetaObject* meta = object->metaObject();
        // Index 0 is QObject's own objectName. Starting at 1 leaves parameter, SCPI and precision,
        // since Base declares no property.
        for (int i = 1; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            group->addSubProperty(manager->addProperty(property.typeId(), QString::fromLatin1(property.name())));
        }
        const QString name = object->property("parameter").toString();
        // Fixes the name at build time as the key of both maps. A later edit of "parameter"
        // changes that property but not objectName, so showObject() still finds the group and the
        // manager.
        object->setObjectName(name);
        m_groupsByName.insert(name, {group});
        m_managersByName.insert(name, manager);
        // The factory supplies the editors for this manager's values; without it the browser would
        // only display them.
        propertyBrowser->setFactoryForManager(manager, factory);
    }
}

void defParaTree::ItemChange(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    QObject* object = current ? current->data(0, Qt::UserRole).value<QObject*>() : nullptr;
    // Category and group rows carry no object, so the browser goes on showing the parameter chosen
    // before.
    if (object)
        showObject(object);
}

void defParaTree::showObject(QObject* object)
{
    // clear() takes the properties out of the browser without deleting them, which lets the same
    // groups be shown again later.
    propertyBrowser->clear();
    QtVariantPropertyManager* manager = m_managersByName.value(object->objectName());
    const QList<QtProperty*> groups = m_groupsByName.value(object->objectName());
    for (QtProperty* group : groups) {
        for (QtProperty* sub : group->subProperties()) {
            // The browser's property names are the object's own, so they serve to read it.
            // setValue() can fire valueChanged and write the same value back into the object;
            // Derived's setters drop it as unchanged.
            const QVariant value = object->property(sub->propertyName().toLatin1().constData());
            if (value.isValid() && manager)
                manager->setValue(sub, value);
        }
        propertyBrowser->addProperty(group);
    }
}

void defParaTree::onPropertyValueChanged(QObject* object, QtProperty* property, const QVariant& value)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (QString::fromLatin1(meta->property(i).name()) == property->propertyName()) {
            // Writing through the meta-object calls the declared setter: an edit of "precision"
            // from 2 to 3 runs setPrecision(3), which emits typeChanged(3).
            meta->property(i).write(object, value);
            return;
        }
    }
}
