#pragma once

#include <QList>
#include <QWidget>

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class UiEquipment;

// The "Configuration view": a value table with per-parameter options and scripts. Its options
// and scripts are not built yet; the window holds the members its launcher fills.
class equipMsel : public QWidget
{
    Q_OBJECT

public:
    explicit equipMsel(QWidget* parent = nullptr);

    void initParaData();
    void initParaBrowser();

    QTreeWidget* treeWidget;
    QTableWidget* tableWidget;
    QList<UiEquipment*> equipments;
    QTreeWidgetItem* scriptItem = nullptr;
};
