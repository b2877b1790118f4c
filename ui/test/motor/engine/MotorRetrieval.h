#pragma once

#include "ui/test/motor/engine/MotorTraceFormat.h"
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class MotorTestEngine;

// The retrieval of a motor test's recorded traces over the engine's link, without widgets: the
// duration and length queries, then for each channel its trace request and block, read as the
// page's MotorTraceFormat says, into the page's data table (its MotorTraceTable, kept here). The
// requests and the link's reader run in the GUI thread, which keeps its events running; each
// complete block is decoded and stored into the table by a task on the global thread pool while
// the next one comes, and a watchdog task there watches the retrieval for more than kSilenceMs
// without a byte.
//
// Every end of a retrieval that got past the length query (done, the watchdog's silence limit, a
// stop, a refused block, the link gone) goes through one path: the running flag is cleared, the
// link is back in text mode, the watchdog is ended, and ended() says how it went, in the GUI
// thread. The watchdog itself only reads the clock and the shared atomics; it touches no widget
// and no signal of the page.
class MotorRetrieval : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Done,
        NotConnected, // no link, or it went during the retrieval
        Busy,         // another operation of the engine waits
        NoDuration,   // no duration reply in shape
        NoLength,     // no length reply in shape, or n is 0 or less
        TooLong,      // n is beyond what the test can have recorded (valueLimit)
        TimedOut,     // the analyser stayed silent for more than kSilenceMs during a trace
        Stopped,      // the user asked to stop
        BadScale,     // a 16-bit block came with a scale factor of 0, NaN or infinity
        Gone,         // the engine was destroyed while the retrieval waited
    };

    // A channel to fetch: its column in the table and its name in the trace request ("U,1").
    struct Channel
    {
        int column = 0;
        QString name;
    };

    static constexpr int kSilenceMs = 3000;
    static constexpr int kWatchdogPollMs = 30;
    static constexpr int kBlockPollMs = 10;

    explicit MotorRetrieval(MotorTestEngine* link, const MotorTraceFormat& format = {}, QObject* parent = nullptr);
    // Ends a watchdog that still runs and waits for it (within one poll), and for the traces
    // still being stored.
    ~MotorRetrieval() override;

    const MotorTraceFormat& format() const { return m_format; }
    void setFormat(const MotorTraceFormat& format) { m_format = format; }
    // The page's data table: its shape is the page's; a retrieval that gets past the length query
    // empties it, stores every complete trace and, once it is done, writes the time column.
    MotorTraceTable& table() { return m_table; }
    const MotorTraceTable& table() const { return m_table; }

    // The retrieval. stopRequested is polled (after each trace, or in every round of the wait
    // when the format stops at once); a null one never stops.
    Outcome run(const QList<Channel>& channels, const std::function<bool()>& stopRequested = {});
    bool isRunning() const;

    // Of the latest retrieval: the recorded duration in seconds, n, the most values the test can
    // have recorded, the rows the table keeps (n, at most the table's rows), the time of a row in
    // the format's unit, the traces it stored, and the channel and scale factor of a refused
    // block.
    double duration() const { return m_duration; }
    int valueCount() const { return m_n; }
    qint64 valueLimit() const { return m_limit; }
    int rowCount() const;
    double timeAt(int row) const;
    // The time between two rows (0 before a fetch).
    double timeStep() const;
    int storedTraces() const { return m_stored; }
    QString failedChannel() const { return m_failedChannel; }
    float failedScale() const { return m_failedScale; }

    // The most values a test of that duration can have recorded in this format.
    qint64 limitFor(double seconds) const;
    // The same for a format: at most format.maxValues, whatever seconds is (any size, not finite).
    static qint64 valueLimit(const MotorTraceFormat& format, double seconds);

signals:
    // Past the length query, before the first request: n values per trace.
    void fetchStarted(int n);
    void channelStarted(const QString& name);
    // Values of the trace in progress received so far (0 at each channel's start).
    void progressed(int values);
    // A channel's complete trace is in the table (its first rowCount() values); column 0: the
    // time column is.
    void traceStored(int column);
    // The user's stop was first seen while a trace is still coming (format Stop::AfterTrace).
    void stopNoticed();
    // The one end of every retrieval that emitted fetchStarted.
    void ended(MotorRetrieval::Outcome outcome);

private:
    Outcome fetch(const QList<Channel>& channels, const std::function<bool()>& stopRequested);
    // Waits for the block of the trace in progress; Done when it is complete.
    Outcome waitForBlock(const std::function<bool()>& stopRequested);
    Outcome finish(Outcome outcome);
    // The block received for column decoded and stored into the table on the thread pool.
    void storeTrace(int column);
    // traceStored for every trace stored by now, or (wait) for every one still being stored.
    void announceStored(bool wait);
    void startWatchdog();
    void retrievalWatchdog();
    void stampReceipt();

    MotorTestEngine* m_link;
    MotorTraceFormat m_format;
    double m_duration = 0.0;
    int m_n = 0;
    qint64 m_limit = 0;
    QString m_failedChannel;
    float m_failedScale = 0.0f;
    int m_stored = 0;
    MotorTraceTable m_table;
    struct PendingTrace
    {
        int column;
        QFuture<void> stored;
    };
    QList<PendingTrace> m_pending;
    // Shared with the watchdog beside the engine's retrieving, expectedCount and lastRecvMs: that
    // the watchdog ended the retrieval.
    std::atomic<bool> m_silenced{false};
    // Wakes the watchdog from its poll when the retrieval ends.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    QFuture<void> m_watchdog;
};
