#pragma once

#include <QWidget>

class FlowLayout;

// The container of the wizards' type buttons; they flow left to right and wrap.
class EquipmentFlow : public QWidget
{
    Q_OBJECT

public:
    explicit EquipmentFlow(QWidget* parent = nullptr);

    FlowLayout* flowLayout() const { return flow; }

private:
    FlowLayout* flow;
};
