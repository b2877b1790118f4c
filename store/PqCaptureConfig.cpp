/*
 * Turns event type numbers into fixed text codes through one stateless switch.
 */
#include "store/PqCaptureConfig.h"

QString pqEventTypeCode(int type)
{
    switch (type) {
    case 1: return QStringLiteral("DIP");
    case 2: return QStringLiteral("SWELL");
    case 3: return QStringLiteral("INTERRUPTION");
    case 4: return QStringLiteral("OVERCURRENT");
    case 5: return QStringLiteral("TRANSIENT");
    // Also reached by 0, the type a default PqEventRule holds.
    default: return QStringLiteral("UNKNOWN");
    }
}
