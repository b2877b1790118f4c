/*
 * Writes a list of events as one HDF5 file: root attributes, channel texts, a 1-D dataset for each
 * event field, then the time axis and the samples as one block per event. Index k means the same
 * event in each event dataset, and blocks shorter than the common depth are filled up with NaN.
 * Everything goes into an H5ExportFile in memory, which reaches the path only with the commit at
 * the end; a return before that lets its destructor drop the work.
 */
#include "store/Hdf5EventWriter.h"

#include "store/EventExportChecks.h"
#include "store/H5ExportFile.h"
#include "store/Hdf5EventRecord.h"

#include <QCoreApplication>
#include <QDateTime>

#include <hdf5.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The length of "yyyy-MM-dd HH:mm:ss.zzz".
constexpr int kTimeStrWidth = 23;

// Sample positions are whole numbers held in doubles; anything that is not a finite number in
// range is stored as 0 rather than as an undefined conversion.
qint64 truncated(double v)
{
    // The bound lies just below 2^63 (about 9.22e18), the end of qint64. Within it the fraction is
    // dropped towards zero: 12.9 gives 12, -12.9 gives -12.
    if (!std::isfinite(v) || std::abs(v) >= 9.2e18)
        return 0;
    return qint64(v);
}

// T must match type in size and kind, since HDF5 reads the raw memory as type says. An empty list
// counts as success and creates no dataset.
template <typename T>
bool writeVector(hid_t location, const char* name, hid_t type, const std::vector<T>& values)
{
    if (values.empty())
        return true;
    const unsigned long long dims[1] = {values.size()};
    const hid_t ds = H5ExportFile::createDataset(location, name, type, 1, dims, false);
    const bool ok = ds >= 0 && H5Dwrite(ds, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data()) >= 0;
    if (ds >= 0)
        H5Dclose(ds);
    return ok;
}

// Fixed-length, blank-padded Latin-1 strings; characters outside Latin-1 become '?'.
bool writeStringList(hid_t location, const char* name, const QStringList& texts, int width)
{
    // HDF5 has no strings of size 0, so when all texts are empty the dataset is left out and the
    // call still succeeds.
    if (width <= 0 || texts.isEmpty())
        return true;
    // One block without separators: width 7 with "AB" and "UNKNOWN" gives 14 bytes, the second
    // text starting at byte 7.
    QByteArray buffer(qsizetype(width) * texts.size(), ' ');
    for (int i = 0; i < texts.size(); ++i) {
        // Latin-1 takes one byte per character, so a text cut to width characters cannot run into
        // its neighbour.
        const QByteArray latin = texts[i].left(width).toLatin1();
        std::copy(latin.begin(), latin.end(), buffer.begin() + qsizetype(i) * width);
    }
    const hid_t type = H5Tcopy(H5T_C_S1);
    bool ok = type >= 0 && H5Tset_size(type, size_t(width)) >= 0
        && H5Tset_strpad(type, H5T_STR_SPACEPAD) >= 0;
    const unsigned long long dims[1] = {static_cast<unsigned long long>(texts.size())};
    hid_t ds = -1;
    if (ok)
        ds = H5ExportFile::createDataset(location, name, type, 1, dims, false);
    ok = ok && ds >= 0 && H5Dwrite(ds, type, H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer.constData()) >= 0;
    if (ds >= 0)
        H5Dclose(ds);
    if (type >= 0)
        H5Tclose(type);
    return ok;
}

// Writes `rows` rows of `rowLength` values each into a 2-D or 3-D dataset whose first dimension
// is the event, one event at a time through a hyperslab.
bool writeEventSlab(hid_t ds, hid_t memType, int rank, const hsize_t* fileDims, hsize_t event,
                    const void* values)
{
    // Event 2 of a 5 x 2000 x 4 dataset starts at {2, 0, 0} and takes {1, 2000, 4}, which is 8000
    // values. With rank 2 the library ignores the third entries, and fileDims[2] is not read.
    hsize_t start[3] = {event, 0, 0};
    hsize_t count[3] = {1, fileDims[1], rank > 2 ? fileDims[2] : 1};
    const hid_t fileSpace = H5Dget_space(ds);
    const hid_t memSpace = H5Screate_simple(rank, count, nullptr);
    bool ok = fileSpace >= 0 && memSpace >= 0
        && H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, start, nullptr, count, nullptr) >= 0
        && H5Dwrite(ds, memType, memSpace, fileSpace, H5P_DEFAULT, values) >= 0;
    if (memSpace >= 0)
        H5Sclose(memSpace);
    if (fileSpace >= 0)
        H5Sclose(fileSpace);
    return ok;
}

} // namespace

