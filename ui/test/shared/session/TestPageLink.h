#pragma once

#include "ui/test/shared/session/TestLinkReader.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpSocket;

// The analyser link of the test pages that read their stream in the GUI thread (FFT test, dip
// extraction): the socket, opened with a wait of at most 500 ms; the start exchange, which asks for
// the waveform mode, sends the set-up line and waits for each reply (at most kReplyTimeoutMs)
// without blocking; and the reading of what arrives into text replies and stream rows.
//
// Only a waveform mode this program knows is kept from the mode reply; the page sends it back at
// the end of a capture with restoreModeCommand().
class TestPageLink : public QObject
{
    Q_OBJECT

public:
    enum class OpenResult { Connected, AlreadyOpen, BadPort, BadAddress, TimedOut };

    static constexpr int kConnectWaitMs = 500;
    static constexpr int kReplyTimeoutMs = 1000;

    explicit TestPageLink(QObject* parent = nullptr);

    // port: a whole number 0 .. 65535; ip: an IPv4 address.
    OpenResult open(const QString& ip, const QString& port);
    // Cuts the socket's connections, aborts it and lets it go; any start exchange ends.
    void close();
    // The page gives up on the link without closing it (a start while not connected).
    void forget();
    bool isOpen() const { return m_open; }
    QTcpSocket* socket() const { return m_socket; }
    qint64 bytesAvailable() const;

    void write(const QByteArray& command);
    void flush();

    // Starts the exchange; false while one runs.
    bool beginStart();
    bool isStarting() const { return m_step != Step::None; }
    QString modeReply() const { return m_modeReply; }
    // The command that puts the analyser's waveform mode back; empty when none was recognised.
    QByteArray restoreModeCommand() const;

    // Reads what arrived. Text replies move the start exchange on; the result carries the last
    // complete reply and the stream rows for the page.
    TestLinkReader::Result readAvailable();
    TestLinkReader& reader() { return m_reader; }

    // An identification of the analysers these pages serve: "T56" in it and a second comma field.
    // pairs: the voltage/current pairs its option part names, six when it names none.
    static bool identifies(const QString& reply, int& pairs);

signals:
    void readyRead();
    void peerClosed();
    void socketError(QAbstractSocket::SocketError error);
    // The start exchange is over: the identification reply, empty when none came in time.
    void startReplied(const QString& identification);

private:
    enum class Step { None, Mode, Identity };

    void sendSetupLine();
    void onStartReply(const QStringList& fields);
    void onReplyTimeout();
    void finishStart(const QString& identification);

    QPointer<QTcpSocket> m_socket;
    bool m_open = false;
    Step m_step = Step::None;
    QTimer m_replyTimer;
    QString m_modeReply;
    TestLinkReader m_reader;
};
