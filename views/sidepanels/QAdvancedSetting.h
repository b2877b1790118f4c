#pragma once

#include <QWidget>

class QPushButton;

// The "Advanced settings" page of the device side panel: four buttons to the general harmonic, integration, IEC and motor settings.
class QAdvancedSetting : public QWidget
{
    Q_OBJECT
public:
    explicit QAdvancedSetting(QWidget* parent = nullptr);

private:
    QPushButton* m_harmonics = nullptr;
    QPushButton* m_integration = nullptr;
    QPushButton* m_iec = nullptr;
    QPushButton* m_motor = nullptr;
};
