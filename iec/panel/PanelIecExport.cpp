// PanelIec: the export action and the CSV exports: the shown matrix, the harmonics page, the
// normal-data trend (from memory or from the recording), the waveform of a unit and the meter's
// harmonic records. The exports that read step by step run in the session; this file asks the
// user, shows their progress and writes the files that come from what the panel shows.

#include "iec/panel/PanelIec.h"

#include "iec/panel/PickRange.h"
#include "iec/panel/PickSpan.h"
#include "iec/panel/session/IecCsv.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"
#include "platform/ReplacingFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Local time down to the second, e.g. 20240305_140709. It has no colon or space, so it can go
// straight into a file name, and names with the same prefix sort by time.
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

// Opens a file that takes its name only at commit(): nothing half written stands under it.
bool commitText(const QString& path, const std::function<void(QTextStream&)>& write, QString* reason)
{
    // When open fails, the write callback never runs and the reason text comes from ReplacingFile.
    // The callback cannot report an error itself; only open and commit decide the result.
    ReplacingFile file(path);
    if (!file.open(reason))
        return false;
    QTextStream out(file.device());
    out.setEncoding(QStringConverter::Utf8);
    // The byte order mark has to come before any text: spreadsheet programs use it to recognise
    // UTF-8, and without it translated headers may show as garbage.
    out << QChar(0xFEFF);
    write(out);
    // QTextStream keeps text in its own buffer, so it must be pushed to the device before commit;
    // otherwise the tail of the file could be missing from what is committed.
    out.flush();
    return file.commit(reason);
}

// "Cannot write file: <path> (<reason>)", as the session's exports say it.
QString cannotWrite(const QString& path, const QString& reason)
{
    // The bracketed part is dropped when there is no reason, which happens when a writer refuses
    // its input before opening the file.
    return PanelIec::tr("Cannot write file: %1").arg(path) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
}
}

QString PanelIec::askSavePath(const QString& title, const QString& name)
{
    // Returns an empty string when the user cancels; each caller takes that as a silent stop.
    return QFileDialog::getSaveFileName(this, title, name, tr("CSV files (*.csv)"));
}

bool PanelIec::refuseWhileExporting(const QString& title)
{
    // A true result means the user has already been told and the caller must return at once. The
    // export entry points ask this before opening any dialog of their own.
    if (!session->exportRunning())
        return false;
    QMessageBox::information(this, title, tr("A previous export is still running."));
    return true;
}

void PanelIec::syncExportAction()
{
    // The action may not exist yet when this runs, so the call then does nothing.
    if (!actExportCsv)
        return;
    const int fn = session->funcKind;
    const int k = session->currentViewKind();
    QString text = tr("Export CSV");
    // The records tab wins over function and view kind, because the tests below would otherwise
    // label the action after the page behind it. Any combination not matched keeps the general
    // "Export CSV".
    if (session->onRecordsTab())
        text = tr("Export records");
    else if (fn == IecFunc::Normal && k == 9)
        text = tr("Export trend");
    else if (fn == IecFunc::Normal && k == 4)
        text = tr("Export waveform");
    else if (fn == IecFunc::Harmonics)
        text = k == 5 ? tr("Export spectrum") : k == 6 ? tr("Export groups") : k == 2 ? tr("Export waveform")
                                                                                   : tr("Export harmonics");
    actExportCsv->setText(text);
    // Either busy flag is enough to disable the action, so this has to run again whenever one of
    // them changes; onExportEnded does so at the end of an export.
    actExportCsv->setEnabled(!session->exportBusy && !session->csvBusy);
}

// --- the shown matrix ----------------------------------------------------------------------------------

void PanelIec::exportCsv()
{
    // The table is tested first, so without a table no message appears at all.
    if (!mainTable || refuseWhileExporting(tr("Notice")))
        return;
    // The two-argument form of arg fills both places in one pass, so a percent sequence inside
    // testId is not taken for a placeholder.
    const QString path = askSavePath(tr("Export current matrix"), QStringLiteral("%1_%2.csv").arg(testId, stamp()));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeCsvTo(path, &reason))
        QMessageBox::warning(this, tr("Error"), cannotWrite(path, reason));
    else
        showStatus(tr("Exported · %1").arg(path));
}

