#pragma once

#include "ui/test/fast/store/RangeLoaderBase.h"
#include "ui/test/fast/store/StoreConnection.h"

// The fast-sampling page's range loader. It lives in the page's loader thread and is asked for
// ranges only through its LoaderGate: loadData thins the range to at most about 50000 rows (the
// step grows with the span) and reads them from the store, which it opens read-only, so browsing
// never writes the user's file.
class DataLoader : public RangeLoaderBase
{
    Q_OBJECT

public:
    static constexpr int kRowBound = 50000;

    DataLoader(const QString& dbPath, const QString& connectionName, QObject* parent = nullptr);
    ~DataLoader() override;

    // Closes the loader's connection; the owner calls it once the loader thread has ended.
    void closeConnection();

    void queryRange(double lower, double upper, qint64 step) override;

public slots:
    void loadData(double lower, double upper);

protected:
    bool readyToRead() override;

private:
    StoreConnection db;
    QString dbPath;
    QString connectionName;
};
