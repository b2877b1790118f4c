#pragma once

#include "ui/test/fast/store/RangeLoaderBase.h"

class QSqlDatabase;

namespace UI {

// The Z512 fast-curve page's range loader: DataLoader's twin for "vuviV512.db", thinning to
// about 5000 rows. It takes the file of the page's open connection and reads through a
// read-only connection of its own, so the page's connection is never used from the loader
// thread. Rows hold 8 values; value lists 8 to 35 are all 0.
class DataLoader : public RangeLoaderBase
{
    Q_OBJECT

public:
    static constexpr int kRowBound = 5000;

    DataLoader(const QSqlDatabase& db, QObject* parent = nullptr);

    void queryRange(double lower, double upper, qint64 step) override;

public slots:
    void loadData(double lower, double upper);

protected:
    bool readyToRead() override;

private:
    QString dbPath;
    bool dbOpen = false;
    QString dbError;
};

} // namespace UI
