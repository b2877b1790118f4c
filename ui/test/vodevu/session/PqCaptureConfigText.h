#pragma once

#include "store/PqCaptureConfig.h"

#include <QString>

// Text forms of the fault recorder's event-capture options, as the registry keeps them:
// "VodEvuEvents" holds the fifteen option fields joined by "," ("1,1,1,1,0,1,90,110,10,150,1.5,10,0,2,5"
// for the defaults), "VodEvuEventRules" the extra rules as "type,threshold,minDuration" joined by ";".
// Numbers are written as printf's %g writes them in the C locale.
QString serializePqCaptureConfig(const PqCaptureConfig& config);
// Fewer than twelve fields give fallback unchanged; otherwise the defaults overlaid with what the text
// holds, with an empty rule list (the rules have their own text).
PqCaptureConfig parsePqCaptureConfig(const QString& text, const PqCaptureConfig& fallback);
QString serializePqEventRules(const QList<PqEventRule>& rules);
// Rules with fewer than three fields are skipped.
QList<PqEventRule> parsePqEventRules(const QString& text);
