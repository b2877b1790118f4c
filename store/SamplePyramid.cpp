/*
 * Takes rows of floats and keeps them at three resolutions: a ring of the latest full-rate rows,
 * level-1 points and coarser level-2 buckets. appendRows sends each row through appendRow into all
 * three, where rms level 1 and both kinds' level 2 hold minimum and maximum per column, while raw
 * level 1 holds means. Level 1 can be released from RAM; points completed later then gather in a
 * staging list and the count runs on. One mutex guards the state: the append helpers and the
 * functions ending in Locked expect it held, the readers take it themselves. init must run before
 * rows are appended or a level is loaded.
 */
#include "store/SamplePyramid.h"

#include "store/PixelEnvelope.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Clips [from, to) to [0, count) and returns the start and the number of entries.
inline qint64 clipRange(qint64 from, qint64 to, qint64 count, qint64* start)
{
    *start = std::max<qint64>(from, 0);
    // Goes negative when the range starts past the end: [12, 20) of 8 entries gives start 12 and 8
    // - 12 = -4. Callers therefore test for n <= 0, not for 0.
    return std::min(to, count) - *start;
}

// At least doubles the capacity, so appending point by point reallocates rarely; the floor of 4096
// entries spares a new list its many small first steps.
template <typename T>
void reserveGrowing(QList<T>& list, qsizetype needed)
{
    if (list.capacity() < needed)
        list.reserve(std::max<qsizetype>({2 * list.capacity(), needed, 4096}));
}

// The source must not lie inside the list itself, since the resize can move the list's memory
// before the copy reads it.
template <typename T>
void appendRange(QList<T>& list, const T* values, qsizetype n)
{
    const qsizetype old = list.size();
    list.resize(old + n);
    std::copy(values, values + n, list.begin() + old);
}

// Row `row` as the point whose factor rows start at `start` keeps it.
inline quint16 positionIn(qint64 row, qint64 start, qint64 factor)
{
    // The bounds are tested before the narrowing to 16 bits, so a row before the point, such as
    // -1, becomes kNoRow instead of wrapping round to a plausible position.
    const qint64 at = row - start;
    return at >= 0 && at < PixelEnvelope::bucketRows(factor) ? quint16(at) : PixelEnvelope::kNoRow;
}

// The positions of n points, point p's 2 * width rows at rows + p * 2 * width, the points' rows
// from start on, factor a point, into out.
void positionsOf(const qint64* rows, qint64 n, int width, qint64 start, qint64 factor, quint16* out)
{
    // A minimum and a maximum for each column: 24 entries a point at width 12. The start moves on
    // by factor with each point, so the points must be consecutive.
    const qint64 size = 2 * qint64(width);
    for (qint64 p = 0; p < n; ++p, start += factor)
        for (qint64 i = 0; i < size; ++i)
            out[p * size + i] = positionIn(rows[p * size + i], start, factor);
}

} // namespace

// Discards whatever was held and sizes the levels from the sample rate. The rate must be positive
// for the ring to accept rows, as appendRow ignores them at capacity 0.
void SamplePyramid::init(int kind, int sampleRate, int width, int l1Factor)
{
    QMutexLocker locker(&m_mutex);
    m_kind = kind;
    m_sampleRate = sampleRate;
    m_width = width;
    m_isRms = kind == Rms;

    // Twenty seconds of rows: 256000 at a rate of 12800.
    m_l0Capacity = sampleRate * 20;
    // Level 0 and level 1 take their memory as they fill: reserved here, touched only when rows
    // come (an imported recording never fills the ring, and loads its level 1 whole).
    m_l0 = QList<float>();
    m_l0.reserve(qsizetype(m_l0Capacity) * width);
    m_l0WritePos = 0;
    m_l0Count = 0;

    // Without a given factor a point spans 1/1280 of a second: 10 rows at 12800. Rates below 1280
    // divide to 0 and are raised to one row a point, as the factor is a divisor later.
    m_l1Factor = l1Factor > 0 ? l1Factor : sampleRate / 1280;
    if (m_l1Factor <= 0)
        m_l1Factor = 1;
    // Room for ten minutes of points, 1280 * 600 = 768000 at rate 12800 and factor 10. It is a
    // first reservation and not a limit: growL1 raises it.
    m_l1Capacity = qint64(sampleRate / m_l1Factor) * 600;
    m_rawSums = QList<double>(width, 0.0);
    m_rawSumRows = 0;
    m_l1Builder.init(m_l1Factor, width);
    m_l1Values = QList<float>();
    m_l1Values.reserve(m_l1Capacity * l1PointSize());
    // Only the rms kind has positions; the raw kind would hold an unused buffer of the same size.
    m_l1Positions = QList<quint16>();
    if (m_isRms)
        m_l1Positions.reserve(m_l1Capacity * l1PositionSize());
    m_l1Count = 0;
    m_l1Resident = true;
    m_l1Staging.clear();
    m_l1StagingPositions.clear();
    m_l1StagingBase = 0;

    // A bucket spans a tenth of a second, 1280 rows at 12800, and at least one row for rates below
    // 10.
    m_l2Factor = std::max(sampleRate / 10, 1);
    m_l2Capacity = qint64(sampleRate / m_l2Factor) * 600;
    m_l2Builder.init(m_l2Factor, width);
    m_l2Values = QList<float>();
    m_l2Values.reserve(m_l2Capacity * 2 * width);
    m_l2Positions = QList<quint16>();
    m_l2Positions.reserve(m_l2Capacity * 2 * width);
    m_l2Tree.clear(width);
    m_l2Count = 0;
    m_totalRows = 0;
    // Sized once here, so completing a point in appendRow needs no allocation.
    m_pointScratch = QList<float>(l1PointSize(), 0.0f);
    m_positionScratch = QList<qint64>(l1PositionSize(), 0);
}

