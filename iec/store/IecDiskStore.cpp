/*
 * Runs one recording session at a time: begin() clears out the folder, takes the file's lock and
 * starts the writer thread, append() feeds the thread's queue, and end() stops the thread and
 * waits for it. The session object outlives end(), so path and counters can still be asked for and
 * the file still read, until dropSession() lets it go. Queue and stop flag are shared with the
 * writer under the session's mutex, while the counters are atomics. The ids of live sessions are
 * shared by all stores of the process under a separate mutex.
 */
#include "iec/store/IecDiskStore.h"

#include "iec/store/IecStoreSession.h"
#include "iec/store/IecStoreWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <future>
#include <limits>

namespace {

// Guards the set of live ids and the set of logged paths in keptAsInterrupted(). It is not
// recursive: calling isLive() while holding it would deadlock.
QMutex& registryMutex()
{
    static QMutex m;
    return m;
}

// The caller must hold registryMutex() for as long as it uses the reference. The set knows this
// process only; writers in other processes show through their lock files.
QSet<QString>& liveSessions()
{
    static QSet<QString> ids;
    return ids;
}

constexpr qint64 MinFreeBytes = 209715200; // 200 MiB

} // namespace

// The id is registered before any file can carry it, so a purge in this process never meets a file
// of this store with an unknown id. All recordings of one store share the id.
IecDiskStore::IecDiskStore(QObject* parent)
    : QObject(parent)
    , sessId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QMutexLocker lock(&registryMutex());
    liveSessions().insert(sessId);
}

IecDiskStore::~IecDiskStore()
{
    // The writer has to be joined before the session goes: destroying a std::thread that is still
    // joinable terminates the program.
    end();
    {
        QMutexLocker lock(&registryMutex());
        liveSessions().remove(sessId);
    }
    closeReadHandle();
    session.reset();
}

QString IecDiskStore::defaultDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/norm");
}

// Pads the index to three digits: quantity 2 of unit 5 has index 2 * 12 + 5 = 29, so its value
// column is c029.
QString IecDiskStore::colName(char letter, int index)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(index, 3, 10, QLatin1Char('0'));
}

bool IecDiskStore::isLive(const QString& sess)
{
    QMutexLocker lock(&registryMutex());
    return liveSessions().contains(sess);
}

// A file whose writer lock a live process (this one included) holds is being recorded.
bool IecDiskStore::heldByWriter(const QString& path)
{
    const QString lockPath = path + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return false;
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
    // Does not wait. A lock that cannot be taken for another reason, such as missing rights, also
    // counts as held, so in doubt the recording stays.
    if (!probe.tryLock(0))
        return true;
    probe.unlock();
    return false;
}

// The main file goes first. If it cannot be removed, its -wal file must stay too, as that may hold
// committed rows not yet moved into the main file.
bool IecDiskStore::removeRecording(const QString& path)
{
    if (heldByWriter(path) || !QFile::remove(path))
        return false;
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return true;
}

