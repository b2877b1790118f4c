#pragma once

#include "ui/test/fast/session/LocalTimeText.h"
#include "ui/test/fast/session/RunCountdown.h"
#include "ui/test/fast/session/StoreBrowser.h"
#include "ui/test/fast/session/Z512FrameReader.h"
#include "ui/test/fast/store/ClaimedName.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QFile;
class QTcpSocket;
class QTimer;
namespace UI {
class WriterThread;
}

// The widget-free part of the Z512 fast-curve page: the analyser link (a socket read in this
// thread, the GUI thread), the set-up exchange, the frames and the rows they become, the countdown,
// the recording into the sample store "vuviV512.db" (or the record file "./vuviV512.csv" when the
// store cannot be prepared) and the browsing of a recording afterwards. It reports what goes wrong
// by failed(); the page says it in its words.
//
// Rows are numbered from 0 in the order they arrive; row n is stored and drawn at key n − 1 (row 0
// goes only into the record file). The start and the stop take a few short waits (the analyser's
// replies, the streams running out); both go on from the event loop, never inside a nested one.
class Z512Session : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        PortInvalid,          // the port is not a number in 0..65535
        AddressInvalid,       // the address is not IPv4
        ConnectTimeout,       // no connection within 500 ms
        LinkLost,             // the analyser closed the link
        NotConnected,         // Start without a link
        IdentityUnreadable,   // the identification names no Z512 channel set
        StoreNotPrepared,     // the store could not be prepared; the run records into the record file
        RecordFileNotOpened,  // nor could the record file be opened: the run records nothing
        NoSamples,            // a countdown tick found no row since the start (the run was stopped)
        WriteFailed,          // the writer lost rows (detail: its error)
        BrowseFailed,         // the recording could not be opened for browsing (detail: why)
    };
    Q_ENUM(Failure)

    enum class Phase { Idle, SettingUp, Running, Stopping };

    static constexpr int kConnectWaitMs = 500;
    // How long the start waits for the identification reply.
    static constexpr int kReplyWaitMs = 1000;
    // Bytes read at most per readyRead; the rest is read after the event loop had its turn.
    static constexpr int kReadChunk = 64 * 1024;

    explicit Z512Session(QObject* parent = nullptr);
    ~Z512Session() override;

    // Link. connectDevice waits up to 500 ms for the connection; false with failed() on bad input
    // or no connection. disconnectDevice drops the link without stream-off commands.
    bool connectDevice(const QString& ip, const QString& port);
    void disconnectDevice();
    bool isConnected() const { return connected; }

    // A run of `seconds` recording the RMS quantities of `selection` (indexes 0..111). Returns
    // false when not connected (failed NotConnected) or not idle; else the set-up goes on and
    // ends in started() or failed(IdentityUnreadable).
    bool start(double seconds, const QList<int>& selection);
    // Streams off, then the store is finished and opened for browsing; stopped() follows.
    void stop();
    Phase phase() const { return m_phase; }
    bool isAcquiring() const { return m_phase == Phase::SettingUp || m_phase == Phase::Running; }

    // Browsing: a saved store chosen by the user (refused while a run sets up, records or
    // stops), a copy of the current store, range loads.
    bool openSampleFile(const QString& path, QString* error = nullptr);
    bool saveSampleFileAs(const QString& target, QString* error = nullptr);
    void requestRange(double lower, double upper);
    StoreBrowser& browser() { return m_browser; }
    // The store the page shows: the recording or the opened file (empty before either).
    QString currentStorePath() const;

    // Sends a command line as its ASCII bytes (only while connected).
    void send(const QByteArray& command);

    // Run state, as the page reads it.
    QTcpSocket* socket = nullptr;
    bool connected = false;
    QStringList replyFields;
    int elementCount = 6;
    quint64 sampleCount = 0;
    quint64 firstKey = 0;
    int firstStoredRow = 1;
    double startMs = 0.0;
    QString lastRowTime;
    QList<int> rmsSelection = {0, 7};
    bool databaseOpen = false;
    QFile* recordFile = nullptr;
    RunCountdown countdown;
    Z512FrameReader reader;

    // The path of the recording store ("vuviV512.db", or a numbered name while another page holds it).
    QString storePath() const { return m_storeName.name(); }
    UI::WriterThread* writer() const { return m_writer.get(); }

public slots:
    void m_ReadMsg();
    void commDeConnect();
    void ClientReadError(QAbstractSocket::SocketError error);

signals:
    void failed(Z512Session::Failure failure, const QString& detail);
    void linkChanged(bool connected);
    // The set-up found the channels and prepared the store: the page clears its view now, before
    // the stream is switched on.
    void preparing();
    void started();
    void countdownTick(double remainingSeconds);
    void stopping();
    void stopped();
    // The rows of one waveform frame as the chart shows them: their keys and, per column present
    // (at most eight), the values read back from the row texts.
    void waveRows(QList<double> keys, QList<QList<double>> columns);
    // After each waveform frame: the rows received so far.
    void frameDone(quint64 sampleCount);
    // One RMS frame at key (the latest row's): the selected quantities' values, in their order.
    void rmsValues(double key, QList<double> values);
    // A store is ready to browse (after a stop or an opened file): its row count.
    void storeReady(qint64 rows);
    void dataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData);
    void loadingState(const QString& text);

private:
    bool initDatabase();
    void openRecordFile();
    void onReply(const QStringList& fields);
    void sendSetupLine();
    void finishSetUp();
    void switchStreamOn();
    void finishStop();
    void handleWaveform(const QVector<float>& values);
    void handleRms(const QVector<float>& values);
    void dropSocket();
    void releaseWriter();
    // The next step of the start or the stop, after ms; replaces a step still waiting.
    void after(int ms, std::function<void()> step);

    Phase m_phase = Phase::Idle;
    double m_runSeconds = 0.0;
    ClaimedName m_storeName;
    std::unique_ptr<UI::WriterThread> m_writer;
    StoreBrowser m_browser;
    QPointer<QTimer> m_step;
    bool m_waitingForIdentity = false;
    // The rows' time texts, with the zone's offset kept between rows.
    LocalTimeText m_rowClock;
};