// Doubles the reserved capacity until it holds the needed points. Only memory is reserved; the
// list's size and m_l1Count stay as they are.
void SamplePyramid::growL1(qint64 needed)
{
    // Starting from at least 1 keeps the doubling from looping forever on a capacity of 0.
    qint64 capacity = std::max<qint64>(m_l1Capacity, 1);
    while (capacity < needed)
        capacity *= 2;
    m_l1Capacity = capacity;
    m_l1Values.reserve(capacity * l1PointSize());
    if (m_isRms)
        m_l1Positions.reserve(capacity * l1PositionSize());
}

// Stores one finished point in the resident list, or in the staging list once level 1 is released.
// The positions are rows for the rms kind and null for the raw kind, which never reads them.
void SamplePyramid::appendL1Point(const float* values, const qint64* positions)
{
    const int pointSize = l1PointSize();
    if (m_l1Resident) {
        if (m_l1Count >= m_l1Capacity)
            growL1(std::max<qint64>(2 * m_l1Capacity, m_l1Count + 1));
        // The points in use, in steps of 4096, within the reserved capacity: a step only fills
        // its own points (the memory is reserved), so a larger one would just hold memory that no
        // point uses yet.
        if (m_l1Values.size() < (m_l1Count + 1) * pointSize) {
            // The list's size therefore runs ahead of the points in use: with 0 points it becomes
            // 4096 points long. Readers must take the number of points from m_l1Count, never from
            // the size of m_l1Values.
            const qint64 points = std::min(m_l1Capacity, m_l1Count + 4096);
            m_l1Values.resize(points * pointSize);
            if (m_isRms)
                m_l1Positions.resize(points * l1PositionSize());
        }
        std::memcpy(m_l1Values.data() + m_l1Count * pointSize, values, sizeof(float) * pointSize);
        // The start is the same product that appendRow passes to m_l1Builder.push for this point.
        // Only the offset between them is stored, so both places must keep using the same origin.
        if (m_isRms)
            positionsOf(positions, 1, m_width, m_l1Count * m_l1Factor, m_l1Factor,
                        m_l1Positions.data() + m_l1Count * l1PositionSize());
    } else {
        // Unlike the resident list, the staging list is exactly as long as its points;
        // readL1Locked and readStagedL1 derive the staged count from its size.
        reserveGrowing(m_l1Staging, m_l1Staging.size() + pointSize);
        appendRange(m_l1Staging, values, pointSize);
        if (m_isRms) {
            reserveGrowing(m_l1StagingPositions, m_l1StagingPositions.size() + l1PositionSize());
            const qsizetype old = m_l1StagingPositions.size();
            m_l1StagingPositions.resize(old + l1PositionSize());
            positionsOf(positions, 1, m_width, m_l1Count * m_l1Factor, m_l1Factor,
                        m_l1StagingPositions.data() + old);
        }
    }
    // Counts staged points too. While level 1 is released, m_l1StagingBase plus the staged points
    // equals m_l1Count.
    ++m_l1Count;
}

// Feeds one row of m_width floats to the ring, the level-1 accumulator and the level-2 builder.
// The caller holds m_mutex.
void SamplePyramid::appendRow(const float* row)
{
    if (m_width <= 0 || m_l0Capacity <= 0)
        return;
    // True only during the first pass. The list grows to 4096 rows, then 8192 and so on, cut to
    // the ring's capacity; after that the slots are overwritten.
    if (m_l0.size() < qsizetype(m_l0WritePos + 1) * m_width) {
        // The ring fills once from its start: it takes its memory in growing steps.
        const qsizetype rows = std::min<qsizetype>(m_l0Capacity, std::max<qsizetype>(2 * m_l0WritePos, 4096));
        m_l0.resize(std::max<qsizetype>(rows, m_l0WritePos + 1) * m_width);
    }
    std::memcpy(m_l0.data() + qsizetype(m_l0WritePos) * m_width, row, sizeof(float) * m_width);
    // The write position wraps while the count stops at the capacity. Once the ring is full, the
    // next slot to write is also the oldest row.
    m_l0WritePos = (m_l0WritePos + 1) % m_l0Capacity;
    if (m_l0Count < m_l0Capacity)
        ++m_l0Count;

    if (m_isRms) {
        // A finished point leaves one bucket per column in m_scratch, which is spread into
        // minimum, maximum pairs: column c sits at 2 * c and 2 * c + 1.
        if (m_l1Builder.push(row, m_scratch, m_l1Count * m_l1Factor)) {
            for (int c = 0; c < m_width; ++c) {
                m_pointScratch[2 * c] = m_scratch[c].min;
                m_pointScratch[2 * c + 1] = m_scratch[c].max;
                m_positionScratch[2 * c] = m_scratch[c].minPos;
                m_positionScratch[2 * c + 1] = m_scratch[c].maxPos;
            }
            appendL1Point(m_pointScratch.constData(), m_positionScratch.constData());
        }
    } else {
        // A NaN is not skipped here: it makes that column's mean NaN.
        double* const sums = m_rawSums.data();
        for (int c = 0; c < m_width; ++c)
            sums[c] += row[c];
        // With a factor of 10 the tenth row closes the point and the sums are divided by 10.
        // Summing in double keeps the rounding of the float rows small.
        if (++m_rawSumRows >= m_l1Factor) {
            float* const point = m_pointScratch.data();
            for (int c = 0; c < m_width; ++c) {
                point[c] = static_cast<float>(sums[c] / m_rawSumRows);
                // Assigned rather than subtracted, so a NaN spoils only the point it fell in and
                // not the ones after it.
                sums[c] = 0.0;
            }
            m_rawSumRows = 0;
            appendL1Point(m_pointScratch.constData(), nullptr);
        }
    }

    // Level 2 is built from the full-rate rows and not from level 1, so for the raw kind it keeps
    // true extremes that level 1's means have smoothed away. The origin 0 makes the positions
    // relative to the bucket.
    if (m_l2Builder.push(row, m_scratch, 0))
        appendL2Bucket(m_scratch.constData());
    // Counted after the levels have taken the row. Point starts are worked out from m_totalRows
    // and the level's count together, so a reader must not see one without the other; the lock
    // held over the batch ensures that.
    ++m_totalRows;
}

