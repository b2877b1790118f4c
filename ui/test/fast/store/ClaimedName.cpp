/*
 * Hands out names that are unique within the process by recording them in two static sets, one for
 * files and one for connections, behind a single mutex. The constructor tries numbered candidates
 * until one is free; release() takes the entry out again, and a move passes the entry on without
 * touching the set.
 */
#include "ui/test/fast/store/ClaimedName.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>

namespace {

QMutex& poolLock()
{
    static QMutex lock;
    return lock;
}

// The caller must hold poolLock() for as long as it uses the returned reference.
QSet<QString>& pool(ClaimedName::Kind kind)
{
    static QSet<QString> files;
    static QSet<QString> connections;
    return kind == ClaimedName::FileName ? files : connections;
}

// "data.db" -> "data-2.db"; "sampling_writer" -> "sampling_writer-2".
QString numbered(const QString& wanted, int n, bool beforeExtension)
{
    if (n == 1)
        return wanted;
    const int slash = wanted.lastIndexOf(QLatin1Char('/'));
    const int dot = wanted.lastIndexOf(QLatin1Char('.'));
    const QString mark = QStringLiteral("-%1").arg(n);
    // The dot must follow at least one character of the file name: "data.db" becomes "data-2.db",
    // but ".db" becomes ".db-2" and "dir.x/data" becomes "dir.x/data-2".
    if (beforeExtension && dot > slash + 1)
        return wanted.left(dot) + mark + wanted.mid(dot);
    return wanted + mark;
}

// Files are told apart by their absolute path, so "data.db" and "./data.db" are one file.
QString keyOf(ClaimedName::Kind kind, const QString& name)
{
    return kind == ClaimedName::FileName ? QFileInfo(name).absoluteFilePath() : name;
}

} // namespace

ClaimedName::ClaimedName(Kind kind, const QString& wanted)
    : m_kind(kind)
{
    // Held across test and insert, so two threads cannot both find the same candidate free.
    QMutexLocker locker(&poolLock());
    QSet<QString>& taken = pool(kind);
    for (int n = 1;; ++n) {
        const QString candidate = numbered(wanted, n, kind == FileName);
        const QString key = keyOf(kind, candidate);
        // A connection registered by code that does not claim its names is taken as well.
        if (taken.contains(key) || (kind == ConnectionName && QSqlDatabase::contains(candidate)))
            continue;
        taken.insert(key);
        m_name = candidate;
        // Kept so that release() removes exactly what was inserted, even if the working directory
        // has changed since.
        m_key = key;
        return;
    }
}

ClaimedName::~ClaimedName()
{
    release();
}

ClaimedName::ClaimedName(ClaimedName&& other) noexcept
    : m_kind(other.m_kind)
    , m_name(std::move(other.m_name))
    , m_key(std::move(other.m_key))
{
    other.m_name.clear();
    other.m_key.clear();
}

ClaimedName& ClaimedName::operator=(ClaimedName&& other) noexcept
{
    if (this != &other) {
        release();
        m_kind = other.m_kind;
        m_name = std::move(other.m_name);
        m_key = std::move(other.m_key);
        other.m_name.clear();
        other.m_key.clear();
    }
    return *this;
}

void ClaimedName::release()
{
    // Default-constructed and moved-from objects hold no key and have nothing to give back.
    if (m_key.isEmpty())
        return;
    QMutexLocker locker(&poolLock());
    pool(m_kind).remove(m_key);
    m_name.clear();
    m_key.clear();
}
