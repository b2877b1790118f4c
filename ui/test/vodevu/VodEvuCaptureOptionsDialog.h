#pragma once

#include "store/PqCaptureConfig.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

// "Event capture options": the switches and thresholds of the store's event detection. The rules and
// the reserved field are not edited here; config() keeps those of the record it is given.
class VodEvuCaptureOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    VodEvuCaptureOptionsDialog(const PqCaptureConfig& config, QWidget* parent = nullptr);

    PqCaptureConfig config(const PqCaptureConfig& base) const;

    QCheckBox* enabled = nullptr;
    QCheckBox* sagOn = nullptr;
    QCheckBox* swellOn = nullptr;
    QCheckBox* interruptionOn = nullptr;
    QCheckBox* overcurrentOn = nullptr;
    QCheckBox* transientOn = nullptr;
    QDoubleSpinBox* sagPct = nullptr;
    QDoubleSpinBox* swellPct = nullptr;
    QDoubleSpinBox* interruptionPct = nullptr;
    QDoubleSpinBox* overcurrentPct = nullptr;
    QDoubleSpinBox* transientFactor = nullptr;
    QDoubleSpinBox* minDurationMs = nullptr;
    QComboBox* windowMode = nullptr;
    QDoubleSpinBox* bandPct = nullptr;
};
