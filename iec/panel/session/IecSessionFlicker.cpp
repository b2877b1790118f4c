// IecSession: the cache of flicker records, read from the meter in blocks of 20 records.

#include "iec/panel/session/IecSession.h"

#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"

#include <QTimer>

void IecSession::clearFlickCache()
{
    flickRaw.clear();
    flickBlockLoaded.clear();
    flickRecordRead.clear();
}

bool IecSession::flickBlockComplete(int block) const
{
    const int expected = qMin(20, flickRecorded - 20 * (block - 1));
    return block >= 1 && block - 1 < flickBlockLoaded.size() && expected > 0
           && quint8(flickBlockLoaded.at(block - 1)) >= expected;
}

bool IecSession::flickRecordLoaded(int index) const
{
    return index >= 0 && index < flickRecordRead.size() && flickRecordRead.at(index) != 0
           && flickRaw.size() >= 36 * (index + 1);
}

void IecSession::storeFlickBlock(int block, const QByteArray& data)
{
    if (flickRecorded > 6000)
        flickRecorded = 6000;
    const int total = flickRecorded;
    if (total == 0 || block < 1 || data.size() < 36 || 20 * (block - 1) >= total)
        return;
    const int m = qMin(20, total - 20 * (block - 1));
    if (flickRaw.size() < 36 * total)
        flickRaw.append(QByteArray(36 * total - flickRaw.size(), 0));
    if (flickRecordRead.size() < total)
        flickRecordRead.append(QByteArray(total - flickRecordRead.size(), 0));
    if (flickBlockLoaded.size() < block)
        flickBlockLoaded.append(QByteArray(block - flickBlockLoaded.size(), 0));
    int stored = 0;
    for (int r = 0; r < m; ++r) {
        if (data.size() < 36 * (r + 1))
            break;
        flickRaw.replace(720 * (block - 1) + 36 * r, 36, data.mid(36 * r, 36));
        flickRecordRead[20 * (block - 1) + r] = 1;
        ++stored;
    }
    // A page holds the records it had when it was read: once the meter has recorded more, or when
    // it came short, it is asked for again (its missing records show as missing, never as zeros).
    flickBlockLoaded[block - 1] = char(stored);
}

int IecSession::fillFlickBlocks(int upTo)
{
    if (!bus || upTo <= 0 || funcKind != IecFunc::Flicker)
        return 0;
    upTo = qMin(upTo, 300);
    const IecBlock& rec = function().blocks.first();
    const int fn = funcKind;
    int fetched = 0;
    int flagged = 0;
    for (int b = 1; b <= upTo && fetched < 8; ++b) {
        if (flickBlockComplete(b))
            continue;
        const QByteArray data = rd(sourceAddress(rec, currentUnit()), quint16(b), readTimeoutFor(rec.registers), true);
        if (abandoned || fn != funcKind)
            return fetched;
        if (data.size() > 35) {
            storeFlickBlock(b, data);
            ++fetched;
            if (flickBlockComplete(b))
                ++flagged;
        }
    }
    if (fetched < 8 || flagged == 0)
        return fetched; // the last page reached, or only pages that keep coming short
    bool missing = false;
    for (int b = 1; b <= upTo && !missing; ++b)
        missing = !flickBlockComplete(b);
    if (missing && linkUp)
        QTimer::singleShot(0, this, [this, upTo] {
            if (funcKind != IecFunc::Flicker || !linkUp)
                return;
            fillFlickBlocks(upTo);
            emit flickRecordsChanged(autoScroll);
        });
    return fetched;
}
