#pragma once

#include "ui/test/ridethrough/lvrt/session/LvrtScanTraits.h"
#include "ui/test/ridethrough/session/RideThroughRecalculation.h"

class LvrtStoreWorker;

// The LVRT page's recalculation without widgets (see RideThroughRecalculation): the five edits of
// LvrtScanParameters, the full scan of the store worker's recording.
class LvrtRecalculation : public RideThroughRecalculation<LvrtScanTraits>
{
public:
    // watched: LvrtWatchedChannels::fromChannels.
    static Result run(int graphCount, const QStringList& parameterTexts, QList<LvrtCaptureCondition>& conditions,
                      LvrtStoreWorker* worker, const QList<int>& watched, qint64 sampleCount);
};
