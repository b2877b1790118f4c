// The comparison plot of the "Zoom" tab is built in LVRTdropCompare.cpp (curves, detail reloads,
// check boxes), LVRTdropZoomMarks.cpp (marks T0..T3) and LVRTdropPerUnit.cpp (per-unit overlay).