// The meta keys of a recording file; false when it cannot be opened.
bool IecDiskStore::readMetaTable(const QString& path, QHash<QString, QString>* meta)
{
    meta->clear();
    sqlite3* db = nullptr;
    if (!QFileInfo(path).isFile()
        || sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
               != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 3000);
    sqlite3_stmt* st = nullptr;
    // Without a readable meta table the hash stays empty, yet the result is true: it tells only
    // that the file could be opened.
    if (sqlite3_prepare_v2(db, "SELECT k,v FROM meta", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            meta->insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return true;
}

// Each output may be null. For exported, -1 means that the file could not be opened, and 0 that
// the key is missing, not a number or really 0.
void IecDiskStore::readFileMeta(const QString& path, int* exported, int* period, QString* device, QString* sess)
{
    QHash<QString, QString> meta;
    const bool opened = readMetaTable(path, &meta);
    auto number = [&meta](const char* key) {
        bool ok = false;
        const int n = meta.value(QLatin1String(key)).toInt(&ok);
        return ok ? n : 0;
    };
    if (exported)
        *exported = opened ? number("exported") : -1;
    if (period)
        *period = number("period");
    if (device)
        *device = meta.value(QStringLiteral("device"));
    if (sess)
        *sess = meta.value(QStringLiteral("sess"));
}

// A recording whose session did not end ("closed" still "0") and that no live store or writer
// holds: what was committed before a crash or a kill. It is kept, and its place logged once.
bool IecDiskStore::keptAsInterrupted(const QString& path, const QHash<QString, QString>& meta)
{
    const QString sess = meta.value(QStringLiteral("sess"));
    // isLive() takes and releases the registry mutex itself, so it has to come before the lock
    // below.
    if (sess.isEmpty() || meta.value(QStringLiteral("closed")) != QLatin1String("0") || isLive(sess)
        || heldByWriter(path))
        return false;
    static QSet<QString> logged;
    QMutexLocker lock(&registryMutex());
    if (!logged.contains(path)) {
        logged.insert(path);
        qWarning("IEC recording of a session that did not end is kept: %s", qUtf8Printable(QDir::toNativeSeparators(path)));
    }
    return true;
}

// While a recording runs this returns true and changes nothing, even for another device or period.
// On failure no session is left, and err, if given, says why.
bool IecDiskStore::begin(const QString& device, int periodMs, const QString& dirIn, QString* err)
{
    if (session && session->writeOpen.load())
        return true;
    if (session)
        dropSession();

    const QString dir = dirIn.isEmpty() ? defaultDir() : dirIn;
    if (!QDir().mkpath(dir)) {
        if (err)
            *err = tr("Cannot create data directory: %1").arg(dir);
        return false;
    }
    const QStorageInfo volume(dir);
    // A volume that cannot tell its free space (a negative value) does not prevent the recording.
    if (volume.isValid() && volume.isReady() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < MinFreeBytes) {
        if (err)
            *err = tr("Less than 200 MB disk space left, cannot start recording.");
        return false;
    }

    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|]"));
    // Only the file name uses the cleaned text, so "A/B:1" becomes "A_B_1"; the comparison with
    // stored recordings below uses the device name as given.
    QString clean = QString(device).replace(unsafe, QStringLiteral("_"));
    if (clean.isEmpty())
        clean = QStringLiteral("dev");

    // Keep at most three recordings in the folder (newest first), never a file another session
    // of this device left, nor an exported one; a recording that a crash cut short is kept
    // beside them. Every session records into a file of its own.
    int kept = 0;
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Time);
    for (const QFileInfo& fi : files) {
        const QString p = fi.absoluteFilePath();
        QHash<QString, QString> meta;
        readMetaTable(p, &meta);
        const QString sess = meta.value(QStringLiteral("sess"));
        // The order of the cases matters. An exported file goes even if its session was cut short,
        // and an interrupted one is passed over before the device and the count are looked at, so
        // it takes none of the three places.
        if (meta.value(QStringLiteral("exported")) == QLatin1String("1")) {
            removeRecording(p);
        } else if (sess != sessId && keptAsInterrupted(p, meta)) {
            continue;
        } else if (meta.value(QStringLiteral("device")) == device && sess != sessId) {
            removeRecording(p);
        } else if (kept >= 3) {
            removeRecording(p);
        } else {
            ++kept;
        }
    }
    const QString base = QStringLiteral("%1_%2").arg(clean, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString path = QDir(dir).absoluteFilePath(base + QStringLiteral(".db"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).absoluteFilePath(QStringLiteral("%1_%2.db").arg(base).arg(n));

    auto s = std::make_unique<IecStoreSession>();
    s->path = path;
    s->device = device;
    s->periodMs = periodMs;
    s->sess = sessId;
    // Locked before the writer thread starts, so a purge in another process finds the file held
    // while it is being set up.
    s->lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    s->lock->setStaleLockTime(0);
    if (!s->lock->tryLock(0)) {
        if (err)
            *err = tr("The recording file %1 is being written by another program.").arg(path);
        return false;
    }

    // The writer reports the result of opening through this promise, and begin() blocks until
    // then; an empty text means success. The callback must be called exactly once: without a call
    // begin() would wait forever, and a second set_value() throws.
    std::promise<QString> opened;
    std::future<QString> result = opened.get_future();
    // Stays valid when the unique_ptr is moved into the member below, since the session itself
    // does not move.
    IecStoreSession* raw = s.get();
    s->writer = std::thread([raw, &opened] {
        IecStoreWriter::run(raw, [&opened](const QString& e) { opened.set_value(e); });
    });
    const QString openError = result.get();
    if (!openError.isEmpty()) {
        s->writer.join();
        s->lock->unlock();
        if (err)
            *err = openError;
        return false;
    }
    session = std::move(s);
    return true;
}

// Rows are dropped silently while nothing records. Missing values at the end are filled with NaN,
// and values beyond the 108 columns are ignored.
void IecDiskStore::append(qint64 ms, const QList<double>& values)
{
    if (!session || !session->writeOpen.load())
        return;
    const qsizetype n = qMin<qsizetype>(IecStoreSession::Columns, values.size());
    bool batchDue = false;
    {
        std::lock_guard<std::mutex> lock(session->mutex);
        if (session->stop)
            return;
        // Bounds the memory when the disk cannot keep up: 20000 rows of 872 bytes are about 17 MB,
        // or 2.8 hours at 500 ms. The oldest 2500 go in one block, leaving 17500 before the new
        // row is added.
        if (session->queue.size() >= 20000) {
            session->queue.erase(session->queue.begin(), session->queue.begin() + 2500);
            session->lostRows += 2500;
        }
        // Filled where it lies in the queue: a row is copied once.
        IecStoreSession::Row& row = session->queue.emplace_back();
        row.ms = ms;
        std::copy(values.cbegin(), values.cbegin() + n, row.v.begin());
        std::fill(row.v.begin() + n, row.v.end(), std::numeric_limits<double>::quiet_NaN());
        // Equality, not >=, gives one wake-up as the queue reaches 200 rows, not one for each
        // further row while the writer is behind.
        batchDue = session->queue.size() == IecStoreSession::BatchRows;
    }
    // The writer acts on a full batch (or its 500 ms): waking it for every row would only make it
    // check the queue and sleep again, a thread switch per row.
    if (batchDue)
        session->wake.notify_one();
}

// May be called repeatedly: once the thread is joined, only the read connection is closed, and the
// next read opens it again.
void IecDiskStore::end()
{
    if (!session)
        return;
    if (session->writer.joinable()) {
        {
            // The flag is set under the mutex so that the writer cannot check it, miss the
            // notification and then go to sleep.
            std::lock_guard<std::mutex> lock(session->mutex);
            session->stop = true;
        }
        session->wake.notify_all();
        session->writer.join();
        // Released only after the join, as the writer may write to the file until then.
        if (session->lock)
            session->lock->unlock();
    }
    closeReadHandle();
}

void IecDiskStore::dropSession()
{
    end();
    closeReadHandle();
    session.reset();
}

void IecDiskStore::discard()
{
    // Copied first, because dropSession() destroys the session that holds the path.
    const QString p = session ? session->path : QString();
    dropSession();
    if (!p.isEmpty()) {
        QFile::remove(p);
        QFile::remove(p + QStringLiteral("-wal"));
        QFile::remove(p + QStringLiteral("-shm"));
    }
}

bool IecDiskStore::isOpen() const
{
    return session && session->writeOpen.load();
}

int IecDiskStore::periodMs() const
{
    return session ? session->periodMs : 0;
}

qint64 IecDiskStore::rows() const
{
    return session ? session->rows.load() : 0;
}

int IecDiskStore::queuedRows() const
{
    if (!session)
        return 0;
    // The deque, unlike the atomic counters, cannot be read while the writer may be changing it.
    std::lock_guard<std::mutex> lock(session->mutex);
    return int(session->queue.size());
}

qint64 IecDiskStore::firstMs() const
{
    return session ? session->firstMs.load() : 0;
}

qint64 IecDiskStore::fileBytes() const
{
    return session ? session->fileBytes.load() : 0;
}

int IecDiskStore::lostRows() const
{
    return session ? session->lostRows.load() : 0;
}

int IecDiskStore::writeState() const
{
    return session ? session->writeState.load() : 0;
}

bool IecDiskStore::fileExists() const
{
    return session && !session->path.isEmpty() && QFileInfo::exists(session->path);
}

QString IecDiskStore::path() const
{
    return session ? session->path : QString();
}
