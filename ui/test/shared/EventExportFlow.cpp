/*
 * Runs the CSV, COMTRADE and single-file (MAT or HDF5) exports from the options dialog to the
 * result message. Each export asks for the time window around the trigger and then for a target,
 * hands the writing to the export source and words the result it gets back; cancelling one of
 * these dialogs returns before anything is written. CSV and the single-file formats first measure
 * the windows, because their size questions need the figures, while COMTRADE goes straight to the
 * folder choice. The source is held by reference and must outlive the flow; the texts are a copy.
 */
#include "ui/test/shared/EventExportFlow.h"

#include "app/services/OutputDirectory.h"
#include "ui/test/shared/EventExportDialogs.h"
#include "ui/test/shared/session/EventExportSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>

EventExportFlow::EventExportFlow(QWidget* page, const EventExportSource& source, const Texts& texts)
    : m_page(page)
    , m_source(source)
    , m_texts(texts)
{
}

// Empty when no event is incomplete, and otherwise starting with its own line breaks, so that
// callers append it to a result text without a check.
QString EventExportFlow::incompleteBlock() const
{
    const QStringList numbers = m_source.incompleteEvents();
    if (numbers.isEmpty())
        return QString();
    // The count fills %1 and the joined list %2: the entries "3" and "7" give "2 incomplete events
    // (...): 3, 7."
    return tr("\n\n%1 incomplete events (type INVALID: a mark was never reached, so the unit did not ride "
              "through as required): %2.\nTheir waveforms run from the before-time to the last mark found "
              "(t0 + 2 s when none was) plus the after-time.")
        .arg(numbers.size())
        .arg(numbers.join(QStringLiteral(", ")));
}

