#pragma once

#include "ui/test/ridethrough/RideThroughPage.h"

class HvrtSession;

// The high-voltage ride-through test page: the ride-through page on an HvrtSession (recording
// "HVRT.h5", rises, "HVRTEvents", parameters in the registry value "HVRT"), with its HVRTdrop plot
// panel and the rise texts of its event list, report and exports.
class HVRT : public RideThroughPage
{
    Q_OBJECT

public:
    HVRT(const QString& id, QString& ip, QString& port, QWidget* parent = nullptr);
    ~HVRT() override;

    static RideThroughPageKind hvrtKind();

    HvrtSession* session() const;
    void initHVRT() { initRecordingChart(); }
};
