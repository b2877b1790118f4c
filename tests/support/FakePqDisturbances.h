#pragma once

#include <QList>
#include <QtGlobal>

class FakeFrameBuilder;

// One power-quality disturbance scripted into a fake analyser's stream.
struct FakePqDisturbance
{
    int type = 0;          // 1 sag, 2 swell, 3 interruption, 4 overcurrent, 5 transient
    qint64 startRow = 0;   // first sample row (12800 rows a second)
    qint64 rows = 0;
    quint32 channelMask = 0;  // bits 0..5 U1..U6, 6..11 I1..I6
};

// Scripts a sag (U1 at 50 %), a swell (U2 at 125 %), an interruption (U3 at 2 %), an overcurrent (I1
// at 250 %) and a transient (a spike of twice the peak on U1) into frames, each `spacingSeconds` after
// the one before, the first at firstSeconds; every disturbance but the transient lasts 200 ms. The
// voltage and current scales get room for the largest of them. Returns what was scripted, in order.
QList<FakePqDisturbance> scriptPqDisturbances(FakeFrameBuilder& frames, double firstSeconds = 1.0,
                                              double spacingSeconds = 1.0);
