/*
 * Creates an editor by the property's type, fills it and only then connects it, so that filling it
 * writes nothing back. Two maps with the same keys remember the property and manager of each open
 * editor until it is destroyed. A change in the manager comes back through refresh, which also
 * reaches the editor that caused it and therefore sets values with signals blocked.
 */
#include "libs/propertybrowser/QtVariantEditorFactory.h"

#include "libs/propertybrowser/QtColorEditWidget.h"
#include "libs/propertybrowser/QtProperty.h"
#include "libs/propertybrowser/QtVariantPropertyManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

QtVariantEditorFactory::QtVariantEditorFactory(QObject* parent)
    : QObject(parent)
{
}

QtVariantEditorFactory::~QtVariantEditorFactory()
{
    // Editors still open belong to their views; they must not call back into this factory.
    const QList<QObject*> editors = m_propertyOf.keys();
    for (QObject* editor : editors)
        disconnect(editor, nullptr, this, nullptr);
}

// Connects a manager once, however many editors are made for it; otherwise one change would run
// refresh several times.
void QtVariantEditorFactory::watch(QtVariantPropertyManager* manager)
{
    if (m_watched.contains(manager))
        return;
    m_watched.append(manager);
    connect(manager, &QtVariantPropertyManager::propertyChanged, this, &QtVariantEditorFactory::refresh);
    connect(manager, &QObject::destroyed, this, [this, manager] { m_watched.removeAll(manager); });
}

// The caller's parent owns the editor. For a group no widget is made and nothing is recorded.
QWidget* QtVariantEditorFactory::createEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent)
{
    if (!manager || !property)
        return nullptr;
    const int type = manager->propertyType(property);
    const QVariant value = manager->value(property);
    QWidget* editor = nullptr;
    if (type == QMetaType::QString) {
        auto* edit = new QLineEdit(parent);
        edit->setText(value.toString());
        // textEdited reports typing only, not setText, so each keystroke is stored but a refresh
        // is not. The manager is the context object, so the connection ends with it.
        connect(edit, &QLineEdit::textEdited, manager, [manager, property](const QString& text) {
            manager->setValue(property, text);
        });
        editor = edit;
    } else if (type == QMetaType::Int) {
        auto* spin = new QSpinBox(parent);
        // Typing 125 sends one value when the entry is finished, not 1, 12 and 125.
        spin->setKeyboardTracking(false);
        // The range must come before the value: a new spin box ends at 99 and would cut 500 down
        // to 99.
        spin->setRange(manager->attributeValue(property, QStringLiteral("minimum")).toInt(),
                       manager->attributeValue(property, QStringLiteral("maximum")).toInt());
        spin->setValue(value.toInt());
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), manager,
                [manager, property](int v) { manager->setValue(property, v); });
        editor = spin;
    } else if (type == QtVariantPropertyManager::enumTypeId()) {
        auto* combo = new QComboBox(parent);
        combo->addItems(manager->attributeValue(property, QStringLiteral("enumNames")).toStringList());
        combo->setCurrentIndex(value.toInt());
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), manager, [manager, property](int v) {
            // A combo box reports -1 when it has no selection. With names present the manager
            // would turn that into 0 and choose the first name, so it is not passed on.
            if (v >= 0)
                manager->setValue(property, v);
        });
        editor = combo;
    } else if (type == QMetaType::QColor) {
        auto* colour = new QtColorEditWidget(parent);
        colour->setValue(value.value<QColor>());
        connect(colour, &QtColorEditWidget::valueChanged, manager,
                [manager, property](const QColor& c) { manager->setValue(property, c); });
        editor = colour;
    }
    if (!editor)
        return nullptr;
    watch(manager);
    m_propertyOf.insert(editor, property);
    m_managerOf.insert(editor, manager);
    connect(editor, &QObject::destroyed, this, &QtVariantEditorFactory::forget);
    return editor;
}

// Runs while the editor is being destroyed, so the pointer serves only as a key. Both maps must
// lose it together, as refresh looks up the manager for every key it finds.
void QtVariantEditorFactory::forget(QObject* editor)
{
    m_propertyOf.remove(editor);
    m_managerOf.remove(editor);
}

// A value set by code while its editor is open shows in the editor.
void QtVariantEditorFactory::refresh(QtProperty* property)
{
    for (auto it = m_propertyOf.cbegin(); it != m_propertyOf.cend(); ++it) {
        if (it.value() != property)
            continue;
        QtVariantPropertyManager* manager = m_managerOf.value(it.key());
        const QVariant value = manager->value(property);
        QObject* editor = it.key();
        // Without the block, setting a spin box, combo box or colour would emit a change and write
        // the value back to the manager.
        const QSignalBlocker block(editor);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // setText moves the cursor to the end. Skipping equal text lets the user go on typing
            // in the middle of a line, since each keystroke returns here.
            if (edit->text() != value.toString())
                edit->setText(value.toString());
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            spin->setValue(value.toInt());
        } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QStringList names = manager->attributeValue(property, QStringLiteral("enumNames")).toStringList();
            if (combo->count() != names.size()) {
                combo->clear();
                combo->addItems(names);
            }
            // Must follow the refill, which leaves the first name selected.
            combo->setCurrentIndex(value.toInt());
        } else if (auto* colour = qobject_cast<QtColorEditWidget*>(editor)) {
            colour->setValue(value.value<QColor>());
        }
    }
}
