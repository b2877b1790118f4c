#pragma once

#include "store/Level1OnFile.h"
#include "store/RecordingLayout.h"
#include "store/SamplePyramid.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QVarLengthArray>

#include <vector>

class LvrtStoreWorker;
struct RecordingCurve;
struct RecordingRequest;
struct RecordingWindow;

// How pages see the recording of a store worker, in the store's own terms: the points of some
// series for a window of samples at a pixel width (the store chooses the level of detail and
// gives at most a minimum and a maximum per pixel column), exact rows for the analyses, and a
// notification of the samples recorded so far.
//
// Reads run in the caller's thread (the GUI thread), a large window's work shared with a few
// threads kept for it, under the pyramids' and the file's own locks while the store thread
// appends; they never reach past the recorded rows. Like the store's readers they are not called
// while the store replaces its pyramids (start, import).
class RecordingView : public QObject
{
    Q_OBJECT

public:
    enum RowKind { RawRows, RmsRows };
    // Where exact rows come from: the ring when it holds them (values as computed), or always the
    // file (values as stored, which exports hand on).
    enum RowSource { RingOrFile, FileOnly };
    // samplesRecorded comes at most this often while the store records.
    static constexpr int kNotifyIntervalMs = 40;

    explicit RecordingView(LvrtStoreWorker* store, QObject* parent = nullptr);

    // Rows recorded (or loaded) so far; 0 without pyramids.
    quint64 sampleCount() const;

    // The points of request.series for samples [from, to) on request.pixels pixel columns. Per
    // kind of row the level is the coarsest whose points are no wider than a pixel column (four
    // columns for the rms level 1, whose extremes keep their own rows), or the one the request's
    // spans give for the window's width: full-rate rows from the
    // in-memory ring, else from the file when the request allows it, else level 1; level 1 from
    // RAM, else from the file's cache, else level 2. False, with out holding the cut window and no
    // curves, when the window holds no recorded sample or nothing could be read.
    bool fetch(const RecordingRequest& request, RecordingWindow& out) const;

    // Exact rows [from, to) of one kind (12 or 24 floats a row, RecordingLayout): from the ring when
    // it holds them all and source allows it, else from the file. False, with out emptied, unless
    // every row was read.
    bool readRows(RowKind kind, qint64 from, qint64 to, QList<float>& out, RowSource source = RingOrFile) const;

    // The raw level-1 points of one column that cover samples [from, to), each the mean of its
    // rows, exactly as stored: from RAM, else from the file's cache. firstSample gets the row the
    // first point starts at, factor the rows a point stands for, fromFile where they came from.
    // False, with values emptied, when no point was read.
    bool readRawLevel1(int column, qint64 from, qint64 to, QList<float>& values, qint64* firstSample, int* factor,
                       bool* fromFile) const;

    // Store side, in the store thread: samples recorded so far. notify() announces them when the
    // last announcement is kNotifyIntervalMs old, announce() at once (end of a recording, import).
    void notify(quint64 totalSamples);
    void announce(quint64 totalSamples);
    // Store side, while it replaces its pyramids or its file: the rows kept from the file go.
    void forgetKeptRows();

signals:
    void samplesRecorded(quint64 totalSamples);

private:
    // A fetch's series of one kind and their curves, on the stack up to a whole row's series
    // (lists asked for anew on every fetch would each be a trip to the allocator, on memory a
    // redraw does not find in the cache).
    using Columns = QVarLengthArray<int, RecordingLayout::kSeriesCount>;
    using Curves = QVarLengthArray<RecordingCurve, RecordingLayout::kSeriesCount>;

    // The level a kind's points are first looked for at (fetchKind falls back from there), and
    // about how many values its series take there over rows [from, to).
    int levelFor(RowKind kind, const RecordingRequest& request) const;
    qint64 levelWork(RowKind kind, qsizetype series, const RecordingRequest& request, qint64 from, qint64 to) const;
    bool fetchKind(RowKind kind, const Columns& columns, const RecordingRequest& request, qint64 from, qint64 to,
                   Curves& curves) const;
    bool fetchRows(RowKind kind, const Columns& columns, const RecordingRequest& request, qint64 from, qint64 to,
                   Curves& curves) const;
    bool fetchLevel(RowKind kind, int level, const Columns& columns, const RecordingRequest& request,
                    qint64 from, qint64 to, Curves& curves) const;
    // Full-rate rows [from, to) of the file, from the rows last read of that kind as far as they
    // reach (a redraw of the same window, a small pan), the rest read; null when a read fails.
    // The caller holds m_keptLock; the pointer holds until the next call.
    const float* keptRows(RowKind kind, qint64 from, qint64 to) const;
    SamplePyramid* pyramid(RowKind kind) const;

    struct KeptRows
    {
        qint64 from = 0;
        qint64 to = 0;
        std::vector<float> rows;
    };

    LvrtStoreWorker* m_store = nullptr;
    mutable QMutex m_keptLock;
    mutable KeptRows m_kept[2]; // raw, rms
    // The level-1 points a window last read from the file, for each kind of row (raw, rms).
    mutable QMutex m_keptPointsLock[2];
    mutable Level1OnFile m_keptPoints[2];
    QElapsedTimer m_sinceNotify;
    quint64 m_announced = 0;
};
