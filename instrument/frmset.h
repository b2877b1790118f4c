#pragma once

#include "instrument/SettingsFormStandIn.h"

class QComboBox;

// Settings form of its analyser models (stand-in until the real form is built).
class frmset : public SettingsFormStandIn
{
    Q_OBJECT
public:
    explicit frmset(QWidget* parent = nullptr);
    QComboBox* cmbLine = nullptr; // wiring selector
};
