#pragma once

#include "ui/test/ridethrough/hvrt/session/HvrtEventState.h"
#include "ui/test/ridethrough/hvrt/session/HvrtLiveEventScan.h"
#include "ui/test/ridethrough/hvrt/session/HvrtRecalculation.h"
#include "ui/test/ridethrough/session/RideThroughSessionOf.h"

// The HVRT page's session: a ride-through session on the HVRT stream thread recording "HVRT.h5",
// with the rise events of the test and their capture conditions (registry value "HVRTEvents").
//
// Every Start records into "HVRT.h5" again. A recording there that was not saved as a copy since
// it was made is first kept under its own date in "data" ("HVRT_yyyyMMdd_HHmmss.h5", the name a
// copy gets), so a run never silently replaces the last one.
class HvrtSession : public RideThroughSessionOf<HvrtScanTraits, HvrtLiveEventScan, HvrtRecalculation, HvrtEventState>
{
public:
    static RecordingSessionSettings hvrtSettings();

    explicit HvrtSession(QObject* parent = nullptr, const RecordingSessionSettings& settings = hvrtSettings());

    // The recording in "HVRT.h5" was saved as a copy: the next Start may replace it.
    void noteRecordingSaved() override { m_recordingSaved = true; }
    // Where the last Start kept the recording it would have replaced (empty when none).
    QString keptRecordingPath() const { return m_keptPath; }
    // The name the recording at `path` is kept under: "data/HVRT_" + its date + ".h5" beside it.
    static QString keptNameFor(const QString& path);

protected:
    void beforeStart() override;
    void afterStart() override;

private:
    bool m_recordingSaved = false;
    QString m_keptPath;
};
