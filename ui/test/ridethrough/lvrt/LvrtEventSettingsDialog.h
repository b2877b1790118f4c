#pragma once

#include "ui/test/ridethrough/RideThroughEventSettingsDialog.h"

struct LvrtCaptureCondition;

// The "LVRT event settings" dialog: the ride-through condition table over the LVRT page's list,
// stored as "LVRTEvents".
class LvrtEventSettingsDialog : public RideThroughEventSettingsDialog
{
    Q_OBJECT

public:
    // conditions: the page's list, edited in place. confirmed runs after OK has stored the list.
    LvrtEventSettingsDialog(QList<LvrtCaptureCondition>& conditions, std::function<void()> confirmed,
                            QWidget* parent = nullptr);
};
