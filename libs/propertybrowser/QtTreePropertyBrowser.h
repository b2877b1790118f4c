#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class QtProperty;
class QtVariantEditorFactory;
class QtVariantPropertyManager;

// Shows properties as a two-column tree ("Property", "Value"): one row per property with its
// sub-properties below it. A value is edited in place, in the editor widget that the factory
// registered for the property's manager makes; group properties are headings without value.
class QtTreePropertyBrowser : public QWidget
{
    Q_OBJECT
public:
    enum ResizeMode { Interactive, Stretch, Fixed, ResizeToContents };
    Q_ENUM(ResizeMode)

    explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
    ~QtTreePropertyBrowser() override;

    // Adds the property with its sub-properties as a top-level row.
    void addProperty(QtProperty* property);
    void removeProperty(QtProperty* property);
    // Removes every row; the properties themselves stay with their managers.
    void clear();
    QList<QtProperty*> properties() const { return m_topLevel; }

    void setFactoryForManager(QtVariantPropertyManager* manager, QtVariantEditorFactory* factory);

    void setIndentation(int indentation);
    int indentation() const;
    void setRootIsDecorated(bool show);
    void setAlternatingRowColors(bool enable);
    void setHeaderVisible(bool visible);
    bool isHeaderVisible() const;
    void setResizeMode(ResizeMode mode);
    ResizeMode resizeMode() const { return m_resizeMode; }

private:
    friend class QtPropertyEditorDelegate;
    QTreeWidgetItem* addItem(QtProperty* property, QTreeWidgetItem* parent);
    void showValue(QTreeWidgetItem* item, QtProperty* property);
    void onPropertyChanged(QtProperty* property);
    void onStructureChanged(QtProperty* property);
    void onPropertyDestroyed(QtProperty* property);
    void removeItem(QTreeWidgetItem* item);
    QWidget* createEditor(QtProperty* property, QWidget* parent);
    QtProperty* propertyOf(const QTreeWidgetItem* item) const { return m_propertyOf.value(item); }

    QTreeWidget* m_tree;
    ResizeMode m_resizeMode = Stretch;
    QList<QtProperty*> m_topLevel;
    QHash<const QTreeWidgetItem*, QtProperty*> m_propertyOf;
    QHash<QtVariantPropertyManager*, QtVariantEditorFactory*> m_factories;
};