// Adds one bucket per column to the level and extends the tree over it. The caller holds m_mutex.
void SamplePyramid::appendL2Bucket(const PyramidBucket* buckets)
{
    const qsizetype size = 2 * qsizetype(m_width);
    if (m_l2Count >= m_l2Capacity) {
        m_l2Capacity = std::max<qint64>(2 * m_l2Capacity, m_l2Count + 1);
        m_l2Values.reserve(m_l2Capacity * size);
        m_l2Positions.reserve(m_l2Capacity * size);
    }
    // A level loaded without rows that takes buckets after it: the loaded ones at their first rows.
    if (m_l2Positions.size() < m_l2Count * size)
        m_l2Positions.resize(m_l2Count * size, 0);
    // Here the size equals the buckets in use, so the end of the list is the write place. The
    // padding above has brought the positions to the same length, which lets one offset serve both
    // lists.
    const qsizetype at = m_l2Values.size();
    m_l2Values.resize(at + size);
    m_l2Positions.resize(at + size);
    float* values = m_l2Values.data() + at;
    quint16* positions = m_l2Positions.data() + at;
    for (int c = 0; c < m_width; ++c) {
        values[2 * c] = buckets[c].min;
        values[2 * c + 1] = buckets[c].max;
        positions[2 * c] = positionIn(buckets[c].minPos, 0, m_l2Factor);
        positions[2 * c + 1] = positionIn(buckets[c].maxPos, 0, m_l2Factor);
    }
    ++m_l2Count;
    // The pointer is taken after the resize, which may have moved the values.
    m_l2Tree.grow(m_l2Values.constData(), m_l2Count);
}

// Holds the lock for the whole batch, so readers see either none or all of its rows, and wait for
// it meanwhile. The rows lie back to back, m_width floats each; null or an empty batch does
// nothing.
void SamplePyramid::appendRows(const float* rows, qint64 n)
{
    if (!rows || n <= 0)
        return;
    QMutexLocker locker(&m_mutex);
    for (qint64 r = 0; r < n; ++r)
        appendRow(rows + r * m_width);
}

// Replaces level 2 by loaded pairs; the caller holds m_mutex and passes a count that is not
// negative.
void SamplePyramid::rebuildL2(QList<float> l2Pairs, qint64 l2Count)
{
    // The pairs are the level as it is kept: a list that holds exactly its buckets becomes it; a
    // shorter one is filled up with buckets of zeros.
    const qsizetype size = l2Count * 2 * m_width;
    if (l2Pairs.size() == size)
        m_l2Values = std::move(l2Pairs);
    else
        m_l2Values = l2Pairs.mid(0, std::min(size, l2Pairs.size()));
    m_l2Values.resize(size, 0.0f);
    // Loaded pairs come without positions. The empty list marks that: readL2 then reports row 0
    // for each extreme, and appendL2Bucket fills the gap before adding to it.
    m_l2Positions = QList<quint16>();
    m_l2Count = l2Count;
    m_l2Capacity = std::max(m_l2Capacity, l2Count);
    // The tree was grown over the values just replaced, so it is emptied and built again from the
    // first bucket.
    m_l2Tree.clear(m_width);
    m_l2Tree.grow(m_l2Values.constData(), m_l2Count);
}

