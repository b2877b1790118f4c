#pragma once

#include <QList>
#include <QPointer>
#include <QObject>
#include <QString>

class UiEquipment;

// The query and wait of the multi-device views, which own no socket: they write into the
// instrument pages' sockets and read the value lists that the pages fill in the reply-routing
// state "all". A cycle waits in the GUI thread (1 ms sleeps, events processed), at most the time
// limit, and ends at once when the view stops it (closing the window). Pages closed since the list
// was made are skipped.
class ViewPoller
{
public:
    enum Result { Complete, TimedOut, Stopped };
    enum ConnectResult { Connected, NothingToConnect, ConnectFailed };
    enum ValueStatus { ValueRead, NoDevice, TooFewValues };

    static constexpr int TimeLimitMs = 3000;

    explicit ViewPoller(QList<QPointer<QObject>>& devices);

    UiEquipment* device(int index) const;
    // Writes Latin-1 text into the page's socket (nothing for a page without one).
    static void write(UiEquipment* page, const QString& text);
    static bool isPolled(const UiEquipment* page);
    // Sets the routing state of the device at index (skipped when outside the list or closed).
    void setState(int index, const QString& state);
    // A device with ticked parameters into the state "all", one without back to "call"; true when
    // it went into "all" now (it needs connecting then).
    bool route(int index, bool polled);
    // Every open page back to its own reply handling ("call").
    void restoreStates();

    // Connects every device in the state "all" and stops the page's own polling, in list order;
    // stops at the first device that does not connect (its page has said why).
    ConnectResult connectPolled();
    void disconnectAll();

    // Puts the device into the state "all" and writes its item set-up,
    // ":NUMERIC:NORMAL:NUMBER n;ITEM1 f1;...;ITEMn fn" and the line end. Nothing is sent to a
    // device outside the list; the caller has checked the texts (ItemSetupCommand::isSendable).
    void sendItemSetup(int index, const QStringList& functions, const QString& lineEnd);

    struct ItemValue
    {
        ValueStatus status = NoDevice;
        int device = 0;
        int position = 0;
        QString text;
    };
    // The value of a ticked parameter after a Call: its what's-this "<device>,<position>,..."
    // names the device and the value's place (from 1) in the device's latest reply. The text has
    // the given decimals (a reply field that is no number reads 0).
    ItemValue readItem(const QString& whatsThis, int decimals) const;

    // Queries every device in the state "all" and waits for all their replies.
    Result cycle();
    // Ends a running cycle's wait at once (it returns Stopped).
    void stop() { m_stopRequested = true; }
    bool isWaiting() const { return m_waiting; }

private:
    QList<QPointer<QObject>>& m_devices;
    bool m_stopRequested = false;
    bool m_waiting = false;
};