bool PanelIec::writeCsvTo(QString path, QString* reason)
{
    // Leaves reason untouched, so the caller's message then shows only the path.
    if (!mainTable)
        return false;
    return commitText(path, [this](QTextStream& out) {
        writeMatCsv(out);
        out << tr("Export time,") << IecCsv::exportTime() << '\n';
    }, reason);
}

// Writes to a stream the caller has opened, so the same matrix can be a whole file for writeCsvTo
// or a section of the harmonics file. With no table it writes nothing.
void PanelIec::writeMatCsv(QTextStream& ts)
{
    if (!mainTable)
        return;
    const IecFunction& f = session->function();
    // The matrix title heads the label column, so the header has one cell more than the matrix has
    // columns, matching the rows below.
    QStringList header{trPanel(f.matrix.title)};
    for (const char* c : f.matrix.columns)
        header << trPanel(c);
    ts << header.join(QLatin1Char(',')) << '\n';
    const bool normal = session->funcKind == IecFunc::Normal;
    for (int r = 0; r < mainTable->rowCount(); ++r) {
        QString label;
        if (QTableWidgetItem* h = mainTable->verticalHeaderItem(r))
            label = h->text();
        // A row header set in the table takes priority. The fallbacks are, in order, the parameter
        // name for the current unit, a record number counted from 1 when the function defines no
        // rows, and the function's fixed row title, which is empty if the row lies beyond the
        // list.
        if (label.isEmpty()) {
            if (session->funcKind == IecFunc::Harmonics)
                label = paramColumnName(r, session->currentUnit());
            else if (f.matrix.rows.isEmpty())
                label = tr("Record %1").arg(r + 1);
            else
                label = trPanel(f.matrix.rows.value(r, ""));
        }
        QStringList cells{label};
        for (int c = 0; c < f.matrix.columns.size(); ++c) {
            // In the normal function the matrix is spread over two tables: columns 0 to 5 come
            // from mainTable, and column 6 onward from auxTable shifted by 6, so c = 7 reads
            // auxTable column 1. A cell without an item becomes an empty field, which keeps the
            // later columns aligned.
            QTableWidgetItem* item = normal && auxTable && c >= 6 ? auxTable->item(r, c - 6) : mainTable->item(r, c);
            cells << (item ? item->text() : QString());
        }
        ts << cells.join(QLatin1Char(',')) << '\n';
    }
}

// --- the harmonics page ---------------------------------------------------------------------------------

namespace {
// Both names are untranslated literals; they go through trPanel at the point of use, so a change
// of language needs no rebuild of this data.
struct PageName
{
    const char* longName;
    const char* shortName;
};

PageName pageName(int kind)
{
    // Maps a view kind to its page names. QT_TRANSLATE_NOOP only marks the literals for the
    // translation tools and leaves them as they are.
    switch (kind) {
    case 1:
        return {QT_TRANSLATE_NOOP("PanelIec", "Harmonics order 1–40 (voltage + current)"), QT_TRANSLATE_NOOP("PanelIec", "Harmonics")};
    case 2:
        return {QT_TRANSLATE_NOOP("PanelIec", "Real-time waveform (voltage + current)"), QT_TRANSLATE_NOOP("PanelIec", "Waveform")};
    case 5:
        return {QT_TRANSLATE_NOOP("PanelIec", "5 Hz spectrum (5–2500 Hz)"), QT_TRANSLATE_NOOP("PanelIec", "Spectrum")};
    case 6:
        return {QT_TRANSLATE_NOOP("PanelIec", "Groups / subgroups (order 1–50)"), QT_TRANSLATE_NOOP("PanelIec", "Groups")};
    default:
        // A null longName means the view kind has no page to export; exportHarm and writeHarmCsvTo
        // both test for it.
        return {nullptr, nullptr};
    }
}
}

