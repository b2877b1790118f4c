/*
 * Stores rows twice over: as text in chunks, with kSeparator between the fields, and as numbers
 * per column for as long as these fit the budget m_numberBytes. An append first grows the number
 * columns, then fills the new places while it walks the text, and last puts in the values that the
 * compact form cannot hold. Reads of a column take the kept numbers, or scan the text when the
 * column has none. The public methods take m_mutex; those ending in Locked expect it to be held,
 * also on behalf of the threads a caller starts.
 */
#include "viewers/data/DataStorage.h"

#include "store/SeriesShares.h"
#include "viewers/data/CsvLineBlock.h"
#include "viewers/data/UnfilledList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>


namespace {
constexpr qsizetype kChunkBytes = 4 << 20;
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

const char* nextSeparator(const char* p, const char* end, char separator)
{
    const void* at = memchr(p, separator, size_t(end - p));
    return at ? static_cast<const char*>(at) : end;
}

// A field without the blanks around it and a leading "+"; false when it is empty (no number).
bool trimField(const char*& begin, const char*& end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    // A lone "+" gets past this test and leaves an empty range, which fieldNumber() then reads as
    // 0, not as missing.
    if (begin == end)
        return false;
    if (*begin == '+')
        ++begin;
    return true;
}
} // namespace

DataStorage::DataStorage(QObject* parent)
    : QObject(parent)
{
}

// Changes the limit only; columns beyond it are dropped by the next append, reserveRows() or
// setColumnNames().
void DataStorage::setNumberBytes(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_numberBytes = bytes;
}

// An empty or blank field is missing (NaN), while text that is no number counts as 0: " +5 " gives
// 5, "abc" and "12abc" give 0, and so does "1e999", which is out of range.
double DataStorage::fieldNumber(const char* begin, const char* end)
{
    if (!trimField(begin, end))
        return kMissing;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return 0.0;
    return value;
}

// The names and number columns go too, so rows appended afterwards are kept as text alone until
// setColumnNames() is called. The budget stays.
void DataStorage::clear()
{
    QMutexLocker lock(&m_mutex);
    m_chunks.clear();
    m_columnNames.clear();
    m_numbers.clear();
    m_rows = 0;
}

char* DataStorage::rowSpaceLocked(qsizetype size)
{
    // A row lies whole in one chunk. A new chunk is begun when there is none, when the last one
    // holds a CSV block's bytes, which are not to be appended to, or when the row does not fit; a
    // row longer than kChunkBytes gets a chunk of its own size.
    if (m_chunks.empty() || m_chunks.back().lineEnds || m_chunks.back().used + size > m_chunks.back().capacity) {
        Chunk chunk;
        chunk.firstRow = m_rows;
        chunk.capacity = std::max(kChunkBytes, size);
        // Pages are touched only as rows arrive; a chunk costs what it holds.
        chunk.bytes.reset(new char[size_t(chunk.capacity)]);
        m_chunks.push_back(std::move(chunk));
    }
    Chunk& chunk = m_chunks.back();
    const qsizetype at = chunk.used;
    chunk.offsets.push_back(quint32(at));
    chunk.used += size;
    ++m_rows;
    return chunk.bytes.get() + at;
}

qint64 DataStorage::numberBytesLocked(qint64 rows) const
{
    qint64 perRow = 0;
    for (const NumberColumn& column : m_numbers)
        perRow += column.bytesPerRow();
    return rows * perRow;
}

void DataStorage::fitNumbersLocked(qint64 rows)
{
    // Drops from the last column backwards, summing again after each, until the rest fits. With
    // four columns c runs 3, 2, 1; column 0, the time, is never touched, and an empty list ends
    // the loop at once.
    for (size_t c = m_numbers.size(); c-- > 1 && numberBytesLocked(rows) > m_numberBytes;)
        m_numbers[c].setForm(NumberColumn::Form::None);
}

