/*
 * Loads a CSV file in steps that run in order: header, count of lines, then the rows, for which
 * the file is opened afresh because counting has moved the reader on. The rows go to the store
 * batch by batch, together with a callback that the store runs on its threads to find unreadable
 * times. What the callback gathers is sorted and cut to the first few after each batch, and
 * badTimeReport() turns it into text.
 */
#include "viewers/data/CsvViewerLoad.h"

#include "viewers/data/CsvLineBlock.h"
#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/ShownText.h"

#include <QCoreApplication>
#include <QMutex>

#include <algorithm>
#include <cstring>

CsvViewerLoad::CsvViewerLoad(const QString& path, DataStorage* store)
    : m_reader(path)
    , m_store(store)
{
}

bool CsvViewerLoad::readHeader()
{
    if (!m_reader.open())
        return false;
    m_header = m_reader.readHeader();
    return !m_reader.failed();
}

bool CsvViewerLoad::countLines(qint64* lines)
{
    *lines = m_reader.countLines();
    return *lines >= 0;
}

qint64 CsvViewerLoad::findBadTimes(const CsvLineBlock& block, qsizetype from, qsizetype to, QList<BadTime>& kept)
{
    qint64 count = 0;
    for (qsizetype i = from; i < to; ++i) {
        const QByteArrayView line = block.line(i);
        const void* comma = memchr(line.data(), ',', size_t(line.size()));
        const qsizetype length = comma ? static_cast<const char*>(comma) - line.data() : line.size();
        if (CsvTimeStamp::isReadable(line.data(), length))
            continue;
        // Ten per share are enough: a share goes through its lines in ascending order, so the
        // first ten of the whole batch are among the first ten of the shares. Counting goes on
        // past them.
        if (kept.size() < kBadLinesKept) {
            // No more of a long field is read than can be shown: a character is at most 4 bytes.
            const qsizetype taken = std::min<qsizetype>(length, 4 * (kBadTextShown + 1));
            kept.append({block.firstLine() + i, shownText(QString::fromUtf8(line.data(), taken), kBadTextShown)});
        }
        ++count;
    }
    return count;
}

void CsvViewerLoad::keepBadTimes(QList<BadTime>& found)
{
    // Shares finish in any order, so their finds are sorted by line number. Batches come in file
    // order, so what was kept earlier stays in front.
    std::sort(found.begin(), found.end(), [](const BadTime& a, const BadTime& b) { return a.first < b.first; });
    for (const BadTime& bad : std::as_const(found)) {
        if (badTimeLines.size() >= kBadLinesKept)
            break;
        badTimeLines << bad.first;
        badTimeTexts << bad.second;
    }
    found.clear();
}

bool CsvViewerLoad::readRows(qint64 maxRows, qint64 reserveRows, int batchRows, const std::function<bool()>& between)
{
    QByteArray header;
    if (!m_reader.open() || !m_reader.readHeaderLine(&header))
        return false;
    m_store->reserveRows(reserveRows);
    batchRows = std::max(1, batchRows);
    CsvLineBlock block;
    // The threads that read a share of the lines note the times they cannot read here.
    QMutex noting;
    QList<BadTime> found;
    const DataStorage::LineShare note = [&](qsizetype from, qsizetype to) {
        QList<BadTime> kept;
        const qint64 count = findBadTimes(block, from, to, kept);
        if (count == 0)
            return;
        const QMutexLocker lock(&noting);
        found += kept;
        badTimeCount += count;
    };
    m_rowsRead = 0;
    while (m_rowsRead < maxRows && m_reader.readBlock(&block, maxRows - m_rowsRead)) {
        for (qsizetype from = 0; from < block.count();) {
            // A batch may span blocks: with batchRows 50000 and 120000 rows read, at most 50000 -
            // 20000 = 30000 rows follow, so `between` runs at exactly 150000 wherever the blocks
            // end.
            const qsizetype to = std::min<qsizetype>(block.count(), from + (batchRows - m_rowsRead % batchRows));
            m_store->appendCsvBlock(block, from, to, note);
            keepBadTimes(found);
            m_rowsRead += to - from;
            from = to;
            if (m_rowsRead % batchRows == 0 && !between()) {
                m_stopped = true;
                return false;
            }
        }
    }
    // The loop also ends at maxRows and at the end of the file, which both count as success; only
    // a failed reader makes this false.
    return !m_reader.failed();
}

QString CsvViewerLoad::badTimeReport(const QString& fileName) const
{
    if (badTimeCount == 0)
        return {};
    QStringList lines;
    for (int i = 0; i < badTimeLines.size(); ++i)
        lines << QCoreApplication::translate("UiInput", "Line %1: \"%2\"").arg(badTimeLines[i]).arg(badTimeTexts[i]);
    QString text = QCoreApplication::translate("UiInput", "%1 row(s) of %2 have a time that cannot be read:").arg(badTimeCount).arg(fileName) + QLatin1Char('\n')
        + lines.join(QLatin1Char('\n'));
    // With 25 bad rows and 10 kept, the last line says "and 15 more."
    if (badTimeCount > badTimeLines.size())
        text += QLatin1Char('\n') + QCoreApplication::translate("UiInput", "and %1 more.").arg(badTimeCount - badTimeLines.size());
    return text;
}
