#include "ui/test/fast/store/UIDataLoader.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

namespace UI {

// What the loader needs of the page's connection is read here, in the page's thread.
DataLoader::DataLoader(const QSqlDatabase& db, QObject* parent)
    : RangeLoaderBase(kRowBound, parent)
    , dbPath(db.databaseName())
    , dbOpen(db.isOpen())
    , dbError(db.lastError().text())
{
}

void DataLoader::loadData(double lower, double upper)
{
    runLoad(lower, upper);
}

bool DataLoader::readyToRead()
{
    if (!dbOpen)
        qDebug() << "dtatbase error:" << dbError;
    return dbOpen;
}

void DataLoader::queryRange(double lower, double upper, qint64 step)
{
    readRange(dbPath, lower, upper, step);
}

} // namespace UI
