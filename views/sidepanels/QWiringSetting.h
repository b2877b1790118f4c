#pragma once

#include <QWidget>

class QPushButton;
class SwitchButton;

// The "Wiring settings" page of the device side panel: the unit buttons 1 to 6 and the switch that configures the units separately.
class QWiringSetting : public QWidget
{
    Q_OBJECT
public:
    explicit QWiringSetting(QWidget* parent = nullptr);

private:
    QPushButton* m_units[6] = {};
    SwitchButton* m_separately = nullptr;
};
