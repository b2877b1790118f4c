/*
 * Carries out one load: runLoad() works out the step and calls the subclass's readyToRead() and
 * queryRange(), and readRange() sends the rows from the summary's envelope or else from the store.
 * The cancelled flag is shared by both and handed on to the reads, so a cancel can also end a read
 * under way.
 */
#include "ui/test/fast/store/RangeLoaderBase.h"

#include "ui/test/fast/store/SampleRangeQuery.h"
#include "ui/test/fast/store/SampleSummary.h"

#include <QDebug>
#include <QElapsedTimer>

RangeLoaderBase::RangeLoaderBase(int rowBound, QObject* parent)
    : QObject(parent)
    , rowBound(rowBound)
{
}

void RangeLoaderBase::runLoad(double lower, double upper)
{
    qDebug() << lower << upper;
    QElapsedTimer timer;
    timer.start();
    const quint64 span = SampleRangeQuery::span(lower, upper);
    // A span of 200000 samples with a rowBound of 50000 gives step 4.
    const qint64 step = SampleRangeQuery::step(lower, upper, rowBound);
    emit state(tr("%1 samples, decimation %2").arg(span).arg(step));
    // cancelled is tested first, so a cancelled load never calls readyToRead().
    if (!cancelled && readyToRead()) {
        queryRange(lower, upper, step);
        qDebug() << "Query ok" << timer.elapsed();
    }
    emit finished();
}

void RangeLoaderBase::readRange(const QString& path, double lower, double upper, qint64 step)
{
    QElapsedTimer timer;
    timer.start();
    if (const int level = SampleSummary::levelFor(lower, upper);
        step > 1 && level >= 0 && m_summary && m_summary->isReady()) {
        SampleSummary::Envelope envelope = m_summary->readEnvelope(lower, upper, level, &cancelled);
        if (cancelled)
            return;
        // An envelope that is not ok falls through to the store's rows, as does a step of 1.
        if (envelope.ok) {
            qDebug() << "envelope of level" << level << "time:" << timer.elapsed();
            emit dataLoaded(envelope.xData, envelope.yData);
            return;
        }
    }
    SampleRangeQuery::Result rows = SampleRangeQuery::read(path, lower, upper, step, rowBound, &cancelled);
    if (!rows.opened) {
        qDebug() << "无法打开数据库";
        return;
    }
    if (cancelled)
        return;
    if (!rows.error.isEmpty()) {
        qDebug() << "Query error:" << rows.error;
        emit state(tr("the sample file cannot be read: %1").arg(rows.error));
    }
    qDebug() << "间隔查询时间:" << timer.elapsed();
    emit dataLoaded(rows.xData, rows.yData);
}
