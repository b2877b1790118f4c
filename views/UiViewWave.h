#pragma once

#include <QList>
#include <QWidget>

class DragTreeWidget;
class UiEquipment;

// The "Consolidation View": curves of several devices in one plot. Its plot is not built yet;
// the window holds the data-source tree and the device pages its launcher fills.
class UiViewWave : public QWidget
{
    Q_OBJECT

public:
    explicit UiViewWave(QWidget* parent = nullptr);

    DragTreeWidget* treeWidget;
    QList<UiEquipment*> equipments;
};
