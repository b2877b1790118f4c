#pragma once

#include <QList>

struct WaveChannel;
class WaveScene;

// Automatic value ranges of the viewer's channels, taken from the samples in the view window.
namespace WaveRanges {

// Extremes of the samples in the view window, reaching one sample beyond each end; false for a
// channel without samples. A window wholly before or after the samples takes the first or last
// sample, the value the curve shows there.
bool visibleMinMax(const WaveScene& scene, const WaveChannel& ch, double& min, double& max);

// Gives the listed channels one manual range: their common visible extremes widened by 5 % of
// the spread on each side (a flat range is first widened by 1).
void rangeTogether(WaveScene& scene, const QList<int>& indexes);

// Ranges every visible analog channel with samples: alone in single layout, per group in
// grouped layout (alone in a group with independent axes). False when there are no channels.
bool autoRangeAll(WaveScene& scene);
// Ranges one channel, with its group when the grouped layout shares the group's axis. False
// when the index or the channel does not qualify.
bool autoRangeChannel(WaveScene& scene, int index);

} // namespace WaveRanges