bool Hdf5EventWriter::write(const QString& path, double fs, const QStringList& channelNames,
                            const QStringList& channelUnits, int preMs, int postMs,
                            const QList<Hdf5EventRecord>& events, bool compress, QString* error)
{
    EventExportChecks::ExportShape shape;
    // Comes before the H5ExportFile exists, so refused input never touches the path.
    if (!EventExportChecks::accept("Hdf5EventWriter", channelNames, events, error, shape))
        return false;
    const auto fail = [error](const QString& message) { return EventExportChecks::fail(error, message); };
    const auto [n, channels, maxSamples] = shape;
    const hsize_t M = hsize_t(maxSamples);

    // The earlier export at path stays untouched until this one is complete.
    H5ExportFile file(path);
    if (!file.create())
        return fail(file.withReason(Hdf5EventWriter::tr("HDF5: cannot create file %1").arg(path)));
    // Valid only until file.close(); everything written through it must come before that.
    const hid_t root = file.id();

    if (!H5ExportFile::writeDoubleAttribute(root, "fs", fs)
        || !H5ExportFile::writeInt64Attribute(root, "nEvents", n)
        || !H5ExportFile::writeInt64Attribute(root, "nChannels", channels)
        || !H5ExportFile::writeInt64Attribute(root, "preMs", preMs)
        || !H5ExportFile::writeInt64Attribute(root, "postMs", postMs)
        || !H5ExportFile::writeStringAttribute(
            root, "created",
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8())
        || !H5ExportFile::writeStringAttribute(root, "tool", QByteArray("VodEvu event export")))
        return fail(Hdf5EventWriter::tr("HDF5: failed to write root attributes"));

    QString failedTexts;
    const auto writeTexts = [root](const char* name, const QStringList& texts, int width) {
        return writeStringList(root, name, texts, width);
    };
    if (!EventExportChecks::writeChannelTexts(channelNames, channelUnits, writeTexts, &failedTexts))
        return fail(Hdf5EventWriter::tr("HDF5: failed to write %1").arg(failedTexts));

    // Each field is gathered into its own column first, so that its dataset is written in a single
    // call.
    std::vector<int32_t> seq, severity, mask, count, valid;
    std::vector<int64_t> start, end, windowStart;
    std::vector<double> durMs, f1, f2;
    QStringList types, times;
    for (int k = 0; k < n; ++k) {
        const Hdf5EventRecord& e = events[k];
        seq.push_back(k + 1);
        severity.push_back(e.severity);
        mask.push_back(e.channelMask);
        start.push_back(truncated(e.startSample));
        end.push_back(truncated(e.endSample));
        windowStart.push_back(truncated(e.windowStartSample));
        count.push_back(e.sampleCount);
        // An invalid event keeps its place in the lists; only its block in data is all NaN.
        valid.push_back(EventExportChecks::hasWaveform(e, channels) ? 1 : 0);
        durMs.push_back(e.durMs);
        f1.push_back(e.f1);
        f2.push_back(e.f2);
        types.append(e.type.isEmpty() ? QStringLiteral("UNKNOWN") : e.type);
        times.append(e.timeStr.left(kTimeStrWidth));
    }
    if (!writeVector(root, "event_seq", H5T_NATIVE_INT32, seq)
        || !writeVector(root, "event_severity", H5T_NATIVE_INT32, severity)
        || !writeVector(root, "event_channelMask", H5T_NATIVE_INT32, mask)
        || !writeVector(root, "event_startSample", H5T_NATIVE_INT64, start)
        || !writeVector(root, "event_endSample", H5T_NATIVE_INT64, end)
        || !writeVector(root, "event_windowStartSample", H5T_NATIVE_INT64, windowStart)
        || !writeVector(root, "event_sampleCount", H5T_NATIVE_INT32, count)
        || !writeVector(root, "event_valid", H5T_NATIVE_INT32, valid)
        || !writeVector(root, "event_durMs", H5T_NATIVE_DOUBLE, durMs)
        || !writeVector(root, "event_f1", H5T_NATIVE_DOUBLE, f1)
        || !writeVector(root, "event_f2", H5T_NATIVE_DOUBLE, f2))
        return fail(Hdf5EventWriter::tr("HDF5: failed to write the event list"));
    if (!writeStringList(root, "event_type", types, EventExportChecks::longestText(types)))
        return fail(Hdf5EventWriter::tr("HDF5: failed to write event_type"));
    if (!writeStringList(root, "event_timeStr", times, kTimeStrWidth))
        return fail(Hdf5EventWriter::tr("HDF5: failed to write event_timeStr"));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        const unsigned long long dims[2] = {hsize_t(n), M};
        const hid_t ds = H5ExportFile::createDataset(root, "tRelMs", H5T_NATIVE_DOUBLE, 2, dims,
                                                     compress);
        if (ds < 0)
            return fail(Hdf5EventWriter::tr("HDF5: failed to create tRelMs"));
        std::vector<double> row(M);
        bool ok = true;
        for (int k = 0; k < n && ok; ++k) {
            const Hdf5EventRecord& e = events[k];
            // Places time 0 at the trigger. With fs 2000, a window from sample 900 and a trigger
            // at 1000, the shift is -50 ms: row 0 reads -50 and row 100 reads 0.
            const double shift = (e.windowStartSample - e.startSample) * 1000.0 / fs;
            for (hsize_t j = 0; j < M; ++j)
                row[j] = j < hsize_t(std::max(e.sampleCount, 0)) ? double(j) * 1000.0 / fs + shift
                                                                  : nan;
            const hsize_t fileDims[2] = {hsize_t(n), M};
            ok = writeEventSlab(ds, H5T_NATIVE_DOUBLE, 2, fileDims, hsize_t(k), row.data());
        }
        // Closed before the result is tested, so a failed write does not leave the dataset open
        // either.
        H5Dclose(ds);
        if (!ok)
            return fail(Hdf5EventWriter::tr("HDF5: failed to write tRelMs"));
    }

    {
        // The order is event, sample, channel. As samples are stored row after row with one value
        // per channel, an event can be copied in one piece.
        const unsigned long long dims[3] = {hsize_t(n), M, hsize_t(channels)};
        const hid_t ds = H5ExportFile::createDataset(root, "data", H5T_NATIVE_FLOAT, 3, dims,
                                                     compress);
        if (ds < 0)
            return fail(Hdf5EventWriter::tr("HDF5: failed to create data"));
        const size_t rowValues = size_t(channels);
        // Holds one event and is reused for the next. The copy below needs M to be no less than
        // the sampleCount of any valid event.
        std::vector<float> buffer(size_t(M) * rowValues);
        bool ok = true;
        for (int k = 0; k < n && ok; ++k) {
            const Hdf5EventRecord& e = events[k];
            size_t filled = 0;
            if (EventExportChecks::hasWaveform(e, channels)) {
                filled = size_t(e.sampleCount) * rowValues;
                std::copy(e.samples.constBegin(), e.samples.constBegin() + qsizetype(filled),
                          buffer.begin());
            }
            // Needed for each event, because the buffer still holds the one before. With 1500 of
            // 2000 samples and 4 channels, values 6000 to 7999 become NaN; without a waveform, all
            // 8000 do.
            std::fill(buffer.begin() + qsizetype(filled), buffer.end(),
                      std::numeric_limits<float>::quiet_NaN());
            ok = writeEventSlab(ds, H5T_NATIVE_FLOAT, 3, dims, hsize_t(k), buffer.data());
        }
        H5Dclose(ds);
        if (!ok) {
            // Counts only the samples, uncompressed, at 4 bytes each: 100 events of 2000 samples
            // on 4 channels give 3.1 MB. Starting from a double keeps the product from overflowing
            // an integer.
            const double mb = double(M) * channels * n * 4.0 / 1048576.0;
            return fail(file.withReason(Hdf5EventWriter::tr("HDF5: failed to write data (possibly out of disk "
                                                            "space; this file needs about %1 MB)")
                                            .arg(mb, 0, 'f', 1)));
        }
    }

    // Closed separately from the commit, so that a failure to finish the image and a failure to
    // write it to the path get different messages. The close inside commit then just finds the
    // bytes ready.
    if (!file.close())
        return fail(file.withReason(Hdf5EventWriter::tr("HDF5: failed to write data (possibly out of disk space; "
                                                        "this file needs about %1 MB)")
                                        .arg(double(M) * channels * n * 4.0 / 1048576.0, 0, 'f', 1)));
    if (!file.commit())
        return fail(file.withReason(Hdf5EventWriter::tr("Cannot write %1").arg(path)));
    return true;
}
