#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// A settings form's own queue of queries: one query at a time goes out (querySent), the reply to
// it moves the queue on (next), and a query that gets no reply within the time limit is given up
// (queryTimedOut), so an analyser that never answers cannot stall the readback. When the last
// query is done the queue is idle again and says so once (finished).
class ReadbackQueue : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeLimitMs = 2000;

    explicit ReadbackQueue(QObject* parent = nullptr);

    void setTimeLimit(int ms) { m_timer.setInterval(ms); }
    int timeLimit() const { return m_timer.interval(); }

    // Starts the queue with these queries and sends the first; false, and nothing changes, while a
    // queue is running.
    bool start(const QStringList& queries);
    // Stops without sending or finishing (the analyser identified itself anew).
    void clear();
    // The query in flight is done: sends the next one or finishes.
    void next();

    bool isRunning() const { return m_running; }
    QString current() const { return m_current; }
    QStringList pending() const { return m_pending; }

signals:
    void querySent(const QString& query);
    void queryTimedOut(const QString& query);
    void finished();

private:
    QStringList m_pending;
    QString m_current;
    bool m_running = false;
    QTimer m_timer;
};