// Makes room for rows that m_rows does not count yet and points out at the first new place of each
// column. A column without numbers leaves both pointers null, which tells readNumbers() to skip
// it. The pointers hold only until a column is resized or changes its form.
void DataStorage::growNumbersLocked(qsizetype rows, Targets& out)
{
    // Past the budget the last columns are read from the text when they are asked for.
    fitNumbersLocked(m_rows + qint64(rows));
    out.clear();
    out.resize(qsizetype(m_numbers.size()));
    NumberColumn* columns = m_numbers.data();
    // The new part of a column is touched (zeroed) here first, which takes the kernel a fault per
    // page: the columns on a few threads.
    SeriesShares::run(qsizetype(m_numbers.size()), 1, rows * qsizetype(m_numbers.size()),
                      [columns, rows](qsizetype from, qsizetype to) {
                          for (qsizetype c = std::max<qsizetype>(from, 1); c < to; ++c)
                              columns[c].grow(rows);
                      });
    for (size_t c = 1; c < m_numbers.size(); ++c) {
        NumberColumn& column = columns[c];
        const qsizetype at = column.size() - rows;
        if (column.form() == NumberColumn::Form::Compact)
            out[qsizetype(c)].codes = column.codes() + at;
        else if (column.form() == NumberColumn::Form::Wide)
            out[qsizetype(c)].wide = column.wide() + at;
    }
}

// Runs after all shares are done, because widening a column replaces the storage their targets
// point into. The first odd value of a column widens it; later ones find it wide and are just
// written. number.at counts from the start of the batch, so first has to be the store's row for
// the batch's row 0.
void DataStorage::placeOddLocked(qsizetype first, const std::vector<Odd>& odd)
{
    for (const Odd& number : odd) {
        NumberColumn& column = m_numbers[size_t(number.column)];
        if (column.form() == NumberColumn::Form::Compact) {
            // Twice the room for this column: past the budget it is read from the text instead.
            column.widen();
            if (numberBytesLocked(column.size()) > m_numberBytes)
                column.setForm(NumberColumn::Form::None);
        }
        if (column.form() == NumberColumn::Form::Wide)
            column.wide()[first + number.at] = number.value;
    }
}

// Walks one row without its line end, puts kSeparator in place of each separator and stores the
// fields' numbers at row `at` of the batch. For "t,1.5,,x" and five columns, column 1 gets 1.5,
// column 2 is missing, column 3 is 0 and column 4, past the end of the row, is missing. It takes
// no lock: threads may run it together on different rows, each with its own odd.
void DataStorage::readNumbers(char* p, char* end, char separator, const Targets& out, qsizetype at,
                              std::vector<Odd>& odd) const
{
    const int columns = int(m_numbers.size());
    // Field 0 is the time; a row that ends early has no value in the columns after its end.
    char* q = const_cast<char*>(nextSeparator(p, end, separator));
    int c = 1;
    // At the top of the loop q stands on the separator before field c, so q < end means that a
    // field follows, even if it is empty, as after "t,".
    for (; c < columns && q < end; ++c) {
        *q = kSeparator;
        const char* field = q + 1;
        const NumberTarget& target = out[c];
        if (target.codes) {
            // Most fields are plain decimals: read in one go up to the separator that ends them,
            // looked for and trimmed only when that fails.
            qint32 code = 0;
            const char* stop = nullptr;
            // The quick result counts only when it stopped right at the field's end; "1.5 " or
            // "12abc" goes on to the slower path.
            if (NumberColumn::encode(field, end, &code, &stop) && (stop == end || *stop == separator)) {
                q = const_cast<char*>(stop);
            } else {
                q = const_cast<char*>(nextSeparator(field, end, separator));
                const char* begin = field;
                const char* last = q;
                const bool trimmed = trimField(begin, last) && NumberColumn::encode(begin, last, &code, &stop) && stop == last;
                if (!trimmed) {
                    const double value = fieldNumber(field, q);
                    if (!NumberColumn::encodeNumber(value, &code)) {
                        // Holds the place until placeOddLocked() has widened the column and writes
                        // the value itself.
                        code = NumberColumn::kMissing;
                        odd.push_back({c, at, value});
                    }
                }
            }
            target.codes[at] = code;
            continue;
        }
        if (!target.wide) {
            // A column past the budget: its text alone is kept.
            q = const_cast<char*>(nextSeparator(field, end, separator));
            continue;
        }
        double value = 0.0;
        const auto read = std::from_chars(field, end, value);
        // Saves a search for the separator when the number runs right up to it; a field with
        // blanks or a "+" is cut out and read by fieldNumber().
        if (read.ec == std::errc() && (read.ptr == end || *read.ptr == separator)) {
            q = const_cast<char*>(read.ptr);
        } else {
            q = const_cast<char*>(nextSeparator(field, end, separator));
            value = fieldNumber(field, q);
        }
        target.wide[at] = value;
    }
    for (; c < columns; ++c) {
        if (out[c].codes)
            out[c].codes[at] = NumberColumn::kMissing;
        else if (out[c].wide)
            out[c].wide[at] = kMissing;
    }
    // Fields beyond the known columns need their separators replaced too, since cell() and row()
    // split at kSeparator alone. Without column names this does the whole rest of the line.
    if (q < end && separator != kSeparator)
        std::replace(q, end, separator, kSeparator);
}

