#pragma once

#include <QWidget>

class QAdvancedSetting;
class QCommonSetting;
class QEquipmentSetting;
class QRangeSetting;
class QWiringSetting;
class ToolBox;

// The side panel of a device: its five setting pages in a tool box, each expanded. A layout
// shell: it keeps no values and sends nothing.
class PropEquipment : public QWidget
{
    Q_OBJECT
public:
    explicit PropEquipment(QWidget* parent = nullptr);

private:
    QEquipmentSetting* m_equipment = nullptr;
    QWiringSetting* m_wiring = nullptr;
    QRangeSetting* m_range = nullptr;
    QCommonSetting* m_common = nullptr;
    QAdvancedSetting* m_advanced = nullptr;
    ToolBox* m_toolBox = nullptr;
};
