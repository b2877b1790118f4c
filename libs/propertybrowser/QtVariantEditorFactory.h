#pragma once

#include <QHash>
#include <QObject>

class QtProperty;
class QtVariantPropertyManager;
class QWidget;

// Makes the editor widget of a variant property: a line edit for text, a spin box for an integer,
// a combo box for an enumeration and a swatch with a colour-dialog button for a colour. An editor
// writes every change straight into the manager, and follows the manager's own changes.
class QtVariantEditorFactory : public QObject
{
    Q_OBJECT
public:
    explicit QtVariantEditorFactory(QObject* parent = nullptr);
    ~QtVariantEditorFactory() override;

    // Null for a group or a property of another manager's type.
    QWidget* createEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent);

private:
    void watch(QtVariantPropertyManager* manager);
    void refresh(QtProperty* property);
    void forget(QObject* editor);

    QHash<QObject*, QtProperty*> m_propertyOf;
    QHash<QObject*, QtVariantPropertyManager*> m_managerOf;
    QList<QtVariantPropertyManager*> m_watched;
};
