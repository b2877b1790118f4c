#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"

#include <QTimer>

IecSession::IecSession(const QString& testId, QObject* parent)
    : QObject(parent)
    , testId(testId)
{
    bus = new IecBus(this);
    connect(bus, &IecBus::linkLost, this, &IecSession::onLinkLost, Qt::QueuedConnection);
    // Recordings that no live session of this process holds are removed shortly after start;
    // the timers have no receiver, so they run even when the panel is gone by then.
    QTimer::singleShot(0, [] { IecDiskStore::purgeStale(); });
    QTimer::singleShot(800, [] { IecDiskStore::purgeStale(); });
    store = new IecDiskStore(this);
    pollTimer = new QTimer(this);
    pollTimer->setInterval(1000);
    connect(pollTimer, &QTimer::timeout, this, &IecSession::pollTick);
    unitState = QList<int>(12, 0);
    waveSkip = QByteArray(8, 0);
}

IecSession::~IecSession()
{
    shutDown();
}

void IecSession::shutDown()
{
    if (shutDownDone)
        return;
    shutDownDone = true;
    endExport(false);
    endTrendExport(false);
    if (pollTimer)
        pollTimer->stop();
    if (readOnceTimer)
        readOnceTimer->stop();
    if (store)
        store->end();
    if (bus)
        bus->close();
}

void IecSession::abandon()
{
    abandoned = true;
    if (pollTimer)
        pollTimer->stop();
    if (readOnceTimer)
        readOnceTimer->stop();
    linkUp = false;
    acquiring = false;
    if (bus)
        bus->abortWait();
    setParent(nullptr);
    deleteLater();
}

const IecFunction& IecSession::function() const
{
    return funcTable().at(qBound(0, funcKind, 2));
}

const IecFunction& IecSession::functionAt(int f) const
{
    return funcTable().at(qBound(0, f, 2));
}

QString IecSession::functionName(int f) const
{
    return trPanel(functionAt(f).name);
}

const IecTabEntry* IecSession::currentEntry() const
{
    const IecFunction& f = function();
    if (tabIndex < 0 || tabIndex >= f.tabs.size())
        return nullptr;
    const IecTab& tab = f.tabs.at(tabIndex);
    if (tab.entries.isEmpty())
        return nullptr;
    return &tab.entries.at(qBound(0, sourceIndex, int(tab.entries.size()) - 1));
}

int IecSession::currentViewKind() const
{
    const IecTabEntry* e = currentEntry();
    return e ? e->view : 0;
}

int IecSession::currentSourceIndex() const
{
    const IecTabEntry* e = currentEntry();
    return e ? e->block : -1;
}

const IecBlock* IecSession::currentSource() const
{
    const int b = currentSourceIndex();
    const IecFunction& f = function();
    if (b < 0 || b >= f.blocks.size())
        return nullptr;
    return &f.blocks.at(b);
}

int IecSession::currentUnit() const
{
    return qMax(1, unitIndex + 1);
}

bool IecSession::onRecordsTab() const
{
    if (funcKind != IecFunc::Harmonics || tabIndex < 0 || tabIndex >= 5)
        return false;
    const IecFunction& f = function();
    if (tabIndex >= f.tabs.size() || f.tabs.at(tabIndex).entries.isEmpty())
        return false;
    return f.tabs.at(tabIndex).entries.first().block == 7;
}

bool IecSession::liveViewReadable() const
{
    return linkUp && !onRecordsTab() && funcKind != IecFunc::Flicker && currentSource() != nullptr;
}

int IecSession::maxRecordIndex() const
{
    int n = qMin(harmCollected, 1000);
    if (setRecordCount != 0)
        n = qMin(n, setRecordCount);
    return qMax(1, n);
}

int IecSession::flickBlockCount() const
{
    if (flickRecorded > 5999)
        return 300;
    if (flickRecorded <= 0)
        return 1;
    return (flickRecorded - 1) / 20 + 1;
}

quint16 IecSession::sourceAddress(const IecBlock& block, int unit) const
{
    return quint16(block.start + (qMax(1, unit) - 1) * block.unitStride);
}

quint16 IecSession::countField(const IecBlock& block) const
{
    return block.isRecordBlock() ? quint16(qMax(1, blockValue)) : quint16(1);
}

QByteArray IecSession::rd(quint16 start, quint16 count, int timeoutMs, bool split)
{
    if (abandoned || !bus)
        return {};
    ++blockingDepth;
    const QByteArray data = bus->readRegs(start, count, timeoutMs, split);
    --blockingDepth;
    return abandoned ? QByteArray() : data;
}

QByteArray IecSession::wr(quint16 start, const QList<quint16>& values, int timeoutMs)
{
    if (abandoned || !bus)
        return {};
    ++blockingDepth;
    const QByteArray data = bus->writeRegs(start, values, timeoutMs);
    --blockingDepth;
    return abandoned ? QByteArray() : data;
}

void IecSession::setTrace(bool on)
{
    if (bus)
        bus->trace = on;
}

BusRequest IecSession::readRequest(quint16 address, quint16 count, int timeoutMs, bool split)
{
    BusRequest r;
    r.op = 0;
    r.address = address;
    r.count = count;
    r.timeoutMs = timeoutMs;
    r.split = split;
    r.trace = false;
    return r;
}
