// IecSession: the exports that read the meter or the recording step by step: harmonic records
// or recorded waveforms from the meter's record memory, live waveforms of units, and the trend
// from the recording file. One export at a time; each writes into a temporary file that takes the
// final name only when every write and the close succeeded, so a cancelled or failed export leaves
// no half file under that name.

#include "iec/panel/session/IecSession.h"

#include "iec/link/IecBus.h"
#include "iec/link/ModbusRtu.h"
#include "iec/panel/session/IecCsv.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"
#include "platform/ReplacingFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
QString fileError(const QString& reason, const QString& path)
{
    return QCoreApplication::translate("PanelIec", "Cannot write file: %1").arg(path)
           + (!reason.isEmpty() ? QStringLiteral(" (") + reason + QLatin1Char(')') : QString());
}

bool writeText(ReplacingFile* f, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return f->device()->write(bytes) == bytes.size();
}
}

bool IecSession::readRecBase(QDateTime* t0, int* last)
{
    if (t0)
        *t0 = QDateTime();
    const QByteArray d = rd(0xEF10, 12, 1200, true);
    if (last) {
        *last = 0;
        if (d.size() > 3) {
            const int n = int(qMin<quint32>(regU32(d, 0), 1000));
            *last = setRecordCount != 0 ? qMin(n, setRecordCount) : n;
        }
    }
    if (d.size() <= 3)
        return false;
    if (t0 && d.size() > 15) {
        const quint32 date = regU32(d, 8);
        const quint32 time = regU32(d, 12);
        if (date != 0 && time != 0)
            *t0 = QDateTime::fromString(yyyymmddText(date) + QLatin1Char(' ') + hhmmssText(time),
                                        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return true;
}

bool IecSession::exportRunning() const
{
    return exportBusy || csvBusy;
}

// --- harmonic records and recorded waveforms -----------------------------------------------------------

bool IecSession::startExport(int from, int to, int what, const QString& path, bool wave)
{
    if (exportRunning())
        return false;
    QDateTime t0;
    int last = 0;
    readRecBase(&t0, &last);
    if (abandoned)
        return false;
    last = qMax(last, 1);
    auto* file = new ReplacingFile(path);
    QString reason;
    if (!file->open(&reason)) {
        emit notice(QCoreApplication::translate("PanelIec", "Error"), fileError(reason, path), true);
        delete file;
        return false;
    }
    const int first = qBound(1, from, last);
    const int lastRecord = qBound(first, to, last);
    exportCols = IecCsv::recordColumns(currentUnit(), what);
    exportFile = file;
    exportPath = path;
    exportFrom = first;
    exportTo = lastRecord;
    exportCur = first;
    exportDone = exportFail = 0;
    exportT0 = t0;
    exportPart = 0;
    exportWave = wave;
    exportBlocks[0].clear();
    exportBlocks[1].clear();
    exportWriteFailed = false;
    exportBusy = true;
    exportUnit = currentUnit();
    const QString range = QStringLiteral("%1–%2").arg(first).arg(lastRecord);
    QString header = QString(QChar(0xFEFF));
    if (!wave) {
        QStringList line{QCoreApplication::translate("PanelIec", "IEC harmonic record export"), QCoreApplication::translate("PanelIec", "Unit"), QString::number(exportUnit),
                         QCoreApplication::translate("PanelIec", "Start time"),
                         t0.isValid() ? t0.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("—"),
                         QCoreApplication::translate("PanelIec", "Record interval"), QCoreApplication::translate("PanelIec", "%1 ms (time column derived from the start time)").arg(200),
                         QCoreApplication::translate("PanelIec", "Range"), range, QCoreApplication::translate("PanelIec", "Export time"), IecCsv::exportTime()};
        header += line.join(QLatin1Char(',')) + QLatin1Char('\n');
        QStringList names;
        for (const IecRecordColumn& c : std::as_const(exportCols))
            names << c.name;
        header += names.join(QLatin1Char(',')) + QLatin1Char('\n');
    } else {
        header += QCoreApplication::translate("PanelIec", "Export time") + QLatin1Char(',') + IecCsv::exportTime() + QLatin1Char('\n');
        header += QCoreApplication::translate("PanelIec", "Unit") + QLatin1Char(',') + QString::number(exportUnit) + QLatin1Char('\n');
        header += QCoreApplication::translate("PanelIec", "Range") + QLatin1Char(',') + range + QLatin1Char('\n');
        header += QCoreApplication::translate("PanelIec", "Points per record") + QLatin1Char(',') + QString::number(1024) + QLatin1Char('\n');
        header += QLatin1Char('\n') + QCoreApplication::translate("PanelIec", "Voltage (V)") + QLatin1Char(',') + QCoreApplication::translate("PanelIec", "Current (A)") + QLatin1Char('\n');
    }
    exportWriteFailed = !writeText(file, header);
    if (lastRecord > first)
        emit exportStarted(0, first, lastRecord,
                           wave ? QCoreApplication::translate("PanelIec", "Exporting recorded waveform…") : QCoreApplication::translate("PanelIec", "Exporting records…"),
                           (wave ? QCoreApplication::translate("PanelIec", "Export recorded waveform · Unit %1") : QCoreApplication::translate("PanelIec", "Export harmonic records · Unit %1"))
                               .arg(exportUnit));
    setTrace(false);
    readOnceBusy = false;
    emit exportStateChanged();
    emit statusText(QCoreApplication::translate("PanelIec", "Exporting · %1/%2").arg(first).arg(lastRecord));
    QTimer::singleShot(0, this, &IecSession::exportStep);
    return true;
}

void IecSession::exportStep()
{
    if (!exportBusy || waveExportBusy)
        return;
    if (!linkUp || !bus || !bus->connected || !exportFile) {
        endExport(false);
        return;
    }
    if (exportCur > exportTo) {
        endExport(true);
        return;
    }
    const int unit = exportUnit;
    if (!exportWave) {
        const QByteArray block = rd(quint16(0xEF60 + 8 * unit), quint16(exportCur), 1012, true);
        if (abandoned || !exportBusy)
            return;
        const QString time = exportT0.isValid()
                                 ? exportT0.addMSecs(qint64(exportCur - 1) * 200).toString(QString::fromLatin1(rowTimeFormat))
                                 : QStringLiteral("—");
        if (!writeText(exportFile, IecCsv::recordLine(exportCols, exportCur, time, block)))
            exportWriteFailed = true;
        if (block.size() >= 408)
            ++exportDone;
        else
            ++exportFail;
        if (exportCur % 50 == 0 && !exportFile->finish(nullptr))
            exportWriteFailed = true;
    } else if (exportPart < 2) {
        const quint16 address = exportPart == 0 ? quint16(0xEFA7 + unit) : quint16(0xEFAF + unit);
        const QByteArray block = rd(address, quint16(exportCur), 3478, true);
        if (abandoned || !exportBusy)
            return;
        exportBlocks[exportPart] = block.size() >= 2052 ? block : QByteArray();
        ++exportPart;
        QTimer::singleShot(40, this, &IecSession::exportStep);
        return;
    } else {
        const bool both = !exportBlocks[0].isEmpty() && !exportBlocks[1].isEmpty();
        if (!writeText(exportFile, IecCsv::recordedWaveLines(exportBlocks[0], exportBlocks[1])))
            exportWriteFailed = true;
        if (both)
            ++exportDone;
        else
            ++exportFail;
        if (exportCur % 10 == 0 && !exportFile->finish(nullptr))
            exportWriteFailed = true;
        exportPart = 0;
        exportBlocks[0].clear();
        exportBlocks[1].clear();
    }
    emit exportProgress(exportCur);
    if (!exportBusy)
        return; // the progress dialog's cancel ended it
    emit statusText(exportTo > exportFrom ? QCoreApplication::translate("PanelIec", "Exporting · %1/%2").arg(exportCur).arg(exportTo)
                                          : QCoreApplication::translate("PanelIec", "Exporting"));
    ++exportCur;
    QTimer::singleShot(40, this, &IecSession::exportStep);
}

// --- live waveforms of units --------------------------------------------------------------------------

bool IecSession::startWaveExport(const QList<int>& units, const QString& path)
{
    if (exportRunning() || units.isEmpty())
        return false;
    for (int u : units)
        if (u < 1 || u > 8)
            return false;
    exportPath = path;
    waveExportBusy = true;
    waveExportUnits = units;
    waveExportVolt = QList<QList<double>>(units.size());
    waveExportCurr = QList<QList<double>>(units.size());
    waveExportIdx = 0;
    waveExportPart = 0;
    waveExportRaw[0].clear();
    waveExportRaw[1].clear();
    exportBusy = true;
    exportDone = exportFail = 0;
    normRoundOpen = false;
    waveBusy = false;
    emit exportStateChanged();
    setTrace(false);
    readOnceBusy = false;
    if (units.size() > 1)
        emit exportStarted(1, 0, int(units.size()), QCoreApplication::translate("PanelIec", "Exporting waveform…"), QCoreApplication::translate("PanelIec", "Export waveform"));
    emit statusText(QCoreApplication::translate("PanelIec", "Exporting · 0/%1").arg(units.size()));
    QTimer::singleShot(0, this, &IecSession::waveExportStep);
    return true;
}

void IecSession::waveExportStep()
{
    if (!exportBusy || !waveExportBusy)
        return;
    if (!linkUp || !bus || !bus->connected) {
        endExport(false);
        return;
    }
    if (waveExportIdx < waveExportUnits.size()) {
        const int u = waveExportUnits.at(waveExportIdx);
        const quint16 base = quint16(0x6800 + (u - 1) * 0x1010);
        // Each quantity's block holds 2048 samples (the register map's size).
        const QByteArray block = rd(quint16(base + (waveExportPart == 0 ? 0x10 : 0x810)), 2048, 800, false);
        if (abandoned || !exportBusy)
            return;
        bool unitDone = false;
        if (block.size() < 4096) {
            ++exportFail;
            unitDone = true;
        } else {
            waveExportRaw[waveExportPart] = block;
            if (waveExportPart == 0) {
                waveExportPart = 1;
                QTimer::singleShot(40, this, &IecSession::waveExportStep);
                return;
            }
            const QByteArray header = rd(base, 8, 500, true);
            if (abandoned || !exportBusy)
                return;
            const IecWaveScale scale = IecWaveScale::fromHeader(header);
            waveExportVolt[waveExportIdx] = IecWaveScale::samples(waveExportRaw[0], scale.voltScale, scale.voltOffset, 2048);
            waveExportCurr[waveExportIdx] = IecWaveScale::samples(waveExportRaw[1], scale.currScale, scale.currOffset, 2048);
            if (waveExportVolt.at(waveExportIdx).isEmpty() && waveExportCurr.at(waveExportIdx).isEmpty())
                ++exportFail;
            else
                ++exportDone;
            unitDone = true;
        }
        if (unitDone) {
            ++waveExportIdx;
            waveExportPart = 0;
            waveExportRaw[0].clear();
            waveExportRaw[1].clear();
            emit exportProgress(waveExportIdx);
            if (!exportBusy)
                return;
            emit statusText(QCoreApplication::translate("PanelIec", "Exporting · %1/%2").arg(waveExportIdx).arg(waveExportUnits.size()));
            QTimer::singleShot(40, this, &IecSession::waveExportStep);
        }
        return;
    }
    ReplacingFile file(exportPath);
    QString reason;
    const bool written = file.open(&reason)
                         && IecCsv::writeWaves(file.device(), waveExportUnits, waveExportVolt, waveExportCurr)
                         && file.commit(&reason);
    if (!written) {
        exportFileError = fileError(reason, exportPath);
        exportDone = 0;
        exportFail = int(waveExportUnits.size());
    }
    endExport(true);
}

// --- the end of a record or waveform export -----------------------------------------------------------

void IecSession::endExport(bool done)
{
    if (!exportBusy)
        return;
    exportBusy = false;
    setTrace(true);
    const QString path = exportPath;
    exportPath.clear();
    const bool waveRead = waveExportBusy;
    waveExportBusy = false;
    const int units = int(waveExportUnits.size());
    waveExportUnits.clear();
    waveExportVolt.clear();
    waveExportCurr.clear();
    const bool recordedWaves = exportWave;
    exportWave = false;
    exportPart = 0;
    exportBlocks[0].clear();
    exportBlocks[1].clear();
    const QString writeError = std::exchange(exportFileError, QString());
    QString commitError;
    if (exportFile) {
        // The file takes its name only when the export was done, read something back and every
        // write went through; a cancelled or failed export leaves nothing under that name.
        QString reason;
        if (done && exportDone >= 1 && !exportWriteFailed) {
            if (!exportFile->commit(&reason))
                commitError = fileError(reason, path);
        } else {
            if (done && exportWriteFailed) {
                exportFile->finish(&reason);
                commitError = fileError(reason, path);
            }
            exportFile->cancel();
        }
        delete exportFile;
        exportFile = nullptr;
    }
    emit exportEnded(done);
    emit exportStateChanged();
    const QString unit = QString::number(exportUnit);
    if (waveRead) {
        if (!done) {
            emit statusText(QCoreApplication::translate("PanelIec", "Export cancelled"));
        } else if (!writeError.isEmpty()) {
            emit statusText(QCoreApplication::translate("PanelIec", "Export failed · %1").arg(writeError));
            emit notice(QCoreApplication::translate("PanelIec", "Export failed"), writeError, true);
        } else if (exportDone < 1) {
            emit statusText(QCoreApplication::translate("PanelIec", "Export failed · not a single unit waveform could be read"));
            emit notice(QCoreApplication::translate("PanelIec", "Export failed"),
                        QCoreApplication::translate("PanelIec", "No waveform was read back for any of the %1 selected units.\nPlease confirm that these "
                                "units have voltage / current wired, or check the link.")
                            .arg(exportFail),
                        true);
        } else if (exportFail > 0) {
            emit statusText(QCoreApplication::translate("PanelIec", "Export complete · %1 units OK, %2 failed · %3").arg(exportDone).arg(exportFail).arg(path));
            emit notice(QCoreApplication::translate("PanelIec", "Export complete (with failures)"),
                        QCoreApplication::translate("PanelIec", "%1 units OK, %2 failed (both columns are left empty for failed units).\n\n%3")
                            .arg(exportDone)
                            .arg(exportFail)
                            .arg(path),
                        true);
        } else {
            emit statusText(QCoreApplication::translate("PanelIec", "Exported waveform · %1 units · %2").arg(exportDone).arg(path));
            emit notice(QCoreApplication::translate("PanelIec", "Export complete"),
                        QCoreApplication::translate("PanelIec", "Exported waveforms of %1 units.\n\n%2").arg(exportDone).arg(path), false);
        }
        Q_UNUSED(units);
        return;
    }
    if (!done) {
        emit statusText(exportDone < 1 ? QCoreApplication::translate("PanelIec", "Export cancelled")
                                       : QCoreApplication::translate("PanelIec", "Export cancelled · %1 records read, nothing written").arg(exportDone));
        return;
    }
    if (!commitError.isEmpty()) {
        emit statusText(QCoreApplication::translate("PanelIec", "Export failed · %1").arg(commitError));
        emit notice(QCoreApplication::translate("PanelIec", "Export failed"), commitError, true);
        return;
    }
    if (exportDone < 1) {
        emit statusText(QCoreApplication::translate("PanelIec", "Export failed · nothing could be read back"));
        emit notice(QCoreApplication::translate("PanelIec", "Export failed"),
                    exportFrom == exportTo
                        ? QCoreApplication::translate("PanelIec", "Record %1 could not be read back — please confirm it still exists in the instrument.")
                              .arg(exportFrom)
                        : QCoreApplication::translate("PanelIec", "None of the %1 records could be read back.\nPlease confirm they still exist in the "
                                  "instrument or check the link.")
                              .arg(exportFail),
                    true);
    } else if (exportFail > 0) {
        emit statusText(QCoreApplication::translate("PanelIec", "Export complete · %1 OK, %2 failed · %3").arg(exportDone).arg(exportFail).arg(path));
        emit notice(QCoreApplication::translate("PanelIec", "Export complete (with failures)"),
                    QCoreApplication::translate("PanelIec", "%1 OK, %2 failed (failed items appear as — in the CSV).\n\n%3")
                        .arg(exportDone)
                        .arg(exportFail)
                        .arg(path),
                    true);
    } else if (exportFrom == exportTo) {
        emit statusText(QCoreApplication::translate("PanelIec", "Exported record %1 · %2").arg(exportFrom).arg(path));
    } else {
        emit statusText(QCoreApplication::translate("PanelIec", "Export complete · %1 records · %2").arg(exportDone).arg(path));
        emit notice(QCoreApplication::translate("PanelIec", "Export complete"),
                    QCoreApplication::translate("PanelIec", "Exported %2 %3 of unit %1.\n\n%4")
                        .arg(unit)
                        .arg(exportDone)
                        .arg(recordedWaves ? QCoreApplication::translate("PanelIec", "recorded waveforms") : QCoreApplication::translate("PanelIec", "records"))
                        .arg(path),
                    false);
    }
}

// --- the trend from the recording file ----------------------------------------------------------------

bool IecSession::startTrendExport(const QString& path, const QList<int>& columns, qint64 fromMs, qint64 toMs,
                                  const IecRangeCount& range)
{
    if (exportRunning() || columns.isEmpty())
        return false;
    auto* file = new ReplacingFile(path);
    QString reason;
    if (!file->open(&reason)) {
        emit notice(QCoreApplication::translate("PanelIec", "Error"), fileError(reason, path), true);
        delete file;
        return false;
    }
    csvFile = file;
    csvPath = path;
    csvCols = columns;
    csvFrom = fromMs;
    csvTo = toMs;
    csvAfter = fromMs - 1;
    csvLimit = range.count;
    csvRows = 0;
    csvWriteFailed = false;
    csvBusy = true;
    QStringList names;
    QList<int> units;
    int previous = -1;
    for (int c : columns) {
        if (c / 12 != previous)
            names << IecCsv::quantityName(c / 12);
        previous = c / 12;
        if (!units.contains(c % 12))
            units << c % 12;
    }
    const QString header =
        QString(QChar(0xFEFF)) + IecCsv::trendHeader(names, range.count, int(names.size()), int(units.size()), columns);
    csvWriteFailed = !writeText(file, header) || !file->finish(nullptr);
    emit exportStarted(2, 0, int(qMin<qint64>(range.count, INT_MAX)), QCoreApplication::translate("PanelIec", "Exporting trend…"), QCoreApplication::translate("PanelIec", "Export trend"));
    emit exportStateChanged();
    emit statusText(QCoreApplication::translate("PanelIec", "Exporting · 0/%1").arg(range.count));
    QTimer::singleShot(0, this, &IecSession::trendExportStep);
    return true;
}

void IecSession::trendExportStep()
{
    if (!csvBusy || !csvFile)
        return;
    if (!store) {
        endTrendExport(true);
        return;
    }
    QList<qint64> ms;
    QList<double> values;
    const int n = store->readRows(csvAfter, csvTo, 3000, csvCols, &ms, &values);
    if (n <= 0) {
        endTrendExport(true);
        return;
    }
    QString text;
    const int width = int(csvCols.size());
    for (int r = 0; r < n; ++r)
        text += IecCsv::trendLine(ms.at(r), values.mid(r * width, width));
    if (!writeText(csvFile, text))
        csvWriteFailed = true;
    csvRows += n;
    csvAfter = ms.last();
    emit exportProgress(int(qMin(csvRows, csvLimit)));
    if (!csvBusy)
        return;
    emit statusText(QCoreApplication::translate("PanelIec", "Exporting · %1/%2").arg(csvRows).arg(csvLimit));
    if (n < 3000 || csvRows >= csvLimit || csvWriteFailed)
        endTrendExport(true);
    else
        QTimer::singleShot(0, this, &IecSession::trendExportStep);
}

void IecSession::endTrendExport(bool done)
{
    if (!csvBusy)
        return;
    csvBusy = false;
    const qint64 rows = csvRows;
    csvRows = 0;
    const QString path = csvPath;
    QString failure;
    if (csvFile) {
        QString reason;
        if (done && !csvWriteFailed) {
            if (!csvFile->commit(&reason))
                failure = fileError(reason, path);
        } else {
            if (done) {
                csvFile->finish(&reason);
                failure = fileError(reason, path);
            }
            csvFile->cancel();
        }
        delete csvFile;
        csvFile = nullptr;
    }
    emit trendExportEnded(done);
    emit exportStateChanged();
    if (!done) {
        emit statusText(QCoreApplication::translate("PanelIec", "Export cancelled"));
    } else if (!failure.isEmpty()) {
        emit statusText(QCoreApplication::translate("PanelIec", "Export failed · %1").arg(failure));
        emit notice(QCoreApplication::translate("PanelIec", "Export trend"), failure, true);
    } else {
        emit statusText(QCoreApplication::translate("PanelIec", "Exported trend · %1 rows · %2").arg(rows).arg(QFileInfo(path).fileName()));
    }
}