void DataStorage::appendRows(const QList<QStringList>& rows)
{
    // Packed first: rows taken from this store are copies by then.
    QList<QByteArray> packed;
    packed.reserve(rows.size());
    for (const QStringList& fields : rows)
        packed.append(fields.join(QChar(kSeparator)).toUtf8());
    QMutexLocker lock(&m_mutex);
    Targets out;
    growNumbersLocked(packed.size(), out);
    // Taken before rowSpaceLocked() moves m_rows on with each row; placeOddLocked() needs the old
    // count.
    const qsizetype first = m_rows;
    std::vector<Odd> odd;
    for (qsizetype i = 0; i < packed.size(); ++i) {
        const QByteArray& row = packed[i];
        char* to = rowSpaceLocked(row.size());
        memcpy(to, row.constData(), size_t(row.size()));
        readNumbers(to, to + row.size(), kSeparator, out, i, odd);
    }
    placeOddLocked(first, odd);
}

// Takes over lines [from, to) without copying: the chunk shares the block's bytes, and the commas
// in them are overwritten in place, so these lines cannot be read as CSV afterwards. The mutex is
// held throughout, so alongside must not call back into the store's locking methods.
void DataStorage::appendCsvBlock(const CsvLineBlock& block, qsizetype from, qsizetype to, const LineShare& alongside)
{
    if (to <= from)
        return;
    const qsizetype count = to - from;
    QMutexLocker lock(&m_mutex);
    Targets out;
    growNumbersLocked(count, out);
    // The rows go on in the last chunk when it holds the lines of this block just before them.
    if (m_chunks.empty() || m_chunks.back().bytes != block.bytes() || m_chunks.back().used != block.lineStart(from)) {
        Chunk chunk;
        chunk.bytes = block.bytes();
        chunk.lineEnds = true;
        chunk.firstRow = m_rows;
        // Room for the rest of the block, as its later batches usually join this chunk.
        chunk.offsets.reserve(size_t(block.count() - from));
        m_chunks.push_back(std::move(chunk));
    }
    Chunk& chunk = m_chunks.back();
    for (qsizetype i = from; i < to; ++i)
        chunk.offsets.push_back(block.lineStart(i));
    // Ends after the last line's line end, which is where the block's next line starts; the test
    // above relies on that.
    chunk.used = block.lineStart(to);
    chunk.capacity = chunk.used;
    char* const data = block.data();
    QMutex oddLock;
    std::vector<Odd> odd;
    // Shares cover separate lines, so they write to separate bytes and separate rows of the
    // columns without a lock. Only the list of odd values is shared; each share gathers its own
    // and adds it once at the end.
    SeriesShares::run(count, 1, block.lineStart(to) - block.lineStart(from), [&](qsizetype a, qsizetype b) {
        // The lines as read: reading their numbers puts kSeparator in place of each ",".
        if (alongside)
            alongside(from + a, from + b);
        std::vector<Odd> found;
        for (qsizetype i = a; i < b; ++i) {
            char* begin = data + block.lineStart(from + i);
            readNumbers(begin, begin + block.line(from + i).size(), ',', out, i, found);
        }
        if (found.empty())
            return;
        const QMutexLocker oddLocker(&oddLock);
        odd.insert(odd.end(), found.begin(), found.end());
    });
    placeOddLocked(m_rows, odd);
    // Raised last: growing the columns, the chunk's firstRow and placing the odd values all need
    // the count from before the batch.
    m_rows += int(count);
}

