#include "ui/test/ridethrough/session/NormalizeEventTimes.h"

void normalizeEventTimes(double t0, double t1, double t2, double t3, double& T0, double& T1, double& T2,
                         double& T3)
{
    // Written with strict comparisons so that a NaN mark takes its fallback.
    T0 = t0;
    T1 = (t1 > t0) ? t1 : t0 + 256.0;
    T2 = (t2 > T1) ? t2 : t0 + 2560.0;
    T3 = (t3 > T2) ? t3 : t0 + 5120.0;
    if (T0 >= T1)
        T1 = T0 + 256.0;
    if (T1 >= T2)
        T2 = T1 + 256.0;
    if (T2 >= T3)
        T3 = T2 + 256.0;
}