// Waveforms without the event list, or the list without waveforms, still count as a result and are
// reported with their gaps. Only when neither was written does the failure warning appear.
void EventExportFlow::exportCsv()
{
    // The dialog lives on the stack and owns the fields once they are in its form, so they can
    // still be read after exec() and go away when the method returns.
    QDialog dialog(m_page);
    dialog.setWindowTitle(tr("Export as CSV"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* before = EventExportDialogs::timeSpin(0, 200, tr("Length of waveform included before the trigger point"));
    QSpinBox* after = EventExportDialogs::timeSpin(0, 1000, tr("Length of waveform included after the trigger point"));
    form->addRow(tr("Before event"), before);
    form->addRow(tr("After event"), after);
    EventExportDialogs::addButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int preMs = before->value();
    const int postMs = after->value();
    const int n = m_source.exportCount();

    const QString title = tr("Export CSV");
    // Summed in 64 bits, as many long windows could pass the range of an int. The lengths depend
    // on the times just chosen, so this has to follow the dialog. Three windows of 120000 samples
    // make 360000 rows, about 146 MB at 407 bytes a row, which stays below the 500 MB question.
    qint64 total = 0;
    for (int k = 0; k < n; ++k)
        total += m_source.exportWindowLength(k, preMs, postMs);
    if (!EventExportDialogs::confirmCsvSize(m_page, title, total, n))
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        m_page, tr("Choose the export folder (one waveform .csv per event, plus a .csv listing all events)"),
        OutputDirectory::instance().path(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    // Qt stacks override cursors, so each one set needs its restore. It is restored before the
    // message box opens, or the box would be shown under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EventExportResult result = m_source.writeCsv(folder, preMs, postMs);
    QApplication::restoreOverrideCursor();

    if (result.written > 0 || result.fileWritten) {
        // The last arg() takes folder and file name together and replaces both markers in one
        // pass, so a "%5" inside the folder's name is not mistaken for the place of the file name.
        QString text = m_texts.csvDone.arg(result.written).arg(n).arg(result.elapsedMs).arg(folder, result.fileName);
        if (!result.fileWritten)
            text += tr("\n\n(Note: the event list %1 could not be written: %2)").arg(result.fileName, result.fileError);
        // The %1 of the header is left open here; failureBlock puts the failure count in.
        text += EventExportDialogs::failureBlock(
            tr("\n\n%1 events failed to read/write (Valid=0 in the list, no matching waveform file):\n"),
            result.failures);
        text += incompleteBlock();
        if (m_texts.logResults)
            qDebug() << "[CSV] 导出完成 ok=" << result.written << "/" << n << "dir=" << folder << "耗时="
                     << result.elapsedMs << "ms";
        QMessageBox::information(m_page, title, text);
    } else {
        // value(0) gives an empty string when there are no failure lines, where indexing an empty
        // list would be out of range.
        QMessageBox::warning(m_page, title,
                             tr("Export failed: the waveforms of %1 events could not be written at all.\n%2")
                                 .arg(n)
                                 .arg(result.failures.value(0)));
    }
}

// The after-time starts at 1 ms here, not 0, so the before and after times cannot both be zero.
void EventExportFlow::exportComtrade()
{
    QDialog dialog(m_page);
    dialog.setWindowTitle(tr("COMTRADE export range"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* before = EventExportDialogs::timeSpin(0, 200, tr("Time kept before the trigger point"));
    QSpinBox* after = EventExportDialogs::timeSpin(1, 1000, tr("Time kept after the trigger point"));
    auto* format = new QComboBox;
    // The number stored with each item, not its position, goes to writeComtrade: BINARY stands
    // first but passes 1.
    format->addItem(tr("BINARY 16-bit integers (works with older tools such as PQDiffractor; default)"), 1);
    format->addItem(tr("FLOAT32 (new in 2013; preferred by modern tools)"), 0);
    format->addItem(tr("ASCII text (most compatible, largest files)"), 2);
    // Looking the default up by its number gives index 0 now and would still find BINARY if the
    // items were reordered.
    format->setCurrentIndex(format->findData(1));
    format->setToolTip(m_texts.comtradeFormatTip);
    auto* cff = new QCheckBox(tr("Also export a single-file .cff (2013 edition)"));
    cff->setToolTip(m_texts.cffTip);
    form->addRow(tr("Before event"), before);
    form->addRow(tr("After event"), after);
    form->addRow(tr("DAT format"), format);
    form->addRow(tr("Additional output"), cff);
    EventExportDialogs::addButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        m_page, tr("Choose the export folder (one .cfg/.dat file per event)"), OutputDirectory::instance().path(),
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    const EventExportResult result = m_source.writeComtrade(folder, before->value(), after->value(),
                                                            format->currentData().toInt(), cff->isChecked());
    const int n = m_source.exportCount();
    QString text = m_texts.comtradeDone.arg(result.written).arg(n).arg(folder).arg(result.elapsedMs);
    if (cff->isChecked())
        text += m_texts.comtradeCffNote;
    text += EventExportDialogs::failureBlock(m_texts.comtradeFailures, result.failures) + incompleteBlock();
    if (m_texts.logResults)
        qDebug() << "[CFF] 导出完成 ok=" << result.written << "/" << n << "dir=" << folder << "耗时="
                 << result.elapsedMs << "ms";
    const QString title = tr("Export COMTRADE");
    // Both boxes carry the same text, so the failure lines reach the user even when no event was
    // written.
    if (result.written > 0)
        QMessageBox::information(m_page, title, text);
    else
        QMessageBox::warning(m_page, title, text);
}

// The steps are the same for both formats; mat picks the labels, the file suffix, the writer and
// the initial state of the compression box, which starts off for MAT and on for HDF5.
void EventExportFlow::exportOneFile(bool mat)
{
    QDialog dialog(m_page);
    dialog.setWindowTitle(mat ? tr("Export as MATLAB (.mat)") : tr("Export as HDF5 (.h5)"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* before = EventExportDialogs::timeSpin(0, 200, tr("Length of waveform included before the trigger point"));
    QSpinBox* after = EventExportDialogs::timeSpin(0, 1000, tr("Length of waveform included after the trigger point"));
    auto* compress = new QCheckBox(tr("Compress datasets (smaller files)"));
    compress->setChecked(!mat);
    compress->setToolTip(mat ? m_texts.matCompressTip
                             : tr("Enable HDF5 Shuffle+Deflate compression on tRelMs / data.\nOn by default; h5py / "
                                  "pandas / HDFView all read compressed datasets transparently."));
    form->addRow(tr("Before event"), before);
    form->addRow(tr("After event"), after);
    form->addRow(QString(), compress);
    EventExportDialogs::addButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int preMs = before->value();
    const int postMs = after->value();
    const QString title = mat ? tr("Export MATLAB") : tr("Export HDF5");
    const qint64 n = m_source.exportCount();

    // The memory question takes both figures, while the file estimate takes only the longest
    // window, to which every event is padded. Windows of 1000, 4000 and 2000 samples give a total
    // of 7000 but are estimated as 3 x 4000 = 12000 in the file.
    qint64 total = 0;
    qint64 longest = 0;
    for (int k = 0; k < n; ++k) {
        const qint64 length = m_source.exportWindowLength(k, preMs, postMs);
        total += length;
        longest = qMax(longest, length);
    }
    if (!EventExportDialogs::confirmMemory(m_page, title, total, longest, n))
        return;
    const double fileMB = EventExportDialogs::oneFileEstimateMb(longest, n);
    // The stamp goes down to the second, so exports made one after the other are offered different
    // names, and it has no colon, which Windows file names do not allow.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString path = QFileDialog::getSaveFileName(
        m_page,
        (mat ? tr("Save the MATLAB file (all events in one .mat, estimated about %1 MB)")
             : tr("Save the HDF5 file (all events in one .h5, estimated about %1 MB)"))
            .arg(fileMB, 0, 'f', 0),
        OutputDirectory::instance().filePath(
            (m_texts.oneFileStem + (mat ? QStringLiteral("_%1.mat") : QStringLiteral("_%1.h5"))).arg(stamp)),
        mat ? tr("MATLAB data file (*.mat)") : tr("HDF5 data file (*.h5)"));
    if (path.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EventExportResult result = mat ? m_source.writeMat(path, preMs, postMs, compress->isChecked())
                                         : m_source.writeHdf5(path, preMs, postMs, compress->isChecked());
    QApplication::restoreOverrideCursor();
    // All events share one file, so without it there is nothing to count and the error alone is
    // shown.
    if (!result.fileWritten) {
        QMessageBox::warning(m_page, title, tr("Export failed:\n%1").arg(result.fileError));
        return;
    }
    // Counts one failed event for each failure line: 10 events with 2 lines leave 8 good ones.
    // This holds only while the source adds exactly one line per failed event.
    const qint64 good = n - result.failures.size();
    const QString text = EventExportDialogs::oneFileText(mat, n, good, path, result.elapsedMs, result.scriptWritten,
                                                         result.scriptPath, result.scriptError, result.failures)
                         + incompleteBlock();
    if (m_texts.logResults)
        qDebug() << (mat ? "[MAT] 导出完成 ok=" : "[HDF5] 导出完成 ok=") << good << "/" << n << "nEv=" << n
                 << "maxN=" << longest << "path=" << path << "耗时=" << result.elapsedMs << "ms";
    // The file exists at this point, but if, say, 3 of 3 events failed, good is 0 and the same
    // text comes as a warning.
    if (good < 1)
        QMessageBox::warning(m_page, title, text);
    else
        QMessageBox::information(m_page, title, text);
}
