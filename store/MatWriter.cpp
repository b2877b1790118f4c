/*
 * Writes an event export as a MATLAB 7.3 MAT-file, which is an HDF5 file with a header in the user
 * block before the HDF5 data. The input is checked first; then come the scalars, the channel
 * texts, one variable per event field, and last the large arrays tRelMs and data. The helpers keep
 * the MATLAB conventions: dimensions in reverse order and a class attribute on the dataset. Event
 * k has the same place in every event variable. The file must be closed before the header is put
 * in, and the commit comes last, so a failed step returns false with nothing put at the target
 * path.
 */
#include "store/MatWriter.h"

#include "store/EventExportChecks.h"
#include "store/H5ExportFile.h"
#include "store/MatEventRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <hdf5.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// HDF5 accepts a user block only from 512 bytes up, in powers of two, so this is the smallest that
// can hold the 128-byte header.
constexpr int kUserBlockSize = 512;
constexpr int kHeaderSize = 128;
// The text is followed by 8 bytes for subsystem data, 2 for the version and 2 for the endian
// indicator: 116 + 12 = 128.
constexpr int kHeaderTextSize = 116;
// The length of "yyyy-MM-dd HH:mm:ss.zzz": 10 for the date, a blank and 12 for the time.
constexpr int kTimeStrWidth = 23;

// MATLAB takes the class of a variable from this attribute; without it the 16-bit codes of a text
// would load as numbers.
bool writeMatlabClass(hid_t dataset, const char* className)
{
    return H5ExportFile::writeStringAttribute(dataset, "MATLAB_class", QByteArray(className));
}

// A MATLAB [r x c] double array is HDF5 [c, r]: the values go in column-major order.
bool writeDoubles(hid_t location, const char* name, const std::vector<double>& values,
                  hsize_t matlabRows, hsize_t matlabCols)
{
    // No values means no variable in the file, and this counts as success.
    if (values.empty())
        return true;
    // The order is reversed: a 1 x 5 row vector in MATLAB is stored as [5, 1].
    const unsigned long long dims[2] = {matlabCols, matlabRows};
    const hid_t ds = H5ExportFile::createDataset(location, name, H5T_NATIVE_DOUBLE, 2, dims, false);
    const bool ok = ds >= 0
        && H5Dwrite(ds, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data()) >= 0
        && writeMatlabClass(ds, "double");
    // Closed after a failed write too, since an open dataset id can keep HDF5 from really closing
    // the file.
    if (ds >= 0)
        H5Dclose(ds);
    return ok;
}

bool writeScalar(hid_t location, const char* name, double value)
{
    return writeDoubles(location, name, {value}, 1, 1);
}

// A row vector 1 x n.
bool writeVector(hid_t location, const char* name, const std::vector<double>& values)
{
    return writeDoubles(location, name, values, 1, values.size());
}

// A char matrix with one text per row, blank-padded to width, as UTF-16 code units.
bool writeCharMatrix(hid_t location, const char* name, const QStringList& texts, int width)
{
    // A width of 0, as when all texts are empty, writes no variable and counts as success.
    if (width <= 0 || texts.isEmpty())
        return true;
    const hsize_t rows = hsize_t(texts.size());
    std::vector<uint16_t> buffer(size_t(rows) * size_t(width), uint16_t(' '));
    for (hsize_t r = 0; r < rows; ++r) {
        const QString& text = texts[int(r)];
        // Longer texts are cut to width; shorter ones keep the blanks the buffer was filled with.
        const int used = std::min(int(text.size()), width);
        // One column of the matrix follows the other. The texts "AB" and "C" at width 3 are stored
        // as A, C, B and three blanks.
        for (int c = 0; c < used; ++c)
            buffer[size_t(c) * rows + r] = text[c].unicode();
    }
    const unsigned long long dims[2] = {hsize_t(width), rows};
    const hid_t ds = H5ExportFile::createDataset(location, name, H5T_NATIVE_UINT16, 2, dims, false);
    // For text the class alone is not enough: MATLAB_int_decode 2 tells MATLAB that the 2-byte
    // integers are characters.
    const bool ok = ds >= 0
        && H5Dwrite(ds, H5T_NATIVE_UINT16, H5S_ALL, H5S_ALL, H5P_DEFAULT, buffer.data()) >= 0
        && writeMatlabClass(ds, "char")
        && H5ExportFile::writeInt64Attribute(ds, "MATLAB_int_decode", 2);
    if (ds >= 0)
        H5Dclose(ds);
    return ok;
}

} // namespace