// Makes a loaded level 1 resident and replaces level 2 with it. Lists shorter than their counts
// are filled up with zeros, longer ones are cut, and negative counts are taken as 0.
void SamplePyramid::loadL1(QList<float> l1Values, QList<qint64> l1Positions, QList<float> l2Pairs, qint64 l1Count,
                           qint64 l2Count, quint64 totalRows)
{
    QMutexLocker locker(&m_mutex);
    l1Count = std::max<qint64>(l1Count, 0);
    l2Count = std::max<qint64>(l2Count, 0);
    const qsizetype valueCount = l1Count * l1PointSize();
    // The lists become the level as they are, when they hold exactly its points (no copy).
    if (l1Values.size() == valueCount)
        m_l1Values = std::move(l1Values);
    else
        m_l1Values = l1Values.mid(0, valueCount);
    m_l1Values.resize(valueCount);
    m_l1Count = l1Count;
    // The count and the total must both be set before the positions are converted below, because
    // l1PointStartLocked works from them.
    m_totalRows = totalRows;
    if (m_isRms) {
        // Kept as positions in their points; rows the cache lacks read as row 0.
        const qsizetype positionCount = l1Count * l1PositionSize();
        l1Positions.resize(positionCount);
        m_l1Positions = QList<quint16>(positionCount);
        positionsOf(l1Positions.constData(), l1Count, m_width, l1PointStartLocked(0), m_l1Factor,
                    m_l1Positions.data());
        // Frees the 64-bit rows before level 2 is rebuilt; the 16-bit copy takes a quarter of
        // their memory.
        l1Positions = QList<qint64>();
    }
    m_l1Capacity = std::max(m_l1Capacity, l1Count);
    m_l1Resident = true;
    m_l1Staging.clear();
    m_l1StagingPositions.clear();
    m_l1StagingBase = 0;
    rebuildL2(std::move(l2Pairs), l2Count);
    // Drops the half-gathered point and bucket, so rows from before the load do not mix into the
    // first ones completed after it.
    m_rawSums.fill(0.0);
    m_rawSumRows = 0;
    m_l1Builder.reset();
    m_l2Builder.reset();
}

// Loads level 2 alone. Of level 1 only the number of points is known, and it starts out released.
void SamplePyramid::loadL2(QList<float> l2Pairs, qint64 l2Count, quint64 totalRows, qint64 l1Count)
{
    QMutexLocker locker(&m_mutex);
    rebuildL2(std::move(l2Pairs), std::max<qint64>(l2Count, 0));
    m_l1Count = std::max<qint64>(l1Count, 0);
    m_l1Resident = false;
    m_l1Values = QList<float>();
    m_l1Positions = QList<quint16>();
    m_l1Staging.clear();
    m_l1StagingPositions.clear();
    // Points completed from now on are staged and numbered on from the loaded ones: after a count
    // of 1000 the first staged point is 1000.
    m_l1StagingBase = m_l1Count;
    m_totalRows = totalRows;
    m_rawSums.fill(0.0);
    m_rawSumRows = 0;
    m_l1Builder.reset();
    m_l2Builder.reset();
}

// Frees level 1 but keeps m_l1Count, so point numbers go on unchanged. A second call returns early
// and so leaves points staged since the first in place.
void SamplePyramid::releaseL1()
{
    QMutexLocker locker(&m_mutex);
    if (!m_l1Resident)
        return;
    m_l1Resident = false;
    // New lists are assigned because clear() would keep the capacity and so free nothing.
    // dropL1Staging does use clear(), as its buffer is about to fill again.
    m_l1Values = QList<float>();
    m_l1Positions = QList<quint16>();
    m_l1Staging = QList<float>();
    m_l1StagingPositions = QList<quint16>();
    m_l1StagingBase = m_l1Count;
}

// Forgets all staged points, up to the current m_l1Count. The caller must have taken every one of
// them before, since they are held nowhere else in this object.
void SamplePyramid::dropL1Staging()
{
    QMutexLocker locker(&m_mutex);
    if (m_l1Resident)
        return;
    m_l1Staging.clear();
    m_l1StagingPositions.clear();
    m_l1StagingBase = m_l1Count;
}

// Indexes count from the oldest row still in the ring, not from the start of the recording;
// readRecentRows takes recording rows. The range is cut to what the ring holds.
void SamplePyramid::readL0(qint64 from, qint64 to, QList<float>& out) const
{
    QMutexLocker locker(&m_mutex);
    qint64 start = 0;
    const qint64 n = clipRange(from, to, m_l0Count, &start);
    if (n <= 0) {
        out.clear();
        return;
    }
    out.resize(n * m_width);
    // With capacity 100, a full ring and write position 30 this is (100 + 30 - 100) % 100 = 30;
    // while the ring first fills, 30 rows at write position 30 give 0. Adding the capacity keeps
    // the dividend from going negative.
    const qint64 oldest = (qint64(m_l0Capacity) + m_l0WritePos - m_l0Count) % m_l0Capacity;
    for (qint64 r = 0; r < n; ++r) {
        const qint64 slot = (oldest + start + r) % m_l0Capacity;
        std::memcpy(out.data() + r * m_width, m_l0.constData() + slot * m_width, sizeof(float) * m_width);
    }
}

// The result holds m_width buckets per point, one after the other. Extremes are placed relative to
// their bucket's first row, not to the recording.
void SamplePyramid::readL2(qint64 from, qint64 to, QList<PyramidBucket>& out) const
{
    QMutexLocker locker(&m_mutex);
    qint64 start = 0;
    const qint64 n = clipRange(from, to, m_l2Count, &start);
    if (n <= 0) {
        out.clear();
        return;
    }
    out.resize(n * m_width);
    const qsizetype size = 2 * qsizetype(m_width);
    // Positions are absent for a level that was loaded and not appended to since. Those buckets
    // report 0, while a stored position without a row reports -1.
    const bool withRows = m_l2Positions.size() >= (start + n) * size;
    const qint64 rows = PixelEnvelope::bucketRows(m_l2Factor);
    const auto rowOf = [rows](quint16 position) { return position < rows ? qint64(position) : qint64(-1); };
    for (qint64 p = 0; p < n; ++p) {
        const float* values = m_l2Values.constData() + (start + p) * size;
        const quint16* positions = withRows ? m_l2Positions.constData() + (start + p) * size : nullptr;
        for (int c = 0; c < m_width; ++c) {
            const qint64 lowAt = positions ? rowOf(positions[2 * c]) : 0;
            const qint64 highAt = positions ? rowOf(positions[2 * c + 1]) : 0;
            out[p * m_width + c] = PyramidBucket{values[2 * c], values[2 * c + 1], lowAt, highAt};
        }
    }
}

