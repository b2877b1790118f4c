/*
 * Packs scene state into a byte string by appending the raw memory of each value in a fixed order,
 * so two keys can be compared byte by byte. The bytes follow the machine's own layout and include
 * an address, so a key has meaning only within the running process.
 */
#include "analysis/WaveRenderKey.h"

#include "analysis/WaveScene.h"

namespace WaveRenderKey {

namespace {

template <typename T>
void put(QByteArray& key, T value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putInt(QByteArray& key, qint64 value)
{
    put(key, value);
}

void putFlag(QByteArray& key, bool value)
{
    key.append(char(value ? 1 : 0));
}

} // namespace

QByteArray build(const WaveScene& scene)
{
    QByteArray key;
    key.reserve((scene.channels.size() + 1) * 64);
    putInt(key, scene.size.width());
    putInt(key, scene.size.height());
    put(key, scene.viewStart);
    put(key, scene.viewEnd);
    putFlag(key, scene.groupedLayout);
    putInt(key, scene.dataGeneration);
    putInt(key, scene.channels.size());
    putInt(key, scene.faultTimes.size());
    for (double t : scene.faultTimes)
        put(key, t);
    for (const WaveChannel& ch : scene.channels) {
        putFlag(key, ch.visible);
        putFlag(key, ch.selected);
        // Alpha is forced to opaque, so colours that differ only in alpha give the same key.
        put(key, quint32(ch.color.rgba() | 0xFF000000u));
        putFlag(key, ch.isDigital);
        putInt(key, ch.kind);
        put(key, ch.zoom);
        putInt(key, ch.rowTop);
        putInt(key, ch.rowBottom);
        put(key, ch.viewMax);
        put(key, ch.viewMin);
        putInt(key, ch.samples.size());
        // The address tells apart buffers of equal length. Samples changed in place keep both size
        // and address, so another field such as dataGeneration has to change for the key to
        // differ.
        putInt(key, qint64(reinterpret_cast<quintptr>(ch.samples.constData())));
    }
    return key;
}

} // namespace WaveRenderKey
