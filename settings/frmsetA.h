#pragma once

#include "settings/SettingsFormStandIn.h"

class QComboBox;

// Settings form of its analyser models (stand-in until the real form is built).
class frmsetA : public SettingsFormStandIn
{
    Q_OBJECT
public:
    explicit frmsetA(QWidget* parent = nullptr);
};
