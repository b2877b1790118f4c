#pragma once

#include <QByteArray>

class WaveScene;

// Key of everything the viewer's cached curve layer depends on (size, view window, layout,
// data generation, fault marks and each channel's look, rows and ranges). The layer is drawn
// again only when this key changes; cursors, labels and readouts are not part of it.
namespace WaveRenderKey {

QByteArray build(const WaveScene& scene);

} // namespace WaveRenderKey