void PanelIec::exportHarm()
{
    if (session->funcKind != IecFunc::Harmonics || session->onRecordsTab())
        return;
    if (refuseWhileExporting(tr("Notice")))
        return;
    const int k = session->currentViewKind();
    const PageName name = pageName(k);
    if (!name.longName)
        return;
    // Checked before the dialog opens, so the user does not choose contents and a path only to
    // find there is nothing to write.
    if (session->lastBlock.isEmpty()) {
        QMessageBox::information(this, tr("Notice"),
                                 tr("No data on this page yet — wait until a frame is acquired before exporting."));
        return;
    }
    const QString longName = trPanel(name.longName);
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("harmonicsExportDialog"));
    dialog.setWindowTitle(tr("Export %1").arg(longName));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(tr("Unit %1 · %2").arg(session->currentUnit()).arg(sourceCombo->currentText())));
    auto* contents = new QGroupBox(tr("Contents"));
    auto* box = new QVBoxLayout(contents);
    box->setSpacing(4);
    auto* page = new QCheckBox(longName);
    page->setChecked(true);
    box->addWidget(page);
    // Stays null on every page but kind 1, so each later use has to test it first.
    QCheckBox* indices = nullptr;
    if (k == 1) {
        indices = new QCheckBox(tr("Three indices (THD / THC / POHC)"));
        indices->setChecked(true);
        box->addWidget(indices);
    }
    auto* matrix = new QCheckBox(tr("Extra: power quantities (16 items × real-time/average/min/max)"));
    box->addWidget(matrix);
    layout->addWidget(contents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Export"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Captures the pointers by value and keeps Export disabled while nothing is ticked, so parts
    // can never be 0 when the dialog is accepted.
    const auto sync = [=] {
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(page->isChecked() || matrix->isChecked() || (indices && indices->isChecked()));
    };
    // The list may hold the null indices pointer, hence the test inside the loop.
    for (QCheckBox* c : {page, matrix, indices})
        if (c)
            connect(c, &QCheckBox::toggled, &dialog, sync);
    sync();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Packs the choice into bits that writeHarmCsvTo reads: 1 for the page, 2 for the three
    // indices, 4 for the power matrix. Page plus matrix gives 1 + 4 = 5.
    const int parts = (page->isChecked() ? 1 : 0) + (indices && indices->isChecked() ? 2 : 0) + (matrix->isChecked() ? 4 : 0);
    const QString path = askSavePath(tr("Export %1").arg(longName),
                                     QStringLiteral("%1_%2_Unit%3_%4.csv")
                                         .arg(testId, trPanel(name.shortName))
                                         .arg(session->currentUnit())
                                         .arg(stamp()));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeHarmCsvTo(path, parts, &reason))
        QMessageBox::warning(this, tr("Error"), cannotWrite(path, reason));
    else
        showStatus(tr("Export complete · Unit %1 · %2 · %3").arg(session->currentUnit()).arg(longName, path));
}

bool PanelIec::writeHarmCsvTo(QString path, int parts, QString* reason)
{
    // The state is tested again here because the dialogs ran an event loop in between, and the
    // function, source or block may have changed since exportHarm looked.
    const IecBlock* src = session->currentSource();
    if (session->funcKind != IecFunc::Harmonics || session->lastBlock.isEmpty() || !src)
        return false;
    const int kind = session->currentViewKind();
    // Only the page itself needs a known view kind; a request for the matrix alone passes with any
    // kind.
    if ((parts & 1) && !pageName(kind).longName)
        return false;
    // Holds its own reference to the bytes, so the size used for n and the data written belong to
    // the same block.
    const QByteArray block = session->lastBlock;
    // A register takes two bytes. The smaller count wins, so a short block is not read past its
    // end and a long one not past the source's registers: 250 bytes with 200 registers gives n =
    // 125.
    const int n = qMin(int(block.size() / 2), src->registers);
    const QString subtitle = tr("Unit %1 · %2").arg(session->currentUnit()).arg(sourceCombo->currentText());
    // The second set of titles is appended without its first entry, so that leading column appears
    // once in the combined header.
    QStringList groups = groupColumnTitles(true, true);
    groups += groupColumnTitles(false, true).mid(1);
    return commitText(path, [&](QTextStream& out) {
        // With the page chosen, the indices go along as a flag to harmonicsPage. Without it they
        // are written alone, and only for kind 1. So parts = 6 on kind 1 writes the indices, a
        // blank line and then the matrix.
        if (parts & 1)
            IecCsv::harmonicsPage(out, kind, block, n, src->floatOffset, parts & 2, subtitle, groups);
        else if ((parts & 2) && kind == 1)
            IecCsv::harmonicsIndices(out, block, src->floatOffset);
        if (parts & 4) {
            out << '\n';
            writeMatCsv(out);
        }
        out << '\n' << tr("Export time,") << IecCsv::exportTime() << '\n';
    }, reason);
}

