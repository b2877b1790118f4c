#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class SwitchButton;

// The "Range configuration" page of the device side panel: voltage, current and sensor ranges.
class QRangeSetting : public QWidget
{
    Q_OBJECT
public:
    explicit QRangeSetting(QWidget* parent = nullptr);

private:
    QComboBox* m_unit = nullptr;
    SwitchButton* m_voltageAuto = nullptr;
    QComboBox* m_voltageRange = nullptr;
    SwitchButton* m_currentAuto = nullptr;
    QComboBox* m_currentRange = nullptr;
    QComboBox* m_sensorRange = nullptr;
    SwitchButton* m_externalSensor = nullptr;
    QLineEdit* m_sensorRatio = nullptr;
    QLineEdit* m_voltagePt = nullptr;
    QLineEdit* m_currentPt = nullptr;
};
