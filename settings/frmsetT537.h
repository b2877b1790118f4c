#pragma once

#include "settings/SettingsFormStandIn.h"

class QComboBox;

// Settings form of its analyser models (stand-in until the real form is built).
class frmsetT537 : public SettingsFormStandIn
{
    Q_OBJECT
public:
    explicit frmsetT537(QWidget* parent = nullptr);
};