// Gives minimum, maximum pairs for the rms kind but a single mean per point for the raw kind, so
// the length of the result depends on the kind. Released level 1 gives an empty list, even for
// points that are staged.
void SamplePyramid::readL1Channel(int channel, qint64 from, qint64 to, QList<float>& out) const
{
    QMutexLocker locker(&m_mutex);
    out.clear();
    qint64 start = 0;
    const qint64 n = clipRange(from, to, m_l1Count, &start);
    if (!m_l1Resident || channel < 0 || channel >= m_width || n <= 0)
        return;
    const int pointSize = l1PointSize();
    if (m_isRms) {
        out.resize(2 * n);
        for (qint64 p = 0; p < n; ++p) {
            const float* point = m_l1Values.constData() + (start + p) * pointSize;
            out[2 * p] = point[2 * channel];
            out[2 * p + 1] = point[2 * channel + 1];
        }
    } else {
        out.resize(n);
        for (qint64 p = 0; p < n; ++p)
            out[p] = m_l1Values[(start + p) * pointSize + channel];
    }
}

// Cannot tell a released level from a bad channel or an empty range: each gives false. The lock is
// taken inside readL1Channel.
bool SamplePyramid::tryReadL1Channel(int channel, qint64 from, qint64 to, QList<float>& out) const
{
    out.clear();
    readL1Channel(channel, from, to, out);
    return !out.isEmpty();
}

// As readL1Channel for the rms kind, with the recording row of each extreme, or -1 where none is
// known. Both lists stay empty for the raw kind and for a released level.
void SamplePyramid::readL1ChannelWithIndex(int channel, qint64 from, qint64 to, QList<float>& minMax,
                                           QList<qint64>& positions) const
{
    QMutexLocker locker(&m_mutex);
    minMax.clear();
    positions.clear();
    qint64 start = 0;
    const qint64 n = clipRange(from, to, m_l1Count, &start);
    if (!m_l1Resident || !m_isRms || channel < 0 || channel >= m_width || n <= 0)
        return;
    minMax.resize(2 * n);
    positions.resize(2 * n);
    for (qint64 p = 0; p < n; ++p) {
        const qint64 point = start + p;
        minMax[2 * p] = m_l1Values[point * l1PointSize() + 2 * channel];
        minMax[2 * p + 1] = m_l1Values[point * l1PointSize() + 2 * channel + 1];
        const quint16* at = m_l1Positions.constData() + point * l1PositionSize() + 2 * channel;
        const qint64 first = l1PointStartLocked(point);
        positions[2 * p] = rowOfPosition(first, at[0]);
        positions[2 * p + 1] = rowOfPosition(first, at[1]);
    }
}

// Copies n whole points from point from on. The caller holds m_mutex and has already cut the range
// to m_l1Count.
void SamplePyramid::readL1Locked(qint64 from, qint64 n, QList<float>& values, QList<qint64>* positions) const
{
    const int pointSize = l1PointSize();
    const int positionSize = l1PositionSize();
    if (m_l1Resident) {
        values = m_l1Values.mid(from * pointSize, n * pointSize);
        if (positions) {
            positions->resize(n * positionSize);
            rowsOfPositionsLocked(from, n, m_l1Positions.constData() + from * positionSize, positions->data());
        }
        return;
    }
    // Released: only the points staged since the release are in RAM; older ones read as 0.
    values = QList<float>(n * pointSize, 0.0f);
    if (positions)
        *positions = QList<qint64>(n * positionSize, 0);
    const qint64 staged = m_l1Staging.size() / pointSize;
    for (qint64 p = 0; p < n; ++p) {
        // With a staging base of 1000 and from 990, p = 12 is staged point 2, while p = 9 gives -1
        // and keeps its zeros.
        const qint64 index = from + p - m_l1StagingBase;
        if (index < 0 || index >= staged)
            continue;
        std::memcpy(values.data() + p * pointSize, m_l1Staging.constData() + index * pointSize,
                    sizeof(float) * pointSize);
        if (positions && m_l1StagingPositions.size() >= (index + 1) * positionSize)
            rowsOfPositionsLocked(from + p, 1, m_l1StagingPositions.constData() + index * positionSize,
                                  positions->data() + p * positionSize);
    }
}

