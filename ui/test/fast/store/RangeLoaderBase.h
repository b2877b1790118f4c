#pragma once

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

class SampleSummary;

// What the two range loaders share: the signals a load emits and its course. A load logs the
// range, works out the thinning step for the loader's row bound, reports it, lets the loader make
// sure its store can be read, reads the thinned rows and ends with finished, whatever happened.
class RangeLoaderBase : public QObject
{
    Q_OBJECT

public:
    // From any thread: the load under way ends at once (its rows are not sent) and so does every
    // later one. For an owner that is about to drop the loader.
    void cancel() { cancelled = true; }
    // A min/max summary of the store: once it is ready, a thinned load of a range wide enough for
    // it reads its envelope instead of the store's rows. Set before the loader's first load.
    void setSummary(std::shared_ptr<const SampleSummary> summary) { m_summary = std::move(summary); }

signals:
    // Every load emits state first and finished last, exactly once; dataLoaded in between when
    // the store could be read: the keys, and 36 value lists (U1, I1 … I6, Urms1 … Irms6, P1 … P6,
    // Iq1 … Iq6) as long as the key list.
    void state(const QString& text);
    void dataLoaded(QList<double> xData, QList<QList<double>> yData);
    void finished();

protected:
    RangeLoaderBase(int rowBound, QObject* parent);

    void runLoad(double lower, double upper);
    // The thinned read of path; no dataLoaded when the file cannot be opened or the loader was
    // cancelled. A read that ended early says why in state, and sends the rows it has.
    void readRange(const QString& path, double lower, double upper, qint64 step);

    // Makes sure the store can be read (a failure is logged); then queryRange reads it.
    virtual bool readyToRead() = 0;
    virtual void queryRange(double lower, double upper, qint64 step) = 0;

private:
    int rowBound;
    std::atomic_bool cancelled{false};
    std::shared_ptr<const SampleSummary> m_summary;
};
