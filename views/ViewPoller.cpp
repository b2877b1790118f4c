/*
 * Sends a query to each page in the state "all", then runs its own event loop until they have
 * replied, the time is up or stop() is seen. States are set by route or sendItemSetup before
 * connectPolled and cycle use them; readItem then picks values out of the latest replies. The
 * device list belongs to the caller and is held by reference, so it must outlive the poller, and
 * its changes show at once.
 */
#include "views/ViewPoller.h"

#include "instrument/UiEquipment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

namespace {
const char* const kQuery = ":NUMERIC:NORMAL:VALUE?\n";
}

ViewPoller::ViewPoller(QList<QPointer<QObject>>& devices)
    : m_devices(devices)
{
}

UiEquipment* ViewPoller::device(int index) const
{
    if (index < 0 || index >= m_devices.size())
        return nullptr;
    // Only instrument pages are driven: anything else in the list is skipped like a closed page.
    return qobject_cast<UiEquipment*>(m_devices.at(index).data());
}

void ViewPoller::write(UiEquipment* page, const QString& text)
{
    if (page && page->m_socket)
        page->m_socket->write(text.toLatin1());
}

bool ViewPoller::isPolled(const UiEquipment* page)
{
    return page && page->m_state == QLatin1String("all");
}

void ViewPoller::setState(int index, const QString& state)
{
    if (UiEquipment* page = device(index))
        page->m_state = state;
}

bool ViewPoller::route(int index, bool polled)
{
    UiEquipment* page = device(index);
    if (!page)
        return false;
    // Worked out before the state is overwritten: "call" to "all" gives true, "all" to "all" gives
    // false.
    const bool newly = polled && page->m_state != QLatin1String("all");
    page->m_state = polled ? QStringLiteral("all") : QStringLiteral("call");
    return newly;
}

void ViewPoller::restoreStates()
{
    for (int i = 0; i < m_devices.size(); ++i)
        setState(i, QStringLiteral("call"));
}

ViewPoller::ConnectResult ViewPoller::connectPolled()
{
    int counted = 0;
    for (int i = 0; i < m_devices.size(); ++i) {
        UiEquipment* page = device(i);
        if (!isPolled(page))
            continue;
        page->commConnect(true);
        // Ends the walk here; pages connected earlier in the list stay connected.
        if (!page->m_connected)
            return ConnectFailed;
        page->comm_stop();
        ++counted;
    }
    return counted > 0 ? Connected : NothingToConnect;
}

void ViewPoller::disconnectAll()
{
    for (int i = 0; i < m_devices.size(); ++i)
        if (UiEquipment* page = device(i))
            page->commConnect(false);
}

void ViewPoller::sendItemSetup(int index, const QStringList& functions, const QString& lineEnd)
{
    UiEquipment* page = device(index);
    if (!page)
        return;
    QStringList items {QStringLiteral(":NUMERIC:NORMAL:NUMBER %0").arg(functions.size())};
    // The function text is added after arg, so a percent sign in it is not taken for a place
    // marker. Two functions give NUMBER 2, then ITEM1 and ITEM2.
    for (int k = 0; k < functions.size(); ++k)
        items << QStringLiteral("ITEM%0 ").arg(k + 1) + functions.at(k);
    // Set before the write, so the page is in "all" by the time a reply can come.
    page->m_state = QStringLiteral("all");
    write(page, items.join(QLatin1Char(';')) + lineEnd);
}

ViewPoller::ItemValue ViewPoller::readItem(const QString& whatsThis, int decimals) const
{
    ItemValue value;
    const QStringList fields = whatsThis.split(QLatin1Char(','));
    value.device = fields.value(0).toInt();
    value.position = fields.value(1).toInt();
    const UiEquipment* page = device(value.device);
    if (!page)
        return value;
    // Positions count from 1: "2,3" means device 2 and the value at index 2. A missing position
    // reads 0 and ends here.
    if (value.position < 1 || page->m_allValues.size() < value.position) {
        value.status = TooFewValues;
        return value;
    }
    value.status = ValueRead;
    value.text = QString::number(page->m_allValues.at(value.position - 1).trimmed().toDouble(), 'f', decimals);
    return value;
}

ViewPoller::Result ViewPoller::cycle()
{
    // Drops a stop asked for before this cycle.
    m_stopRequested = false;
    for (int i = 0; i < m_devices.size(); ++i) {
        UiEquipment* page = device(i);
        if (isPolled(page)) {
            // Cleared before the query, so an earlier reply does not count as this one's.
            page->m_allReceived = false;
            write(page, QString::fromLatin1(kQuery));
        }
    }
    const QDeadlineTimer deadline(TimeLimitMs);
    m_waiting = true;
    Result result = Complete;
    for (;;) {
        if (deadline.hasExpired()) {
            result = TimedOut;
            break;
        }
        QThread::msleep(1);
        // Replies arrive through these events, but so can a stop or a closed page; therefore pages
        // are looked up again on each turn.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // Checked before the replies are counted, so a stop wins over a complete set.
        if (m_stopRequested) {
            result = Stopped;
            break;
        }
        int ready = 0;
        for (int i = 0; i < m_devices.size(); ++i) {
            UiEquipment* page = device(i);
            if (!isPolled(page)) {
                // Closed and unpolled entries count as ready, so the count can reach the list's
                // size.
                ++ready;
            } else if (page->m_allReceived && !page->m_allValues.isEmpty()) {
                ++ready;
            } else if (page->m_allReceived) {
                // A reply without values is asked for again, within the same deadline.
                page->m_allReceived = false;
                write(page, QString::fromLatin1(kQuery));
            }
        }
        if (ready == m_devices.size())
            break;
    }
    m_waiting = false;
    return result;
}