// --- the normal-data trend -------------------------------------------------------------------------------

void PanelIec::exportTrendCsv()
{
    if (session->funcKind != IecFunc::Normal)
        return;
    if (refuseWhileExporting(tr("Export trend")))
        return;
    IecDiskStore* s = session->store;
    // The recording is preferred whenever its file exists; the history in memory is used only
    // without one. This choice decides the dialog, the file name and the writer below.
    const bool fromFile = s && s->fileExists();
    const QList<IecHistoryRow>& history = session->history;
    if (!fromFile && history.isEmpty()) {
        QMessageBox::information(this, tr("Export trend"),
                                 tr("No trend data yet.\n\nOne history entry is recorded per round during acquisition — "
                                    "wait a few seconds before exporting."));
        return;
    }
    // Group 0 holds 9 quantities and group 1 holds 12 units, both counted from 0. Their positions
    // are used directly to compute column numbers, so order and counts must stay in step with the
    // stored rows.
    QList<PickRange> groups(2);
    groups[0].title = tr("Quantity");
    for (int q = 0; q < 9; ++q)
        groups[0].items << IecCsv::quantityName(q);
    // A combo box without a selection reports -1, which the bound turns into the first entry.
    groups[0].current = qBound(0, sourceCombo->currentIndex(), 8);
    groups[1].title = tr("Export units");
    for (int u = 0; u < 12; ++u)
        groups[1].items << IecCsv::unitName(u);
    groups[1].current = qBound(0, unitCombo->currentIndex(), 11);
    PickSpan span;
    if (fromFile) {
        qint64 first = 0, last = 0, rows = 0;
        // The file can exist with no records in it yet, and then there is no time span to offer.
        if (!s->span(&first, &last, &rows)) {
            QMessageBox::information(this, tr("Export trend"),
                                     tr("No records have been written in this acquisition yet.\n\nPress \"Start "
                                        "acquisition\" first and export after the data is written to disk."));
            return;
        }
        span.allFrom = first;
        span.allTo = last;
        // The range offered as shown is the reviewed one when a review is loaded, otherwise the
        // last hour of the history in memory. With neither, the span keeps its initial shown
        // values.
        if (!review.t.isEmpty()) {
            span.shownFrom = reviewFromMs;
            span.shownTo = reviewToMs;
        } else if (!history.isEmpty()) {
            const qint64 L = history.last().ms;
            int i = int(history.size()) - 1;
            // Walks back from the newest entry while the one before is at most 3600000 ms older,
            // relying on times that ascend. For entries at 0, 1000000 and 4000000 the limit is
            // 400000, so it stops at the entry of 1000000.
            while (i > 0 && history.at(i - 1).ms >= L - 3600000)
                --i;
            span.shownFrom = history.at(i).ms;
            span.shownTo = L;
        }
    }
    // The time span is passed only for a recording; from memory the whole history is exported,
    // whatever time range the screen shows.
    if (!pickRanges(tr("Export trend"), &groups, fromFile ? &span : nullptr))
        return;
    const QList<int> params = groups.at(0).chosen;
    const QList<int> units = groups.at(1).chosen;
    // A single choice puts its name in the file name, several only their count, which keeps the
    // name short.
    const QString quantityPart =
        params.size() == 1 ? IecCsv::quantityShortName(params.first()) : tr("%1 items").arg(params.size());
    QString name;
    if (!fromFile) {
        name = QStringLiteral("%1_Trend_%2_%3.csv").arg(testId, quantityPart, stamp());
    } else {
        const QString unitPart = units.size() == 1 ? IecCsv::unitName(units.first()) : tr("%1 units").arg(units.size());
        name = QStringLiteral("%1_Acq_%2-%3_%4_%5.csv")
                   .arg(testId, QDateTime::fromMSecsSinceEpoch(span.pickFrom).toString(QStringLiteral("yyyyMMdd_HHmm")),
                        QDateTime::fromMSecsSinceEpoch(span.pickTo).toString(QStringLiteral("HHmm")), quantityPart, unitPart);
    }
    const QString path = askSavePath(tr("Export trend"), name);
    if (path.isEmpty())
        return;
    if (!fromFile) {
        QString reason;
        if (!writeTrendCsvTo(path, params, units, &reason))
            QMessageBox::warning(this, tr("Error"), cannotWrite(path, reason));
        else
            showStatus(tr("Exported trend · %1 quantities × %2 units · %3 points")
                           .arg(params.size())
                           .arg(units.size())
                           .arg(history.size()));
        return;
    }
    QList<int> columns;
    // Rows are stored quantity by quantity with 12 units each. Quantities 0 and 2 with units 1 and
    // 3 give the columns 1, 3, 25 and 27, the same order writeTrendCsvTo uses.
    for (int q : params)
        for (int u : units)
            columns << q * 12 + u;
    // The picked range can fall into a gap between records even though it lies within the
    // recording, so it is counted before the export starts.
    const IecRangeCount range = s->rangeInfo(span.pickFrom, span.pickTo);
    if (range.count < 1) {
        QMessageBox::information(
            this, tr("Export trend"),
            tr("There are no records in this range.\n\nRecords of this acquisition span %1 – %2.")
                .arg(QDateTime::fromMSecsSinceEpoch(span.allFrom).toString(QStringLiteral("MM-dd HH:mm:ss")),
                     QDateTime::fromMSecsSinceEpoch(span.allTo).toString(QStringLiteral("MM-dd HH:mm:ss"))));
        return;
    }
    // From here the session does the reading and writing; this method returns without waiting for
    // the file.
    session->startTrendExport(path, columns, span.pickFrom, span.pickTo, range);
}

