/*
 * Opens a recording file and hands out its samples, frequency curve, pyramid cache and events as
 * Qt lists. open takes the mutex belonging to the path, opens the sample datasets, checks their
 * declared extents against the file's size and notes the sample counts. The reads then work on the
 * handles it leaves in m_datasets, where -1 stands for not open, while cache and event tables are
 * opened by name at each call. Range reads hand the mutex on to the functions of Hdf5RangeReads;
 * the other reads lock it here. open starts with close, so one object can serve several files in
 * turn.
 */
#include "store/Hdf5Reader.h"

#include "store/H5DatasetBounds.h"
#include "store/Hdf5RangeReads.h"
#include "store/PqEvent.h"
#include "store/RecordingFileLock.h"
#include "store/RecordingFileMutex.h"
#include "store/RecordingLayout.h"

#include <QDebug>
#include <QMutex>

#include <hdf5.h>

#include <cmath>
#include <limits>
#include <new>

namespace {

// Sane limits on what a recording holds, above the bounds its file size sets: a year of samples
// in each of the six rows of a sample dataset; a pyramid cache level read whole within 4 GiB (far
// beyond what the import keeps of it in memory); the frequency curve and the event table far beyond
// any real run.
constexpr qint64 kMaxSampleElements = 6LL * 366 * 24 * 3600 * 12800;
constexpr qint64 kMaxCacheElements = qint64(1) << 30;
constexpr qint64 kMaxFrequencyElements = qint64(1) << 28;
constexpr qint64 kMaxEventElements = qint64(1) << 24;
// Longest start time attribute readStartTime accepts, which bounds the buffer it allocates from a
// size read out of the file.
constexpr size_t kMaxStartTimeBytes = 256;

// A stored number as an integer field, cut towards zero; NaN gives 0 and values past the type's
// range its nearest end (the file is not trusted to hold integers that fit).
template <typename I>
I truncated(double v)
{
    // NaN needs its own test: it fails both range comparisons below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t <= double(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    // The comparison has to include equality: the largest qint64 has no exact double and rounds up
    // to 2^63, which no longer fits the type. In a qint32 field, 1e12 becomes 2147483647, while
    // -3.9 becomes -3.
    if (t >= double(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return I(t);
}

// Sizes out for n elements; false, with out empty, when the memory is not there.
template <typename T>
bool tryResize(QList<T>& out, qint64 n)
{
    // The element count comes from the file, so a failed allocation is treated as an unreadable
    // dataset instead of ending the program.
    try {
        out.resize(qsizetype(n));
        return true;
    } catch (const std::bad_alloc&) {
        out = QList<T>();
        return false;
    }
}

// Indexed by the Dataset enum in open, so the order must follow RawVoltage to RmsReactiveCurrent.
// Frequency has no entry because it is optional and opened separately.
const char* const kSampleNames[] = {RecordingLayout::kRawVoltage,  RecordingLayout::kRawCurrent,
                                    RecordingLayout::kRmsVoltage,  RecordingLayout::kRmsCurrent,
                                    RecordingLayout::kRmsActivePower, RecordingLayout::kRmsReactiveCurrent};

bool datasetDims(hid_t dataset, hsize_t* dims, int rank)
{
    if (dataset < 0)
        return false;
    const hid_t space = H5Dget_space(dataset);
    if (space < 0)
        return false;
    // The rank is tested before the extents are fetched: HDF5 writes one value per dimension, so a
    // dataset of higher rank would run past the caller's array.
    const bool ok = H5Sget_simple_extent_ndims(space) == rank && H5Sget_simple_extent_dims(space, dims, nullptr) >= 0;
    H5Sclose(space);
    return ok;
}

// Reads a whole 2-D dataset below location; false when it is missing, empty or unreadable.
template <typename T>
bool readWhole(hid_t location, const char* name, hid_t memType, QList<T>& out, qint64& rows)
{
    out.clear();
    rows = 0;
    if (H5Lexists(location, name, H5P_DEFAULT) <= 0)
        return false;
    const hid_t dataset = H5Dopen2(location, name, H5P_DEFAULT);
    hsize_t dims[2] = {0, 0};
    bool ok = datasetDims(dataset, dims, 2) && dims[0] > 0 && dims[1] > 0;
    // A negative count marks a declared size that the file cannot hold or that exceeds the limit;
    // it is settled before any memory is requested.
    const qint64 elements =
        ok ? H5DatasetBounds::plausibleElements(dataset, H5DatasetBounds::fileBytes(location), kMaxCacheElements) : -1;
    if (ok && elements < 0)
        qWarning() << "[Cache]" << name << "declares more than the file holds:" << qulonglong(dims[0]) << "x"
                   << qulonglong(dims[1]);
    ok = ok && elements > 0 && tryResize(out, elements);
    if (ok)
        ok = H5Dread(dataset, memType, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data()) >= 0;
    if (dataset >= 0)
        H5Dclose(dataset);
    // Every failure ends with an empty list and rows at 0, including a read that broke off after
    // the list was sized.
    if (!ok) {
        out.clear();
        return false;
    }
    rows = qint64(dims[0]);
    return true;
}

// Takes the row count from the extents alone, without loading data. Missing, empty and not
// two-dimensional all give 0.
qint64 firstDimension(hid_t location, const char* name)
{
    if (H5Lexists(location, name, H5P_DEFAULT) <= 0)
        return 0;
    const hid_t dataset = H5Dopen2(location, name, H5P_DEFAULT);
    hsize_t dims[2] = {0, 0};
    const bool ok = datasetDims(dataset, dims, 2);
    if (dataset >= 0)
        H5Dclose(dataset);
    return ok ? qint64(dims[0]) : 0;
}

} // namespace

Hdf5Reader::Hdf5Reader()
{
    // std::array leaves its elements uninitialised, and closeLocked, which the destructor reaches
    // through close, would pass such values to H5Dclose.
    m_datasets.fill(-1);
}

Hdf5Reader::~Hdf5Reader()
{
    close();
}

bool Hdf5Reader::open(const QString& path)
{
    close();
    m_fileMutex = recordingFileMutex(path);
    QMutexLocker fileLocker(m_fileMutex.get());

    const QByteArray name = path.toLocal8Bit();
    // A file that a live writer holds is read with single-writer/multiple-reader access, whose
    // metadata reads retry checksum failures with growing pauses while the writer may be in the
    // middle of a flush. Any other file is finished (or its writer died): one attempt, so a
    // damaged file fails at once instead of after minutes of retries.
    const hid_t access = H5Pcreate(H5P_FILE_ACCESS);
    if (!RecordingFileLock::isLockedByWriter(path))
        H5Pset_metadata_read_attempts(access, 1);
    m_file = H5Fopen(name.constData(), H5F_ACC_RDONLY | H5F_ACC_SWMR_READ, access);
    // Plain read-only access gets a second try when the first open is refused. It uses the same
    // property list, so a finished file is still limited to one metadata attempt.
    if (m_file < 0)
        m_file = H5Fopen(name.constData(), H5F_ACC_RDONLY, access);
    H5Pclose(access);
    if (m_file < 0) {
        qWarning() << "[Hdf5Reader] H5Fopen 失败:" << path;
        // Unlock before reset: this may be the last owner of the mutex, and the locker's
        // destructor would otherwise unlock a mutex that is gone. The other failure exits of open
        // keep the same order.
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }

    bool allOpen = true;
    for (int d = RawVoltage; d <= RmsReactiveCurrent; ++d) {
        m_datasets[d] = H5Dopen2(m_file, kSampleNames[d], H5P_DEFAULT);
        allOpen = allOpen && m_datasets[d] >= 0;
    }

    // Older recordings have no frequency dataset: look for it without an error stack.
    H5E_auto2_t savedFunc = nullptr;
    void* savedData = nullptr;
    // The handler for printed errors is a library setting, not one of this file, so it is saved
    // here and put back right after the lookup.
    H5Eget_auto2(H5E_DEFAULT, &savedFunc, &savedData);
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    // The group is tested first because H5Lexists reports an error, not a plain no, when an
    // earlier part of the path is missing.
    if (H5Lexists(m_file, "freq", H5P_DEFAULT) > 0 && H5Lexists(m_file, RecordingLayout::kFrequency, H5P_DEFAULT) > 0)
        m_datasets[Frequency] = H5Dopen2(m_file, RecordingLayout::kFrequency, H5P_DEFAULT);
    H5Eset_auto2(H5E_DEFAULT, savedFunc, savedData);

    if (!allOpen) {
        qWarning() << "[Hdf5Reader] 部分数据集打开失败";
        closeLocked();
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }
    // Every read below sizes its buffers and its loops by these extents: a sample dataset that
    // declares more than the file holds refuses the file, a frequency curve that does is left out.
    const qint64 fileBytes = H5DatasetBounds::fileBytes(m_file);
    for (int d = RawVoltage; d <= Frequency; ++d) {
        const qint64 limit = d == Frequency ? kMaxFrequencyElements : kMaxSampleElements;
        // Only the frequency can still be unopened at this point, since a missing sample dataset
        // has already ended open.
        if (m_datasets[d] < 0 || H5DatasetBounds::plausibleElements(m_datasets[d], fileBytes, limit) >= 0)
            continue;
        qWarning() << "[Hdf5Reader]" << (d == Frequency ? RecordingLayout::kFrequency : kSampleNames[d])
                   << "declares more than the file of" << fileBytes << "bytes holds";
        if (d == Frequency) {
            H5Dclose(m_datasets[d]);
            m_datasets[d] = -1;
            continue;
        }
        closeLocked();
        fileLocker.unlock();
        m_fileMutex.reset();
        return false;
    }

    hsize_t dims[2] = {0, 0};
    // Samples lie along the second dimension. Both counts are taken once, from the voltage
    // datasets, and do not follow a file that grows after open.
    m_rawSamples = datasetDims(m_datasets[RawVoltage], dims, 2) ? qint64(dims[1]) : 0;
    m_rmsSamples = datasetDims(m_datasets[RmsVoltage], dims, 2) ? qint64(dims[1]) : 0;
    qDebug() << "[Hdf5Reader] rawSamples=" << m_rawSamples << "rmsSamples=" << m_rmsSamples;
    return true;
}

void Hdf5Reader::close()
{
    // The mutex pointer is set only while a file is open, so a second close, or the one at the
    // start of the first open, ends here.
    if (!m_fileMutex)
        return;
    {
        QMutexLocker fileLocker(m_fileMutex.get());
        closeLocked();
    }
    m_fileMutex.reset();
}

void Hdf5Reader::closeLocked()
{
    // Datasets go before the file: by default HDF5 keeps a file open underneath as long as one of
    // its objects has an open handle.
    for (H5Handle& dataset : m_datasets) {
        if (dataset >= 0)
            H5Dclose(dataset);
        dataset = -1;
    }
    if (m_file >= 0)
        H5Fclose(m_file);
    m_file = -1;
}

// Accepts a file whose six-row datasets match the expected length to within two columns; the RMS
// ones may instead have one column per 64 samples. For 128000 expected samples, 127998 to 128002
// columns pass, and for RMS also 1998 to 2002.
bool Hdf5Reader::checkSampleCount(quint64 expected)
{
    if (m_file < 0 || expected == 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    const auto near = [](hsize_t columns, quint64 target) {
        // Both sides are made signed first, as an unsigned difference would wrap to a huge value
        // whenever the dataset is the shorter one.
        return std::llabs(qint64(columns) - qint64(target)) <= 2;
    };
    hsize_t dims[2] = {0, 0};
    for (int d = RawVoltage; d <= RawCurrent; ++d) {
        if (!datasetDims(m_datasets[d], dims, 2) || dims[0] != 6 || !near(dims[1], expected))
            return false;
    }
    // Needed for short recordings: with 100 samples expected, 100 / 64 is 1, and an empty RMS
    // dataset would pass as being within two columns of it.
    if (m_rmsSamples == 0)
        return false;
    for (int d = RmsVoltage; d <= RmsReactiveCurrent; ++d) {
        if (!datasetDims(m_datasets[d], dims, 2) || dims[0] != 6
            || !(near(dims[1], expected) || near(dims[1], expected / 64)))
            return false;
    }
    return true;
}

bool Hdf5Reader::readStartTime(QString& out)
{
    out.clear();
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    if (H5Aexists(m_file, "startTime") <= 0)
        return false;
    const hid_t attribute = H5Aopen(m_file, "startTime", H5P_DEFAULT);
    if (attribute < 0)
        return false;
    const hid_t type = H5Aget_type(attribute);
    const size_t size = type >= 0 ? H5Tget_size(type) : 0;
    // Variable-length strings are refused because H5Aread would store a pointer in the buffer
    // instead of the text.
    bool ok = size > 0 && size <= kMaxStartTimeBytes && H5Tget_class(type) == H5T_STRING && !H5Tis_variable_str(type);
    // One byte more than the attribute holds, kept at zero, ends the text even when the stored
    // string fills its whole size.
    QByteArray buffer(qsizetype(size) + 1, '\0');
    if (ok)
        ok = H5Aread(attribute, type, buffer.data()) >= 0;
    if (type >= 0)
        H5Tclose(type);
    H5Aclose(attribute);
    if (!ok)
        return false;
    // Decoded with the local 8-bit codec because Hdf5Writer stores it with toLocal8Bit. Text of
    // blanks alone counts as no start time.
    out = QString::fromLocal8Bit(buffer.constData()).trimmed();
    return !out.isEmpty();
}

bool Hdf5Reader::readFrequency(QList<float>& out, int& count)
{
    out.clear();
    count = 0;
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    hsize_t dims[2] = {0, 0};
    // Without a frequency dataset the handle is -1 and datasetDims fails. The product cannot run
    // away, as open has already dropped a curve with implausible extents.
    if (!datasetDims(m_datasets[Frequency], dims, 2) || dims[0] == 0 || dims[1] == 0
        || !tryResize(out, qint64(dims[0] * dims[1])))
        return false;
    if (H5Dread(m_datasets[Frequency], H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, out.data()) < 0) {
        out.clear();
        return false;
    }
    count = int(dims[0]);
    return true;
}

bool Hdf5Reader::readRawRange(qint64 from, qint64 to, QList<float>& out)
{
    // The order decides the columns of the result: voltage goes to the even ones and current to
    // the odd ones.
    static const int sets[2] = {RawVoltage, RawCurrent};
    return readFileSamples(m_file, m_fileMutex.get(), m_datasets.data(), sets, 2, from, to, out);
}

bool Hdf5Reader::readRmsRange(qint64 from, qint64 to, QList<float>& out)
{
    // Here the third and fourth entries fill columns 12 to 17 with active power and 18 to 23 with
    // reactive current.
    static const int sets[4] = {RmsVoltage, RmsCurrent, RmsActivePower, RmsReactiveCurrent};
    return readFileSamples(m_file, m_fileMutex.get(), m_datasets.data(), sets, 4, from, to, out);
}

bool Hdf5Reader::readRawL1Rows(qint64 from, qint64 to, QList<float>& out)
{
    return readLevel1CacheRows(m_file, m_fileMutex.get(), false, from, to, out, true);
}

bool Hdf5Reader::readRmsL1Rows(qint64 from, qint64 to, QList<float>& out)
{
    return readLevel1CacheRows(m_file, m_fileMutex.get(), true, from, to, out, true);
}

bool Hdf5Reader::readRmsL1Positions(qint64 from, qint64 to, QList<qint64>& out)
{
    return readLevel1CachePositions(m_file, m_fileMutex.get(), from, to, out, true);
}

bool Hdf5Reader::readCacheAll(QList<float>& rawL1, QList<float>& rawL2, QList<float>& rmsL1, QList<qint64>& rmsL1Idx,
                              QList<float>& rmsL2, qint64& rawL1Rows, qint64& rawL2Rows, qint64& rmsL1Rows,
                              qint64& rmsL2Rows)
{
    // Without an open file or a cache group only these counts are reset and the lists keep their
    // content, so callers must go by the return value.
    rawL1Rows = rawL2Rows = rmsL1Rows = rmsL2Rows = 0;
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    const hid_t group = H5Lexists(m_file, "cache", H5P_DEFAULT) > 0 ? H5Gopen2(m_file, "cache", H5P_DEFAULT) : -1;
    if (group < 0) {
        qDebug() << "[Cache] 无 cache 分组，回退重建";
        return false;
    }
    bool ok = readWhole(group, "raw_l1", H5T_NATIVE_FLOAT, rawL1, rawL1Rows);
    // The read stands left of && so that it runs even after an earlier failure; each list then
    // ends up either filled or emptied.
    ok = readWhole(group, "raw_l2", H5T_NATIVE_FLOAT, rawL2, rawL2Rows) && ok;
    ok = readWhole(group, "rms_l1", H5T_NATIVE_FLOAT, rmsL1, rmsL1Rows) && ok;
    // Positions are read as 64-bit whatever width the file stores them in.
    qint64 idxRows = 0;
    const bool idxOk = readWhole(group, "rms_l1_idx", H5T_NATIVE_INT64, rmsL1Idx, idxRows);
    bool consistent = true;
    // Row i of the positions describes row i of rms_l1, so differing row counts make the pair
    // unusable and the whole cache is refused.
    if (ok && idxOk && idxRows != rmsL1Rows) {
        qWarning() << "[Cache] rms_l1_idx 点数与 rms_l1 不一致，回退重建";
        consistent = false;
    }
    ok = readWhole(group, "rms_l2", H5T_NATIVE_FLOAT, rmsL2, rmsL2Rows) && ok && idxOk && consistent;
    H5Gclose(group);
    ok = ok && rawL1Rows > 0 && rawL2Rows > 0 && rmsL1Rows > 0 && rmsL2Rows > 0;
    if (!ok)
        qDebug() << "[Cache] 缓存数据集不完整，回退重建";
    return ok;
}

bool Hdf5Reader::readCacheL2(QList<float>& rawL2, QList<float>& rmsL2, qint64& rawL1Rows, qint64& rawL2Rows,
                             qint64& rmsL1Rows, qint64& rmsL2Rows)
{
    rawL1Rows = rawL2Rows = rmsL1Rows = rmsL2Rows = 0;
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    const hid_t group = H5Lexists(m_file, "cache", H5P_DEFAULT) > 0 ? H5Gopen2(m_file, "cache", H5P_DEFAULT) : -1;
    if (group < 0) {
        qDebug() << "[Cache] 无 cache 分组，回退重建";
        return false;
    }
    bool ok = readWhole(group, "raw_l2", H5T_NATIVE_FLOAT, rawL2, rawL2Rows);
    ok = readWhole(group, "rms_l2", H5T_NATIVE_FLOAT, rmsL2, rmsL2Rows) && ok;
    // Level 1 is only measured, not loaded: the caller learns its row counts and can fetch parts
    // later with the range reads.
    rawL1Rows = firstDimension(group, "raw_l1");
    rmsL1Rows = firstDimension(group, "rms_l1");
    // As for a cache read whole: positions for every rms point, or the cache is rebuilt.
    const bool consistent = firstDimension(group, "rms_l1_idx") == rmsL1Rows;
    if (!consistent)
        qWarning() << "[Cache] rms_l1_idx 点数与 rms_l1 不一致，回退重建";
    H5Gclose(group);
    ok = ok && consistent && rawL1Rows > 0 && rawL2Rows > 0 && rmsL1Rows > 0 && rmsL2Rows > 0;
    if (!ok)
        qDebug() << "[Cache] L2/L1 缓存数据集不完整，回退重建";
    return ok;
}

bool Hdf5Reader::readEvents(QList<PqEvent>& out)
{
    out.clear();
    if (m_file < 0)
        return false;
    QMutexLocker fileLocker(m_fileMutex.get());
    if (H5Lexists(m_file, "events", H5P_DEFAULT) <= 0)
        return false;
    const hid_t group = H5Gopen2(m_file, "events", H5P_DEFAULT);
    if (group < 0)
        return false;
    const hid_t dataset = H5Lexists(group, "events", H5P_DEFAULT) > 0 ? H5Dopen2(group, "events", H5P_DEFAULT) : -1;
    hsize_t dims[2] = {0, 0};
    // Hdf5Writer lays this table out empty when it creates a file, so a recording that got no
    // events ends here and gives false.
    if (!datasetDims(dataset, dims, 2) || dims[0] < 1 || dims[1] < 1) {
        qDebug() << "[Events] 读取失败或为空 n=" << 0;
        if (dataset >= 0)
            H5Dclose(dataset);
        H5Gclose(group);
        return false;
    }
    const qint64 n = qint64(dims[0]);
    const qint64 m = qint64(dims[1]);
    QList<double> values;
    // The order of the three conditions matters: the extents are bounded before they size the
    // buffer, and the buffer exists before it is read into.
    const bool ok =
        H5DatasetBounds::plausibleElements(dataset, H5DatasetBounds::fileBytes(m_file), kMaxEventElements) >= 0
        && tryResize(values, n * m)
        && H5Dread(dataset, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data()) >= 0;
    H5Dclose(dataset);
    H5Gclose(group);
    // A narrower table is refused because the loop below reads fixed column numbers and would run
    // into the next row, or past the end on the last one.
    if (!ok || m < RecordingLayout::kEventColumns) {
        qDebug() << "[Events] 读取失败或为空 n=" << n;
        return false;
    }
    out.reserve(n);
    for (qint64 i = 0; i < n; ++i) {
        // Extra columns beyond the twelve known ones are skipped.
        const double* row = values.constData() + i * m;
        PqEvent e;
        // The table holds only doubles, so integer fields are converted back here. Millisecond
        // times and sample numbers survive exactly up to 2^53.
        e.type = truncated<qint32>(row[0]);
        e.channelMask = truncated<qint32>(row[1]);
        e.startEpochMs = truncated<qint64>(row[2]);
        e.startMs = row[3];
        e.startSample = truncated<qint64>(row[4]);
        e.endSample = truncated<qint64>(row[5]);
        e.durationMs = row[6];
        e.magnitude = row[7];
        e.deviationPct = row[8];
        e.reserved = row[9];
        e.severity = truncated<qint32>(row[10]);
        out.append(e);
    }
    qDebug() << "[Events] 读取" << n << "条";
    return true;
}
