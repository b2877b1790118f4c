#pragma once

#include <QWidget>

class QComboBox;

// The "General settings" page of the device side panel: configuration unit, sync source and the frequency and line filters of voltage and current.
class QCommonSetting : public QWidget
{
    Q_OBJECT
public:
    explicit QCommonSetting(QWidget* parent = nullptr);

private:
    QComboBox* m_unit = nullptr;
    QComboBox* m_syncSource = nullptr;
    QComboBox* m_frequencyVoltage = nullptr;
    QComboBox* m_frequencyCurrent = nullptr;
    QComboBox* m_lineVoltage = nullptr;
    QComboBox* m_lineCurrent = nullptr;
};