bool PanelIec::writeTrendCsvTo(QString path, QList<int> params, QList<int> cols, QString* reason)
{
    // All arguments are checked before the file is opened, so a bad call creates nothing. With
    // quantities 0 to 8 and units 0 to 11 the highest column is 8 * 12 + 11 = 107.
    if (params.isEmpty() || cols.isEmpty())
        return false;
    for (int q : params)
        if (q < 0 || q > 8)
            return false;
    for (int u : cols)
        if (u < 0 || u > 11)
            return false;
    QStringList names;
    QList<int> columns;
    for (int q : params) {
        names << IecCsv::quantityName(q);
        for (int u : cols)
            columns << q * 12 + u;
    }
    const QList<IecHistoryRow>& history = session->history;
    return commitText(path, [&](QTextStream& out) {
        out << IecCsv::trendHeader(names, history.size(), int(params.size()), int(cols.size()), columns);
        // One buffer serves every row; that works because the loop below overwrites each of its
        // entries.
        QList<double> values(columns.size());
        for (const IecHistoryRow& row : history) {
            // A row with fewer values than the column asked for yields 0.0, so each line keeps the
            // same number of fields.
            for (int i = 0; i < columns.size(); ++i)
                values[i] = columns.at(i) < row.values.size() ? row.values.at(columns.at(i)) : 0.0;
            out << IecCsv::trendLine(row.ms, values);
        }
    }, reason);
}

// --- the waveform of a unit ------------------------------------------------------------------------------

