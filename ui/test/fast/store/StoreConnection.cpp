#include "ui/test/fast/store/StoreConnection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

StoreConnection::~StoreConnection()
{
    close();
}

bool StoreConnection::open(const QString& baseName, const QString& path, Mode mode, int busyTimeoutMs)
{
    close();
    m_name = ClaimedName(ClaimedName::ConnectionName, baseName);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name.name());
    m_db.setDatabaseName(path);
    QStringList options;
    if (mode == ReadOnly)
        options << QStringLiteral("QSQLITE_OPEN_READONLY");
    if (busyTimeoutMs > 0)
        options << QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    m_db.setConnectOptions(options.join(QLatin1Char(';')));
    return m_db.open();
}

void StoreConnection::close()
{
    if (m_name.isEmpty())
        return;
    const QString name = m_name.name();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    m_name = ClaimedName();
}

QString StoreConnection::lastError() const
{
    return m_db.lastError().text();
}

sqlite3* StoreConnection::handle() const
{
    if (!m_db.isOpen() || !m_db.driver())
        return nullptr;
    const QVariant v = m_db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}
