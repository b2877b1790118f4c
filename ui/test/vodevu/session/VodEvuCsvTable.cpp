/*
 * Turns a comma-separated table into one key vector and twelve value vectors of equal length, one
 * line at a time. A line passes its checks in a fixed order (length, blank, numeric fields, time,
 * order), and the first one it fails decides which counter it raises, so a skipped line is counted
 * once; the header and blank lines raise none. The counters and first-line numbers that read()
 * leaves behind are what problems() later puts into words.
 */
#include "ui/test/vodevu/session/VodEvuCsvTable.h"

#include "ui/test/shared/session/BoundedLineReader.h"
#include "ui/test/shared/session/CsvTimeKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

void VodEvuCsvTable::clear()
{
    keys.clear();
    for (QVector<double>& v : values)
        v.clear();
    shortLines = badTimeLines = backwardLines = longLines = 0;
    firstShortLine = firstBadTimeLine = firstBackwardLine = firstLongLine = 0;
    error.clear();
}

bool VodEvuCsvTable::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The other overload clears on its own, but a failed open never gets there; without this
        // call the rows of an earlier table would stay beside the new error.
        clear();
        error = QCoreApplication::translate("VodEvuCsvTable", "cannot open the file: %1").arg(file.errorString());
        return false;
    }
    return read(file);
}

bool VodEvuCsvTable::read(QIODevice& device)
{
    clear();
    BoundedLineReader lines(&device, kMaxLineBytes);
    QByteArray text;
    bool tooLong = false;
    qint64 line = 0;
    qint64 dataLines = 0;
    double fields[kFields];
    while (lines.next(text, tooLong)) {
        // Line 1 is the header, read past whatever it holds.
        if (++line == 1)
            continue;
        if (tooLong) {
            if (longLines++ == 0)
                firstLongLine = line;
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        ++dataLines;
        QList<QByteArray> parts = text.split(',');
        // Empty fields go before the count: 13 numbers and a trailing comma still pass, while a
        // line with one of its 13 cells empty is left with 12 and counts as short.
        parts.removeIf([](const QByteArray& part) { return part.isEmpty(); });
        bool numeric = parts.size() >= kFields;
        for (int i = 0; numeric && i < kFields; ++i)
            fields[i] = parts.at(i).trimmed().toDouble(&numeric);
        if (!numeric) {
            if (shortLines++ == 0)
                firstShortLine = line;
            continue;
        }
        qint64 key = 0;
        if (!CsvTimeKey::keyOfMs(fields[0], &key)) {
            if (badTimeLines++ == 0)
                firstBadTimeLine = line;
            continue;
        }
        // The chart's points stay sorted: a row that goes back in time is left out.
        if (!keys.isEmpty() && double(key) < keys.constLast()) {
            // Equal keys pass the strict comparison, so several points may share one key.
            if (backwardLines++ == 0)
                firstBackwardLine = line;
            continue;
        }
        keys.append(double(key));
        // fields[0] is the time, hence the shift by one: values[0] takes fields[1] and values[11]
        // takes fields[12].
        for (int c = 0; c < 12; ++c)
            values[c].append(fields[c + 1]);
    }
    if (!keys.isEmpty())
        return true;
    if (dataLines == 0 && longLines == 0) {
        error = QCoreApplication::translate("VodEvuCsvTable", "no data rows");
    } else {
        // Backward lines cannot be a reason here: one is counted only once a key is stored, and
        // then the read has succeeded.
        QStringList reasons;
        if (longLines > 0)
            reasons << QCoreApplication::translate("VodEvuCsvTable", "line %1: longer than %2 bytes").arg(firstLongLine).arg(kMaxLineBytes);
        if (shortLines > 0)
            reasons << QCoreApplication::translate("VodEvuCsvTable", "line %1: expected 13 fields").arg(firstShortLine);
        if (badTimeLines > 0)
            reasons << QCoreApplication::translate("VodEvuCsvTable", "line %1: time out of range").arg(firstBadTimeLine);
        error = QCoreApplication::translate("VodEvuCsvTable", "no data rows (%1)").arg(reasons.join(QStringLiteral("; ")));
    }
    return false;
}

QStringList VodEvuCsvTable::problems() const
{
    QStringList out;
    if (shortLines > 0)
        out << QCoreApplication::translate("VodEvuCsvTable", "%1 line(s) skipped, the first at line %2: expected 13 fields.").arg(shortLines).arg(firstShortLine);
    if (badTimeLines > 0)
        out << QCoreApplication::translate("VodEvuCsvTable", "%1 line(s) skipped, the first at line %2: time out of range (not a number, infinite or too large).")
                   .arg(badTimeLines)
                   .arg(firstBadTimeLine);
    if (longLines > 0)
        out << QCoreApplication::translate("VodEvuCsvTable", "%1 line(s) skipped, the first at line %2: longer than %3 bytes.")
                   .arg(longLines)
                   .arg(firstLongLine)
                   .arg(kMaxLineBytes);
    if (backwardLines > 0)
        out << QCoreApplication::translate("VodEvuCsvTable", "%1 line(s) skipped, the first at line %2: time before the line before.")
                   .arg(backwardLines)
                   .arg(firstBackwardLine);
    return out;
}