void DataStorage::reserveRows(qint64 rows)
{
    QMutexLocker lock(&m_mutex);
    // Fitting to the final number of rows now means that no room is reserved for columns that
    // would be dropped on the way.
    fitNumbersLocked(rows);
    const qsizetype wanted = qsizetype(std::min<qint64>(rows, std::numeric_limits<int>::max()));
    for (size_t c = 1; c < m_numbers.size(); ++c)
        m_numbers[c].reserve(wanted);
}

int DataStorage::rowCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_rows;
}

QStringList DataStorage::columnNames() const
{
    QMutexLocker lock(&m_mutex);
    return m_columnNames;
}

int DataStorage::columnNameCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_columnNames.size());
}

void DataStorage::setColumnNames(const QStringList& names)
{
    QMutexLocker lock(&m_mutex);
    m_columnNames = names;
    // Columns of rows stored before are read from their text at once, as doubles while they fit.
    std::vector<NumberColumn> numbers(size_t(names.size()));
    std::vector<bool> toRead(numbers.size());
    for (size_t c = 1; c < numbers.size(); ++c) {
        // Numbers are carried over by position, not by name, so renaming columns costs no reading.
        // A column is taken only if it covers all the rows.
        if (c < m_numbers.size() && m_numbers[c].size() == m_rows) {
            numbers[c] = std::move(m_numbers[c]);
        } else if (m_rows > 0) {
            numbers[c].setForm(NumberColumn::Form::Wide);
            toRead[c] = true;
        }
    }
    m_numbers = std::move(numbers);
    for (size_t c = 1; c < m_numbers.size(); ++c)
        if (toRead[c])
            m_numbers[c].grow(m_rows);
    // Only after the budget has been applied are columns scanned, so no text is read for those
    // that were just dropped.
    fitNumbersLocked(m_rows);
    for (size_t c = 1; c < m_numbers.size(); ++c)
        if (toRead[c] && m_numbers[c].form() == NumberColumn::Form::Wide) {
            const QVector<double> read = scanColumnLocked(int(c), 0, m_rows);
            std::copy(read.cbegin(), read.cend(), m_numbers[c].wide());
        }
}

QByteArrayView DataStorage::rowBytesLocked(int row) const
{
    if (row < 0 || row >= m_rows)
        return {};
    // Finds the first chunk that starts after the row; the one before it holds the row. With
    // chunks starting at 0, 100 and 250, row 120 finds 250, steps back to 100 and is local row 20.
    // Stepping back is always possible, since the first chunk starts at row 0.
    const auto it = std::upper_bound(m_chunks.cbegin(), m_chunks.cend(), row,
                                     [](int r, const Chunk& c) { return r < c.firstRow; });
    const Chunk& chunk = *(it - 1);
    const int local = row - chunk.firstRow;
    const qsizetype begin = chunk.offsets[local];
    // A row ends where the next one starts, the chunk's last row at used. In a chunk from a CSV
    // block that still includes the line end, which is cut off below.
    const qsizetype end = size_t(local + 1) < chunk.offsets.size() ? qsizetype(chunk.offsets[local + 1]) : chunk.used;
    if (chunk.lineEnds)
        return CsvLineBlock::withoutLineEnd(chunk.bytes.get() + begin, chunk.bytes.get() + end);
    return QByteArrayView(chunk.bytes.get() + begin, end - begin);
}

QString DataStorage::cell(int row, int column) const
{
    QMutexLocker lock(&m_mutex);
    if (column < 0 || row < 0 || row >= m_rows)
        return {};
    const QByteArrayView bytes = rowBytesLocked(row);
    const char* p = bytes.begin();
    const char* end = bytes.end();
    // Skips one separator per column; a row that ends before the wanted column gives an empty
    // string.
    for (int c = 0; c < column; ++c) {
        p = nextSeparator(p, end, kSeparator);
        if (p == end)
            return {};
        ++p;
    }
    return QString::fromUtf8(p, nextSeparator(p, end, kSeparator) - p);
}

