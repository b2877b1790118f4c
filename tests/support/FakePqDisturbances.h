#pragma once

#include <QList>
#include <QtGlobal>

class FakeFrameBuilder;

// One power-quality disturbance scripted into a fake analyser's stream.
struct FakePqDisturbance
{
    int type = 0;          // 1 sag, 2 swell, 3 interruption, 4 overcurrent, 5 transient
    qint64 startRow = 0;   // first sample of the recording (12800 a second) that holds it
    qint64 rows = 0;
    quint32 channelMask = 0;  // bits 0..5 U1..U6, 6..11 I1..I6
};

// Scripts a sag (U1 at 50 %), a swell (U2 at 125 %), an interruption (U3 at 2 %), an overcurrent (I1
// at 250 %) and a transient (four samples 400 V over the peak of U1) into frames, each `spacingSeconds` after
// the one before, the first at firstSeconds; every disturbance but the transient lasts 200 ms. The
// voltage and current scales get room for the largest of them. Times count in samples of the recording,
// whose sample 0 is the fake's row firstRecordedRow (a receiver uses the first frame only to lock on).
// Returns what was scripted, in order.
QList<FakePqDisturbance> scriptPqDisturbances(FakeFrameBuilder& frames, double firstSeconds = 1.0,
                                              double spacingSeconds = 1.0, qint64 firstRecordedRow = 64);
