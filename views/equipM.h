#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QStandardItemModel;
class QTreeWidget;
class UiEquipment;

// The "Aggregation view": a value table of several devices. Its reading is not built yet; the
// window holds the members its launcher fills.
class equipM : public QWidget
{
    Q_OBJECT

public:
    explicit equipM(QWidget* parent = nullptr);

    QAction* actionConnect;
    QTreeWidget* treeWidget;
    QStandardItemModel* model;
    QList<UiEquipment*> equipments;
};
