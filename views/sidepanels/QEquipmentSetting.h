#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class SwitchButton;

// The "Device settings" page of the device side panel: device type, measurement mode with its quick settings, update rate and sync integration.
class QEquipmentSetting : public QWidget
{
    Q_OBJECT
public:
    explicit QEquipmentSetting(QWidget* parent = nullptr);

private:
    QComboBox* m_deviceType = nullptr;
    QComboBox* m_measurementMode = nullptr;
    QPushButton* m_quickSettings = nullptr;
    QComboBox* m_updateRate = nullptr;
    SwitchButton* m_syncIntegration = nullptr;
};
