#pragma once

// Turns an event's four marks into strictly increasing marks that can always be drawn: a
// missing or out-of-order mark takes its fallback after t0 (20 ms, 200 ms, 400 ms).
void normalizeEventTimes(double t0, double t1, double t2, double t3, double& T0, double& T1, double& T2,
                         double& T3);
