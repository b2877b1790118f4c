#pragma once

#include "ui/test/ridethrough/RideThroughPage.h"

class LvrtSession;

// The low-voltage ride-through test page: the ride-through page on an LvrtSession (recording
// "LVRT.h5", dips, "LVRTEvents", parameters in the registry value "LVRT"), with its LVRTdrop plot
// panel and the dip texts of its event list, report and exports.
class LVRT : public RideThroughPage
{
    Q_OBJECT

public:
    LVRT(const QString& id, QString& ip, QString& port, QWidget* parent = nullptr);
    ~LVRT() override;

    static RideThroughPageKind lvrtKind();

    LvrtSession* session() const;
    void initLVRT() { initRecordingChart(); }
};
