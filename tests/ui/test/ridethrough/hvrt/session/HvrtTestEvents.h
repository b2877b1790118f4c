#pragma once

#include "tests/ui/test/ridethrough/session/DipScript.h"
#include "ui/test/ridethrough/hvrt/session/HvrtCaptureCondition.h"
#include "ui/test/ridethrough/hvrt/session/HvrtEvent.h"

#include <QList>
#include <QStringList>

// What the HVRT analysis tests share: events written as text, conditions, scripted rises.
namespace HvrtTestEvents {

// "t0:t1:t2:t3:complete cond=index mask=bits", with " name" after the index when asked.
QString text(const HvrtEvent& e, bool withName = false);
QStringList texts(const QList<HvrtEvent>& events, bool withName = false);

// A condition of the page's defaults (230 V, 25 kW) with these levels.
HvrtCaptureCondition condition(const QString& name, double riseTo, double reactiveI = 45.0, double minDurMs = 0.0);

// A scripted rise to `volts` on the phases of `mask`: Iq1 answers from t1 until the voltage is back
// at t2 (no answer when t1 = t2), P1 is low from t0 until t3.
ScriptedDip rise(qint64 t0, qint64 t1, qint64 t2, qint64 t3, double volts = 299.0, int mask = 1);
// A script of rises whose active power is in W, as recordings hold it: 25 kW, 5 kW during a rise.
DipScript script(const QList<ScriptedDip>& rises);

} // namespace HvrtTestEvents