// Reads both levels under one lock, so they match each other even while rows are being appended.
// Each range is cut to its level by itself, and an empty one clears only its own lists.
void SamplePyramid::readL1L2(qint64 l1From, qint64 l1To, qint64 l2From, qint64 l2To, QList<float>& l1Values,
                             QList<qint64>& l1Positions, QList<float>& l2Pairs) const
{
    QMutexLocker locker(&m_mutex);
    qint64 l1Start = 0;
    const qint64 n = clipRange(l1From, l1To, m_l1Count, &l1Start);
    if (n > 0) {
        readL1Locked(l1Start, n, l1Values, m_isRms ? &l1Positions : nullptr);
        if (!m_isRms)
            l1Positions.clear();
    } else {
        l1Values.clear();
        l1Positions.clear();
    }

    qint64 l2Start = 0;
    const qint64 m = clipRange(l2From, l2To, m_l2Count, &l2Start);
    if (m > 0) {
        l2Pairs = m_l2Values.mid(l2Start * m_width * 2, m * m_width * 2);
    } else {
        l2Pairs.clear();
    }
}

// Copies both levels and their counts at one moment; either count pointer may be null. The
// positions are given as recording rows, the form loadL1 takes.
void SamplePyramid::snapshotForCache(QList<float>& l1Values, QList<qint64>& l1Positions, QList<float>& l2Pairs,
                                     qint64* l1Count, qint64* l2Count) const
{
    QMutexLocker locker(&m_mutex);
    if (l1Count)
        *l1Count = m_l1Count;
    if (l2Count)
        *l2Count = m_l2Count;
    if (m_l1Resident) {
        // Cut to the points in use, as the resident list is longer than that while it grows.
        l1Values = m_l1Values.mid(0, m_l1Count * l1PointSize());
        if (m_isRms) {
            l1Positions.resize(m_l1Count * l1PositionSize());
            rowsOfPositionsLocked(0, m_l1Count, m_l1Positions.constData(), l1Positions.data());
        } else {
            l1Positions.clear();
        }
    } else {
        // m_l1Count is still reported for a released level, so empty lists beside a count above 0
        // mean that the points are not in RAM.
        l1Values.clear();
        l1Positions.clear();
    }
    l2Pairs = m_l2Values.mid(0, m_l2Count * m_width * 2);
}

quint64 SamplePyramid::totalRows() const
{
    QMutexLocker locker(&m_mutex);
    return m_totalRows;
}

// Takes all values under one lock. Separate calls to totalRows(), l1Count() and l2Count() could
// straddle an append and not fit together.
PyramidExtent SamplePyramid::extent() const
{
    QMutexLocker locker(&m_mutex);
    return PyramidExtent{m_totalRows, m_l0Count, m_l1Count, m_l2Count, m_l1Resident};
}

// Describes level 1 when it is in RAM or the caller can read it from the file, else level 2. On
// false, firstBucket is not set.
bool SamplePyramid::envelopeLevel(EnvelopeLevel& out, bool level1OnFile) const
{
    QMutexLocker locker(&m_mutex);
    const bool l1 = (m_l1Resident || level1OnFile) && m_l1Count >= 1;
    out.level = l1 ? 1 : 2;
    out.count = l1 ? m_l1Count : m_l2Count;
    out.factor = l1 ? m_l1Factor : m_l2Factor;
    out.totalRows = m_totalRows;
    if (out.count < 1 || out.factor <= 0)
        return false;
    // Number of the level's first bucket, counted in factors from row 0. With 5000 rows, factor 10
    // and 400 points it is 500 - 400 = 100, so the first point starts at row 1000.
    out.firstBucket = qint64(m_totalRows) / out.factor - out.count;
    return true;
}

// Takes recording rows and gives all of them or none: one row already overwritten or not yet
// recorded makes it return false with out empty.
bool SamplePyramid::readRecentRows(qint64 from, qint64 to, QList<float>& out) const
{
    QMutexLocker locker(&m_mutex);
    out.clear();
    const qint64 total = qint64(m_totalRows);
    const qint64 oldest = total - m_l0Count;
    if (from >= to || from < oldest || to > total || m_width <= 0)
        return false;
    out.resize((to - from) * m_width);
    const qint64 oldestSlot = (qint64(m_l0Capacity) + m_l0WritePos - m_l0Count) % m_l0Capacity;
    for (qint64 r = 0; r < to - from; ++r) {
        // With 1000 rows in total and 100 in the ring, the oldest is 900; row 950 then lies 50
        // slots after the oldest slot, wrapped at the capacity.
        const qint64 slot = (oldestSlot + from - oldest + r) % m_l0Capacity;
        std::memcpy(out.data() + r * m_width, m_l0.constData() + slot * m_width, sizeof(float) * m_width);
    }
    return true;
}

