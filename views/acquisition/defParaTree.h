#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class DragTreeWidget;
class QListWidget;
class QTreeWidgetItem;
class QtProperty;
class QtTreePropertyBrowser;
class QtVariantPropertyManager;

// "Parameter list quick setup": the read-only master list of the analysers' quantities
// ("./config/SCPIall.xml" in Chinese, "./config/SCPIalle.xml" otherwise), from which the user
// drags parameters into an acquisition control panel. Beside the tree a property browser shows
// the name, SCPI text and precision of the parameter under the cursor; edits there stay in this
// window's memory, the file is never written.
class defParaTree : public QWidget
{
    Q_OBJECT
public:
    explicit defParaTree(QWidget* parent = nullptr);

    // The master file the "Lang" registry value selects.
    static QString masterTablePath();

    DragTreeWidget* tree = nullptr;
    QtTreePropertyBrowser* propertyBrowser = nullptr;
    QListWidget* listWidget = nullptr;

public slots:
    void ItemChange(QTreeWidgetItem* current, QTreeWidgetItem* previous);

private:
    void loadMasterTable();
    void prepareItems();
    void buildProperties();
    void showObject(QObject* object);
    void onPropertyValueChanged(QObject* object, QtProperty* property, const QVariant& value);

    QMap<QString, QtVariantPropertyManager*> m_managersByName;
    QMap<QString, QList<QtProperty*>> m_groupsByName;
};
