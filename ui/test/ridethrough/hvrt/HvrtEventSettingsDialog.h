#pragma once

#include "ui/test/ridethrough/RideThroughEventSettingsDialog.h"

struct HvrtCaptureCondition;

// The "HVRT event settings" dialog: the ride-through condition table over the HVRT page's list of
// rise conditions, stored as "HVRTEvents".
class HvrtEventSettingsDialog : public RideThroughEventSettingsDialog
{
    Q_OBJECT

public:
    // conditions: the page's list, edited in place. confirmed runs after OK has stored the list.
    HvrtEventSettingsDialog(QList<HvrtCaptureCondition>& conditions, std::function<void()> confirmed,
                            QWidget* parent = nullptr);
};
