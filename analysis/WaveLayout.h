#pragma once

#include <QString>

class WaveScene;

// The layout pass of the viewer: splits the plot into channel rows (one row per channel, or one
// block per channel group), fixes the value range of every row, builds the axis records and
// places the right-hand axes in columns, widening the right margin for the next pass.
namespace WaveLayout {

void relayout(WaveScene& scene);

// Stores the Y-axis mode of a group and lays out again; false (nothing done) when the group
// already has that mode.
bool setGroupAxisMode(WaveScene& scene, const QString& groupKey, int mode);

} // namespace WaveLayout