// Reads chosen columns as minimum, maximum pairs, point by point in the order of columns. Raw
// level 1 gives its mean twice. Positions are filled only for rms level 1 and stay empty
// otherwise. One column out of range fails the whole call.
bool SamplePyramid::readLevelColumns(int level, qint64 from, qint64 to, const QList<int>& columns,
                                     QList<float>& values, QList<qint64>* positions) const
{
    QMutexLocker locker(&m_mutex);
    values.clear();
    if (positions)
        positions->clear();
    for (int c : columns)
        if (c < 0 || c >= m_width)
            return false;
    const int n = int(columns.size());
    qint64 start = 0;
    if (level == 1) {
        const qint64 count = clipRange(from, to, m_l1Count, &start);
        if (!m_l1Resident || count <= 0 || n == 0)
            return false;
        values.resize(count * n * 2);
        const bool withPositions = positions && m_isRms;
        if (withPositions)
            positions->resize(count * n * 2);
        for (qint64 p = 0; p < count; ++p) {
            const float* point = m_l1Values.constData() + (start + p) * l1PointSize();
            for (int k = 0; k < n; ++k) {
                // With 3 columns, point 2 and the second column give (2 * 3 + 1) * 2 = 14 for the
                // minimum and 15 for the maximum.
                const qint64 out = (p * n + k) * 2;
                const int c = columns[k];
                values[out] = m_isRms ? point[2 * c] : point[c];
                values[out + 1] = m_isRms ? point[2 * c + 1] : point[c];
                if (withPositions) {
                    const quint16* at = m_l1Positions.constData() + (start + p) * l1PositionSize();
                    const qint64 first = l1PointStartLocked(start + p);
                    (*positions)[out] = rowOfPosition(first, at[2 * c]);
                    (*positions)[out + 1] = rowOfPosition(first, at[2 * c + 1]);
                }
            }
        }
        return true;
    }
    // Any level other than 1 is read as level 2.
    const qint64 count = clipRange(from, to, m_l2Count, &start);
    if (count <= 0 || n == 0)
        return false;
    values.resize(count * n * 2);
    for (qint64 p = 0; p < count; ++p) {
        const float* bucket = m_l2Values.constData() + (start + p) * 2 * m_width;
        for (int k = 0; k < n; ++k) {
            values[(p * n + k) * 2] = bucket[2 * columns[k]];
            values[(p * n + k) * 2 + 1] = bucket[2 * columns[k] + 1];
        }
    }
    return true;
}

// Finds the points that touch rows [fromRow, toRow), as indexes into the level. Level 1 is counted
// whether resident or not, so the window also serves points read from elsewhere.
bool SamplePyramid::levelWindow(int level, qint64 fromRow, qint64 toRow, LevelWindow& out) const
{
    QMutexLocker locker(&m_mutex);
    out = LevelWindow();
    const qint64 factor = level == 1 ? m_l1Factor : m_l2Factor;
    if (factor <= 0)
        return false;
    const qint64 count = level == 1 ? m_l1Count : m_l2Count;
    const qint64 firstBucket = qint64(m_totalRows) / factor - count;
    out.factor = factor;
    out.first = std::max<qint64>(0, fromRow / factor - firstBucket);
    // The end is rounded up so that a partly covered last point is included. Factor 10 and rows
    // [25, 41) give points 2 to 4, which cover rows 20 to 49, so firstRow is 20 and not 25.
    out.end = std::min<qint64>(count, (toRow + factor - 1) / factor - firstBucket);
    out.firstRow = (firstBucket + out.first) * factor;
    return out.first < out.end;
}

// Hands out pointers into the level instead of copies. They hold only while the caller keeps
// m_mutex, since an append can move the lists.
bool SamplePyramid::levelPointsLocked(int level, qint64 from, qint64 to, LevelPoints& out) const
{
    qint64 start = 0;
    if (level == 1) {
        const qint64 count = clipRange(from, to, m_l1Count, &start);
        if (!m_l1Resident || count <= 0)
            return false;
        out.values = m_l1Values.constData() + start * l1PointSize();
        out.stride = l1PointSize();
        // Raw points have one value per column, so the high shift of 0 makes the mean serve as
        // both low and high. Rms points have the maximum right after the minimum.
        out.columnStride = m_isRms ? 2 : 1;
        out.highShift = m_isRms ? 1 : 0;
        out.positions = m_isRms ? m_l1Positions.constData() + start * l1PositionSize() : nullptr;
        out.count = count;
        return true;
    }
    const qint64 count = clipRange(from, to, m_l2Count, &start);
    if (count <= 0)
        return false;
    out.values = m_l2Values.constData() + start * 2 * m_width;
    out.stride = 2 * qsizetype(m_width);
    out.columnStride = 2;
    out.highShift = 1;
    out.positions = nullptr;
    out.count = count;
    // The tree covers the level from its first bucket while the values pointer already starts at
    // start, so first is needed to relate the two.
    out.tree = &m_l2Tree;
    out.first = start;
    return true;
}

qint64 SamplePyramid::l1Count() const
{
    QMutexLocker locker(&m_mutex);
    return m_l1Count;
}

qint64 SamplePyramid::l2Count() const
{
    QMutexLocker locker(&m_mutex);
    return m_l2Count;
}

bool SamplePyramid::isL1Resident() const
{
    QMutexLocker locker(&m_mutex);
    return m_l1Resident;
}

qint64 SamplePyramid::l1Capacity() const
{
    QMutexLocker locker(&m_mutex);
    return m_l1Capacity;
}

qint64 SamplePyramid::l2Capacity() const
{
    QMutexLocker locker(&m_mutex);
    return m_l2Capacity;
}

// Counts the resident lists by capacity, so memory reserved but not yet filled is included; the
// staging lists count by size.
qint64 SamplePyramid::l1MemoryBytes() const
{
    QMutexLocker locker(&m_mutex);
    return qint64(m_l1Values.capacity() + m_l1Staging.size()) * qint64(sizeof(float))
           + qint64(m_l1Positions.capacity() + m_l1StagingPositions.size()) * qint64(sizeof(quint16));
}

qint64 SamplePyramid::l2MemoryBytes() const
{
    QMutexLocker locker(&m_mutex);
    return qint64(m_l2Values.size()) * qint64(sizeof(float)) + qint64(m_l2Positions.size()) * qint64(sizeof(quint16))
           + m_l2Tree.memoryBytes();
}

