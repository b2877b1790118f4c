#pragma once

#include "store/PqEvent.h"

#include <QList>
#include <QString>
#include <QStringList>

// Names of the fault recorder's event types and channels, shared by the event list and the exports.

// 1 "Voltage sag" ... 5 "Voltage transient" (translated in the context "pqevent"), "-" for others.
QString pqEventTypeName(int type);
// "U1,U3,I2" for the channels set in a mask (bits 0..5 U1..U6, 6..11 I1..I6); "-" when none.
QString channelMaskText(quint32 mask);
// Whether an event lies at a frame loss of the stream: one of lossSamples (the recording's sample
// count when the loss was reported) within half a second of the event's span. Such an event is the
// splice of the stream around the lost frames more likely than the grid's; it is marked so.
bool pqEventAtFrameLoss(const PqEvent& event, const QList<qint64>& lossSamples);
// " (frame loss)" for such an event, else empty: the mark its list row and exports carry.
QString pqFrameLossMark(const PqEvent& event, const QList<qint64>& lossSamples);
// The names of the 36 recorded series in their order: U1, I1 .. U6, I6, Urms1, Irms1 .. Irms6, P1 .. P6,
// Iq1 .. Iq6.
const QStringList& recordedSeriesNames();
// The 36 export channels U1, I1 .. U6, I6, Urms1, Irms1 .. Urms6, Irms6, P1 .. P6, Iq1 .. Iq6 and their
// units: "kV" (U, Urms), "A" (I, Irms, Iq), "MW" (P).
void exportChannelNamesAndUnits(QStringList& names, QStringList& units);
