/*
 * Supplies the range loader with its store access: a read-only connection opened on demand and
 * kept for later loads, from which queryRange() takes the database name to read.
 */
#include "ui/test/fast/store/DataLoader.h"

#include <QDebug>

DataLoader::DataLoader(const QString& dbPath, const QString& connectionName, QObject* parent)
    : RangeLoaderBase(kRowBound, parent)
    , dbPath(dbPath)
    , connectionName(connectionName)
{
}

DataLoader::~DataLoader()
{
    closeConnection();
}

void DataLoader::closeConnection()
{
    db.close();
}

void DataLoader::loadData(double lower, double upper)
{
    runLoad(lower, upper);
}

// The connection is made on the first load, in the loader thread.
bool DataLoader::readyToRead()
{
    if (db.isOpen() || db.open(connectionName, dbPath, StoreConnection::ReadOnly))
        return true;
    // The error is read before close(); the connection is then left closed, so the next call tries
    // to open it again.
    qDebug() << "database error:" << db.lastError();
    db.close();
    return false;
}

void DataLoader::queryRange(double lower, double upper, qint64 step)
{
    if (!db.handle())
        qFatal("Not an SQLite database");
    readRange(db.database().databaseName(), lower, upper, step);
}