QByteArray MatWriter::matHeader(const QDateTime& created)
{
    QByteArray text = "MATLAB 7.3 MAT-file, Platform: VodEvu, Created on: ";
    // The C locale keeps the day and month names in English whatever the system language.
    text += QLocale::c().toString(created, QStringLiteral("ddd MMM dd HH:mm:ss yyyy")).toLatin1();
    text += " HDF5 schema 1.00 .";
    // Cut and then padded to exactly 116 bytes, so the replace below leaves the header at 128.
    text = text.left(kHeaderTextSize);
    text.append(kHeaderTextSize - text.size(), ' ');
    QByteArray header(kHeaderSize, '\0');
    header.replace(0, kHeaderTextSize, text);
    // Bytes 116..123: no subsystem data. Version 0x0200, then the endian indicator.
    header[124] = '\x00';
    header[125] = '\x02';
    header[126] = 'I';
    header[127] = 'M';
    return header;
}

bool MatWriter::write(const QString& path, double fs, const QStringList& channelNames,
                      const QStringList& channelUnits, const QList<MatEventRecord>& events,
                      bool compress, QString* error)
{
    EventExportChecks::ExportShape shape;
    if (!EventExportChecks::accept("MatWriter", channelNames, events, error, shape))
        return false;
    const auto [n, channels, maxSamples] = shape;
    const hsize_t M = hsize_t(maxSamples);
    // The size of the uncompressed waveforms at 4 bytes per value: 10 events, 6 channels and 12800
    // samples give 3072000 bytes, shown as 2.9. Starting with a double keeps the product from
    // overflowing an integer.
    const QString sizeText = QString::number(double(M) * channels * n * 4.0 / 1048576.0, 'f', 1);
    const QString dataFailed =
        MatWriter::tr("HDF5: failed to write data (possibly out of disk space; this file needs about %1 MB)")
            .arg(sizeText);
    const auto fail = [error](const QString& message) { return EventExportChecks::fail(error, message); };

    // Written beside the target and put into place only when complete with its header, so an
    // earlier export at path survives a failure.
    H5ExportFile file(path);
    if (!file.create(kUserBlockSize))
        return fail(file.withReason(MatWriter::tr("HDF5: cannot create file %1").arg(path)));
    const hid_t root = file.id();

    if (!writeScalar(root, "fs", fs) || !writeScalar(root, "nEvents", n)
        || !writeScalar(root, "nChannels", channels) || !writeScalar(root, "maxSamples", double(M)))
        return fail(MatWriter::tr("HDF5: failed to write scalar variables"));

    QString failedTexts;
    const auto writeTexts = [root](const char* name, const QStringList& texts, int width) {
        return writeCharMatrix(root, name, texts, width);
    };
    if (!EventExportChecks::writeChannelTexts(channelNames, channelUnits, writeTexts, &failedTexts))
        return fail(MatWriter::tr("HDF5: failed to write %1").arg(failedTexts));

    std::vector<double> seq, severity, start, durMs, f1, f2, count, valid;
    QStringList types, times;
    for (int k = 0; k < n; ++k) {
        const MatEventRecord& e = events[k];
        // Numbered from 1, like MATLAB indices.
        seq.push_back(k + 1);
        severity.push_back(e.severity);
        start.push_back(e.startSample);
        durMs.push_back(e.durMs);
        f1.push_back(e.f1);
        f2.push_back(e.f2);
        count.push_back(e.sampleCount);
        // An event without a usable waveform stays in the list with 0 here, and its part of data
        // is filled with NaN.
        valid.push_back(EventExportChecks::hasWaveform(e, channels) ? 1.0 : 0.0);
        types.append(e.type.isEmpty() ? QStringLiteral("UNKNOWN") : e.type);
        times.append(e.timeStr.left(kTimeStrWidth));
    }
    if (!writeVector(root, "evSeq", seq) || !writeVector(root, "evSeverity", severity)
        || !writeVector(root, "evStartSample", start) || !writeVector(root, "evDurMs", durMs)
        || !writeVector(root, "evF1", f1) || !writeVector(root, "evF2", f2)
        || !writeVector(root, "evSampleCount", count) || !writeVector(root, "evValid", valid))
        return fail(MatWriter::tr("HDF5: failed to write the event list"));
    // The column is as wide as the longest type name, whereas evTimeStr has a fixed width.
    if (!writeCharMatrix(root, "evType", types, EventExportChecks::longestText(types)))
        return fail(MatWriter::tr("HDF5: failed to write evType"));
    if (!writeCharMatrix(root, "evTimeStr", times, kTimeStrWidth))
        return fail(MatWriter::tr("HDF5: failed to write evTimeStr"));

    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Filled with NaN first, so an event shorter than the longest one ends in NaN. MATLAB sees
        // M x n, one column per event.
        std::vector<double> tRel(size_t(n) * size_t(M), nan);
        for (int k = 0; k < n; ++k) {
            const MatEventRecord& e = events[k];
            // Puts time zero at the trigger. With fs 12800, trigger 20000 and window start 18720
            // the shift is -100 ms, so sample 0 lies at -100 and sample 1280 at 0.
            const double shift = (e.windowStartSample - e.startSample) * 1000.0 / fs;
            double* row = tRel.data() + size_t(k) * size_t(M);
            for (int j = 0; j < e.sampleCount; ++j)
                row[j] = double(j) * 1000.0 / fs + shift;
        }
        const unsigned long long dims[2] = {hsize_t(n), M};
        const hid_t ds =
            H5ExportFile::createDataset(root, "tRelMs", H5T_NATIVE_DOUBLE, 2, dims, compress);
        if (ds < 0)
            return fail(MatWriter::tr("HDF5: failed to create tRelMs"));
        const bool ok =
            H5Dwrite(ds, H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, tRel.data()) >= 0
            && writeMatlabClass(ds, "double");
        H5Dclose(ds);
        if (!ok)
            return fail(MatWriter::tr("HDF5: failed to write tRelMs"));
    }

    {
        // MATLAB sees this as samples x channels x events.
        const unsigned long long dims[3] = {hsize_t(n), hsize_t(channels), M};
        const hid_t ds =
            H5ExportFile::createDataset(root, "data", H5T_NATIVE_FLOAT, 3, dims, compress);
        if (ds < 0)
            return fail(MatWriter::tr("HDF5: failed to create data"));
        if (!writeMatlabClass(ds, "single")) {
            H5Dclose(ds);
            return fail(MatWriter::tr("HDF5: failed to write the MATLAB_class attribute of data"));
        }
        const hid_t fileSpace = H5Dget_space(ds);
        // One channel of one event is written at a time, so only M values are buffered and not a
        // second copy of all waveforms.
        const hsize_t block[3] = {1, 1, M};
        const hid_t memSpace = H5Screate_simple(3, block, nullptr);
        bool ok = fileSpace >= 0 && memSpace >= 0;
        std::vector<float> buffer(M);
        const float nanf = std::numeric_limits<float>::quiet_NaN();
        for (int k = 0; k < n && ok; ++k) {
            const MatEventRecord& e = events[k];
            const bool eventValid = EventExportChecks::hasWaveform(e, channels);
            const int used = eventValid ? e.sampleCount : 0;
            for (int c = 0; c < channels && ok; ++c) {
                // The samples lie row after row, so a channel is read in steps of the channel
                // count: with 6 channels, sample 3 of channel 2 is at 3 * 6 + 2 = 20. For an
                // invalid event used is 0 and nothing is read.
                const float* src = e.samples.constData() + c;
                for (int j = 0; j < used; ++j)
                    buffer[size_t(j)] = src[size_t(j) * size_t(channels)];
                // The buffer is reused, so without this the tail would still hold values of an
                // earlier channel.
                std::fill(buffer.begin() + used, buffer.end(), nanf);
                const hsize_t offset[3] = {hsize_t(k), hsize_t(c), 0};
                // block is passed as the count, with single elements as the unit, so the selection
                // covers 1 x 1 x M values at the offset. If it fails, the write is skipped.
                ok = H5Sselect_hyperslab(fileSpace, H5S_SELECT_SET, offset, nullptr, block, nullptr)
                        >= 0
                    && H5Dwrite(ds, H5T_NATIVE_FLOAT, memSpace, fileSpace, H5P_DEFAULT,
                                buffer.data())
                        >= 0;
            }
        }
        if (memSpace >= 0)
            H5Sclose(memSpace);
        if (fileSpace >= 0)
            H5Sclose(fileSpace);
        H5Dclose(ds);
        if (!ok)
            return fail(file.withReason(dataFailed));
    }

    // HDF5 may write buffered data only on closing, so a full disk can show up here; hence the
    // same message as for a failed write.
    if (!file.close())
        return fail(file.withReason(dataFailed));
    // The header goes in once HDF5 has let go of the file; HDF5 itself leaves the user block
    // alone.
    if (!file.setUserBlockHead(MatWriter::matHeader(QDateTime::currentDateTime())))
        return fail(MatWriter::tr("Cannot write the MAT file header"));
    if (!file.commit())
        return fail(file.withReason(MatWriter::tr("Cannot write %1").arg(path)));
    return true;
}
