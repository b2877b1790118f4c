#pragma once

#include "iec/store/IecStoreSession.h"

#include <QString>

#include <functional>

// The writer thread of an IEC recording session. It opens the session file with a connection of
// its own, writes the begin keys and reports the opening (an empty text, or SQLite's error); then
// it writes the queued rows in batches (every 500 ms, or as soon as 200 rows wait) until the
// session is stopped, writes the end keys, checkpoints the log into the file and closes the
// connection. After a failed batch, or at the size limit, it writes no more rows but keeps the
// connection until the stop.
class IecStoreWriter
{
public:
    static void run(IecStoreSession* s, const std::function<void(const QString& error)>& opened);
    static QString schema();
    static constexpr qint64 SizeLimit = qint64(1) << 32;

private:
    static bool open(IecStoreSession* s, QString* err);
    static void writeMeta(IecStoreSession* s, const char* key, const QString& value);
    static bool writeBatch(IecStoreSession* s, const std::deque<IecStoreSession::Row>& rows);
    static void close(IecStoreSession* s);
};