QStringList DataStorage::row(int row) const
{
    QMutexLocker lock(&m_mutex);
    if (row < 0 || row >= m_rows)
        return {};
    // An empty row gives a list of one empty string, while a row out of range gives an empty list.
    return QString::fromUtf8(rowBytesLocked(row)).split(QChar(kSeparator));
}

// Reads a column from the text for rows [from, to). The list starts out unfilled, so each share
// has to write every one of its places: a row too short for the column gets kMissing. The caller's
// lock keeps the chunks still while the threads read them.
QVector<double> DataStorage::scanColumnLocked(int column, int from, int to) const
{
    QVector<double> values = unfilledList<double>(std::max(0, to - from));
    double* out = values.data();
    // Each share walks its rows chunk by chunk, skipping the fields before the column.
    SeriesShares::run(to - from, 1024, qint64(to - from) * (column + 1), [&](qsizetype a, qsizetype b) {
        for (qsizetype i = a; i < b; ++i) {
            const QByteArrayView bytes = rowBytesLocked(from + int(i));
            const char* p = bytes.begin();
            const char* end = bytes.end();
            bool found = true;
            for (int c = 0; c < column && found; ++c) {
                p = nextSeparator(p, end, kSeparator);
                found = p != end;
                ++p;
            }
            out[i] = found ? fieldNumber(p, nextSeparator(p, end, kSeparator)) : kMissing;
        }
    });
    return values;
}

// Whether the numbers can stand in for the text: never for column 0, nor for a column that was
// dropped or does not cover all the rows.
bool DataStorage::keptLocked(int column) const
{
    return column > 0 && size_t(column) < m_numbers.size() && m_numbers[size_t(column)].form() != NumberColumn::Form::None
        && m_numbers[size_t(column)].size() == m_rows;
}

QVector<double> DataStorage::columnValuesLocked(int column, int from, int to) const
{
    // A negative to means up to the last row: with 100 rows, (20, -1) gives 20 to 100, and (150,
    // 500) is clamped to an empty range.
    if (to < 0 || to > m_rows)
        to = m_rows;
    from = std::clamp(from, 0, to);
    if (column < 0)
        return QVector<double>(to - from, kMissing);
    if (keptLocked(column))
        return m_numbers[size_t(column)].values(from, to);
    return scanColumnLocked(column, from, to);
}

QVector<double> DataStorage::columnValues(int column, int from, int to) const
{
    QMutexLocker lock(&m_mutex);
    return columnValuesLocked(column, from, to);
}

NumberColumn DataStorage::columnNumbers(int column) const
{
    QMutexLocker lock(&m_mutex);
    if (keptLocked(column))
        return m_numbers[size_t(column)];
    // Built anew from the text at each call, so asking again for a column without kept numbers
    // costs a full scan.
    return NumberColumn::ofValues(columnValuesLocked(column, 0, m_rows));
}

void DataStorage::truncate(int rows)
{
    QMutexLocker lock(&m_mutex);
    rows = std::clamp(rows, 0, m_rows);
    // Chunks that start at or after the cut go whole, which leaves at least one row in the chunk
    // cut next. With chunks at 0 and 100 and rows = 60, the second goes and the first keeps 60
    // offsets, its used set back to where row 60 started.
    while (!m_chunks.empty() && m_chunks.back().firstRow >= rows)
        m_chunks.pop_back();
    if (!m_chunks.empty()) {
        Chunk& chunk = m_chunks.back();
        const size_t keep = size_t(rows - chunk.firstRow);
        if (keep < chunk.offsets.size()) {
            chunk.used = chunk.offsets[keep];
            chunk.offsets.resize(keep);
        }
    }
    // The columns are cut along with the text; a column whose size differed from m_rows would no
    // longer count as kept.
    for (NumberColumn& numbers : m_numbers)
        numbers.truncate(rows);
    m_rows = rows;
}