void PanelIec::exportWaveCsv()
{
    if (session->funcKind != IecFunc::Normal || session->currentViewKind() != 4)
        return;
    if (refuseWhileExporting(tr("Notice")))
        return;
    // Units count from 1 here. The unit whose waveform is held comes first, then the current unit,
    // and the result is limited to 1 to 8: with waveUnit 0 and current unit 11, unit 8 is
    // exported.
    const int unit = qBound(1, session->waveUnit >= 1 ? session->waveUnit : session->currentUnit(), 8);
    // unitName counts from 0, hence the minus one.
    const QString path =
        askSavePath(tr("Export waveform"), QStringLiteral("%1_Wave_%2_%3.csv").arg(testId, IecCsv::unitName(unit - 1), stamp()));
    if (path.isEmpty())
        return;
    // The samples held are used only if they belong to the chosen unit. This is read after the
    // file dialog, so if another unit's waveform has arrived meanwhile, the lists stay empty and
    // the session is asked instead.
    const QList<double> volt = session->waveUnit == unit ? session->waveVolt : QList<double>();
    const QList<double> curr = session->waveUnit == unit ? session->waveCurr : QList<double>();
    // Only when both lists are empty is the session asked for the waveform; if one has samples,
    // the file is written at once with the other empty.
    if (volt.isEmpty() && curr.isEmpty()) {
        session->startWaveExport({unit}, path);
        return;
    }
    QString reason;
    if (!writeWaveCsvTo(path, {unit}, {volt}, {curr}, &reason))
        QMessageBox::warning(this, tr("Error"), cannotWrite(path, reason));
    else
        showStatus(tr("Exported waveform · Unit %1 · voltage %2 pts / current %3 pts")
                       .arg(unit)
                       .arg(volt.size())
                       .arg(curr.size()));
}

bool PanelIec::writeWaveCsvTo(QString path, QList<int> units, QList<QList<double>> volt, QList<QList<double>> curr,
                              QString* reason)
{
    // Works on the device directly because writeWaves takes a device, not a text stream. A failed
    // write returns before commit, so the target name is not taken over by a partial file.
    ReplacingFile file(path);
    if (!file.open(reason))
        return false;
    if (!IecCsv::writeWaves(file.device(), units, volt, curr))
        return false;
    return file.commit(reason);
}

// --- progress of the step-wise exports ---------------------------------------------------------------------

void PanelIec::onExportStarted(int kind, int minimum, int maximum, const QString& label, const QString& title)
{
    Q_UNUSED(kind);
    // At most one progress dialog exists at a time. Deleting it also drops its connections, so an
    // old cancel button cannot end the new export; on a null pointer this does nothing.
    delete exportProgress;
    exportProgress = new QProgressDialog(label, tr("Cancel"), minimum, maximum, this);
    exportProgress->setObjectName(QStringLiteral("exportProgress"));
    exportProgress->setWindowTitle(title);
    exportProgress->setWindowModality(Qt::WindowModal);
    // By default QProgressDialog waits a few seconds before it appears; zero shows it at once,
    // even for short exports.
    exportProgress->setMinimumDuration(0);
    // With auto close and auto reset on, reaching the maximum would reset and hide the dialog by
    // itself. Switched off, it stays until onExportEnded removes it.
    exportProgress->setAutoClose(false);
    exportProgress->setAutoReset(false);
    exportProgress->setValue(minimum);
    // Kind 2 is the trend export, which has its own end call in the session; all other kinds end
    // through endExport. The flag is captured by value since the lambda runs long after this
    // method returns.
    const bool trend = kind == 2;
    connect(exportProgress, &QProgressDialog::canceled, this, [this, trend] {
        if (trend)
            session->endTrendExport(false);
        else
            session->endExport(false);
    });
    exportProgress->show();
}

void PanelIec::onExportEnded(bool)
{
    if (exportProgress) {
        exportProgress->close();
        // Deletion waits for the event loop, so the dialog is not destroyed in the middle of its
        // own signal if cancelling led here.
        exportProgress->deleteLater();
        exportProgress = nullptr;
    }
    // Runs even when there was no dialog, so the action's text and enabled state follow the
    // session again.
    syncExportAction();
}