// Turns recording rows into the 16-bit form for consecutive points from first on. out needs 2 *
// m_width entries per point.
void SamplePyramid::positionsInPoints(qint64 first, qint64 n, const qint64* rows, quint16* out) const
{
    QMutexLocker locker(&m_mutex);
    positionsOf(rows, n, m_width, l1PointStartLocked(first), m_l1Factor, out);
}

// The first point held in RAM: 0 for a resident level, else the staging base, which equals
// l1Count() when nothing is staged.
qint64 SamplePyramid::l1StagedFrom() const
{
    QMutexLocker locker(&m_mutex);
    return m_l1Resident ? 0 : m_l1StagingBase;
}

// Copies staged points in their stored form, positions still as 16-bit offsets. The whole range
// must be staged, else nothing is written. The caller's buffers must hold to - from points.
bool SamplePyramid::readStagedL1(qint64 from, qint64 to, float* values, quint16* positions) const
{
    QMutexLocker locker(&m_mutex);
    const int pointSize = l1PointSize();
    const int positionSize = l1PositionSize();
    const qint64 staged = m_l1Staging.size() / pointSize;
    if (m_l1Resident || from < m_l1StagingBase || to > m_l1StagingBase + staged || from >= to
        || (m_isRms && m_l1StagingPositions.size() < staged * positionSize))
        return false;
    const qint64 at = from - m_l1StagingBase;
    std::memcpy(values, m_l1Staging.constData() + at * pointSize, sizeof(float) * size_t((to - from) * pointSize));
    if (m_isRms && positions)
        std::memcpy(positions, m_l1StagingPositions.constData() + at * positionSize,
                    sizeof(quint16) * size_t((to - from) * positionSize));
    return true;
}

// With 1005 rows, factor 10 and 100 points, point 3 starts at (100 - 100 + 3) * 10 = 30. The
// division drops the 5 rows of the unfinished point, so they do not shift the finished ones.
qint64 SamplePyramid::l1PointStartLocked(qint64 point) const
{
    // As levelWindow() places the points: the last one ends with the last whole point's rows.
    return (qint64(m_totalRows) / m_l1Factor - m_l1Count + point) * m_l1Factor;
}

// The reverse of positionsOf, except that a position without a row comes back as -1 and not as the
// row it was made from.
void SamplePyramid::rowsOfPositionsLocked(qint64 from, qint64 n, const quint16* positions, qint64* out) const
{
    const qint64 size = l1PositionSize();
    for (qint64 p = 0; p < n; ++p) {
        const qint64 first = l1PointStartLocked(from + p);
        for (qint64 i = 0; i < size; ++i)
            out[p * size + i] = rowOfPosition(first, positions[p * size + i]);
    }
}

// An offset of 4 in a point starting at row 30 is row 34.
qint64 SamplePyramid::rowOfPosition(qint64 start, quint16 position) const
{
    return position < PixelEnvelope::bucketRows(m_l1Factor) ? start + position : -1;
}

// Gives the larger magnitude of each level-2 bucket: a minimum of -3 and a maximum of 2 give 3.
bool SamplePyramid::readChannelRange(int channel, qint64 from, qint64 to, QList<double>& out, int step) const
{
    out.clear();
    if (from >= to)
        return false;
    QList<PyramidBucket> buckets;
    readL2(from, to, buckets);
    const int width = m_width;
    // readL2 cuts the range to what exists, so a short result means that part of it was not there,
    // and the call fails rather than return fewer points.
    if (channel < 0 || channel >= width || buckets.size() < (to - from) * width)
        return false;
    step = std::max(step, 1);
    // The step skips buckets and does not merge them: 10 buckets at step 4 give buckets 0, 4 and
    // 8, and a peak in between is not seen.
    for (qint64 p = 0; p < to - from; p += step) {
        const PyramidBucket& bucket = buckets[p * width + channel];
        out.append(std::max(std::fabs(double(bucket.min)), std::fabs(double(bucket.max))));
    }
    return !out.isEmpty();
}

// The levels treat a range that runs past the end differently: level 1 returns the points that
// exist, level 2 fails. Level 1 must be resident. The lock is taken by the readers called here.
bool SamplePyramid::readEnvelope(int channel, int level, qint64 from, qint64 to, QList<float>& mins,
                                 QList<float>& maxs) const
{
    mins.clear();
    maxs.clear();
    if (from >= to)
        return false;
    if (level == 1) {
        QList<float> values;
        readL1Channel(channel, from, to, values);
        if (m_isRms) {
            for (qsizetype k = 0; k + 1 < values.size(); k += 2) {
                mins.append(values[k]);
                maxs.append(values[k + 1]);
            }
        } else {
            // Raw L1 holds one mean per point: it is both the point's minimum and maximum.
            mins = values;
            maxs = values;
        }
        return !mins.isEmpty();
    }
    QList<PyramidBucket> buckets;
    readL2(from, to, buckets);
    const int width = m_width;
    if (channel < 0 || channel >= width || buckets.size() < (to - from) * width)
        return false;
    mins.resize(to - from);
    maxs.resize(to - from);
    for (qint64 p = 0; p < to - from; ++p) {
        mins[p] = buckets[p * width + channel].min;
        maxs[p] = buckets[p * width + channel].max;
    }
    return true;
}
