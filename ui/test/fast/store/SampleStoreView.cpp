/*
 * Checks a store, opens it read-only and caches what browsing asks for. Opening goes in a fixed
 * order: the check, a connection to look for the x index, an index made in place or in a copy
 * where it is missing, a second connection to the result, and then the first rows. readRms and
 * readRow query that connection later, and readRms needs the selection read at opening to know how
 * many values a row must hold.
 */
#include "ui/test/fast/store/SampleStoreView.h"

#include "ui/test/fast/store/SampleStoreCheck.h"
#include "ui/test/fast/store/SampleRangeQuery.h"
#include "ui/test/fast/store/SampleStoreFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// False also when the query itself fails, so an unreadable schema looks like a missing object.
bool hasObject(QSqlDatabase& db, const char* type, const char* name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?"));
    q.addBindValue(QString::fromLatin1(type));
    q.addBindValue(QString::fromLatin1(name));
    return q.exec() && q.next();
}

} // namespace

SampleStoreView::SampleStoreView() = default;

SampleStoreView::~SampleStoreView()
{
    close();
}

bool SampleStoreView::isOpen() const
{
    return m_conn.isOpen();
}

void SampleStoreView::close()
{
    // The connection goes first: it may have the copy open, and Windows does not delete an open
    // file.
    m_conn.close();
    m_copyDir.reset();
    m_sourcePath.clear();
    m_readPath.clear();
    m_sampleCount = 0;
    m_firstSampleTime = QDateTime();
    m_rmsSelection.clear();
    m_hasRmsHeader = false;
}

bool SampleStoreView::open(const QString& path, Origin origin, QString* error)
{
    if (openStore(path, origin, error))
        return true;
    // openStore can fail with its paths, copy or summary already set. Closing here resets them
    // all, so no failed path has to do it.
    close();
    return false;
}

bool SampleStoreView::openStore(const QString& path, Origin origin, QString* error)
{
    close();
    // A file that is no sample store is refused here, before anything of it is shown.
    SampleStoreCheck::Summary summary;
    QString reason;
    const auto depth = origin == WorkingFile ? SampleStoreCheck::OwnRecording : SampleStoreCheck::FullCheck;
    if (!SampleStoreCheck::check(path, &summary, &reason, depth)) {
        qDebug() << "Error opening database:" << reason;
        return fail(error, reason);
    }
    if (!m_conn.open(QStringLiteral("store_view"), path, StoreConnection::ReadOnly)) {
        const QString text = m_conn.lastError();
        qDebug() << "Error opening database:" << text;
        m_conn.close();
        return fail(error, text);
    }
    m_sourcePath = path;
    m_readPath = path;

    QSqlDatabase& db = m_conn.database();
    // Only the index name is tested, not its columns.
    if (!hasObject(db, "index", "idx_dp_id")) {
        // Our reading connection must be gone before ensureIndexes writes to the file. It is
        // opened again below on m_readPath, which by then may name the copy.
        m_conn.close();
        QString text;
        if (origin == WorkingFile) {
            if (!SampleStoreFiles::ensureIndexes(path, &text))
                return fail(error, text);
        } else {
            // The user's file stays as it is; the index goes into a copy of our own.
            m_copyDir = std::make_unique<QTemporaryDir>(QDir::current().filePath(QStringLiteral("browse-XXXXXX")));
            const QString copy = m_copyDir->filePath(QFileInfo(path).fileName());
            // The directory is tested before the copy is tried. If it could not be made, text is
            // still empty and the general message is used.
            if (!m_copyDir->isValid() || !SampleStoreFiles::copyStore(path, copy, &text)) {
                m_copyDir.reset();
                return fail(error, text.isEmpty() ? QStringLiteral("no room for a browsing copy") : text);
            }
            m_readPath = copy;
        }
        if (!m_conn.open(QStringLiteral("store_view"), m_readPath, StoreConnection::ReadOnly)) {
            const QString text2 = m_conn.lastError();
            m_conn.close();
            m_copyDir.reset();
            return fail(error, text2);
        }
    }
    // The count comes from the check, not from a query on this connection.
    m_sampleCount = summary.rows;
    if (!readSummary(&reason)) {
        qDebug() << "Error opening database:" << reason;
        return fail(error, reason);
    }
    qDebug() << "opening database: OK";
    return true;
}

bool SampleStoreView::readSummary(QString* error)
{
    QSqlDatabase& db = m_conn.database();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT y FROM data_points LIMIT 1")))
            return fail(error, q.lastError().text());
        if (q.next()) {
            // The stamp is the text before the first comma. One that does not parse leaves the
            // time invalid, but the store still opens.
            const QString stamp = q.value(0).toString().section(QLatin1Char(','), 0, 0);
            m_firstSampleTime = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
        }
    }
    if (hasObject(db, "table", "rms_points")) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT y FROM rms_points LIMIT 1")))
            return fail(error, q.lastError().text());
        if (q.next()) {
            // Set for an empty header too, so that a recording without RMS quantities differs from
            // a store without the row.
            m_hasRmsHeader = true;
            const QString header = q.value(0).toString();
            // An empty header is a recording without RMS quantities, not quantity 0.
            if (!header.isEmpty()) {
                // "0,2,5" selects the quantities 0, 2 and 5, and readRms then expects three values
                // in each row.
                for (const QString& part : header.split(QLatin1Char(',')))
                    m_rmsSelection.append(part.toInt());
            }
            qDebug() << header.section(QLatin1Char(','), 0, 0) << m_rmsSelection;
        }
    }
    return true;
}

RmsRange SampleStoreView::readRms(double lower, double upper) const
{
    RmsRange range;
    if (!m_conn.isOpen())
        return range;
    QSqlQuery q(m_conn.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT x, y FROM rms_points WHERE x >= ? AND x <= ?"));
    q.addBindValue(lower);
    q.addBindValue(upper);
    // Fails when the store has no rms_points, and ok stays false. A range that merely holds no
    // rows returns ok true with empty lists.
    if (!q.exec())
        return range;
    range.ok = true;
    const qsizetype n = m_rmsSelection.size();
    range.values.resize(n);
    while (q.next()) {
        const QStringList parts = q.value(1).toString().split(QLatin1Char(','));
        // The first and last fields are passed over: with three quantities a row needs five
        // fields, and fields 1 to 3 are the values. This also drops the header row, which never
        // has n + 2 fields.
        if (parts.size() != n + 2)
            continue;
        range.keys.append(q.value(0).toDouble());
        // A key and its values are appended together, so position i means the same row in keys and
        // in each list.
        for (qsizetype j = 0; j < n; ++j)
            range.values[j].append(parts[j + 1].toDouble());
    }
    return range;
}

QList<double> SampleStoreView::readRow(qint64 key) const
{
    if (!m_conn.isOpen())
        return {};
    QSqlQuery q(m_conn.database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT y FROM data_points WHERE x = ? LIMIT 1"));
    // The whole-number key is compared with a REAL column: 5 finds 5.0, but a row at 5.5 cannot be
    // reached.
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return {};
    const QByteArray text = q.value(0).toString().toUtf8();
    // The list gets its full size first, because parseValues writes through the raw pointer.
    QList<double> values(SampleRangeQuery::kValueLists);
    SampleRangeQuery::parseValues(text.constData(), int(text.size()), values.data());
    return values;
}
