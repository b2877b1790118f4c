#include "viewers/data/CsvViewerLoad.h"

#include "viewers/data/CsvTimeStamp.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/ShownText.h"

#include <QCoreApplication>

#include <cstring>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("UiInput", text);
}
} // namespace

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

void CsvViewerLoad::noteTimes(const QByteArrayView* lines, qsizetype count, qint64 firstLine)
{
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView line = lines[i];
        const void* comma = memchr(line.data(), ',', size_t(line.size()));
        const qsizetype length = comma ? static_cast<const char*>(comma) - line.data() : line.size();
        if (CsvTimeStamp::isReadable(line.data(), length))
            continue;
        if (badTimeLines.size() < kBadLinesKept) {
            badTimeLines << firstLine + i;
            // No more of a long field is read than can be shown: a character is at most 4 bytes.
            const qsizetype taken = std::min<qsizetype>(length, 4 * (kBadTextShown + 1));
            badTimeTexts << shownText(QString::fromUtf8(line.data(), taken), kBadTextShown);
        }
        ++badTimeCount;
    }
}

bool CsvViewerLoad::readRows(qint64 maxRows, qint64 reserveRows, int batchRows, const std::function<bool()>& between)
{
    QByteArray header;
    if (!m_reader.open() || !m_reader.readHeaderLine(&header))
        return false;
    m_store->reserveRows(reserveRows);
    qint64 done = 0;
    qint64 nextPause = batchRows;
    m_rowsRead = m_reader.readLines(maxRows, batchRows, [&](const QByteArrayView* lines, qsizetype count, qint64 first) {
        noteTimes(lines, count, first);
        m_store->appendCsvLines(lines, count);
        done += count;
        if (done < nextPause)
            return true;
        nextPause = (done / batchRows + 1) * batchRows;
        if (between())
            return true;
        m_stopped = true;
        return false;
    });
    return !m_stopped && !m_reader.failed();
}

QString CsvViewerLoad::badTimeReport(const QString& fileName) const
{
    if (badTimeCount == 0)
        return {};
    QStringList lines;
    for (int i = 0; i < badTimeLines.size(); ++i)
        lines << tr("Line %1: \"%2\"").arg(badTimeLines[i]).arg(badTimeTexts[i]);
    QString text = tr("%1 row(s) of %2 have a time that cannot be read:").arg(badTimeCount).arg(fileName) + QLatin1Char('\n')
        + lines.join(QLatin1Char('\n'));
    if (badTimeCount > badTimeLines.size())
        text += QLatin1Char('\n') + tr("and %1 more.").arg(badTimeCount - badTimeLines.size());
    return text;
}
