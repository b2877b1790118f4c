// Event exports of a ride-through page (CSV, COMTRADE, MATLAB, HDF5): the checks, the option dialogs
// and the summaries. The files themselves are written by the page's RideThroughEventExport.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "app/services/OutputDirectory.h"
#include "store/H5BusyRegister.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "ui/test/shared/EventExportDialogs.h"
#include "ui/test/ridethrough/session/RideThroughEventExport.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>

#include <cmath>
#include <memory>

namespace {

// "\n\n<note>" naming the exported events that are incomplete, whose files say so as well.
QString incompleteBlock(const RideThroughEventExport& exporter)
{
    const QStringList numbers = exporter.incompleteEvents();
    if (numbers.isEmpty())
        return QString();
    return RideThroughPage::tr("\n\n%1 incomplete events (type INVALID: a mark was never reached, so the unit did not ride "
                    "through as required): %2.\nTheir waveforms run from the before-time to the last mark found "
                    "(t0 + 2 s when none was) plus the after-time.")
        .arg(numbers.size())
        .arg(numbers.join(QStringLiteral(", ")));
}

} // namespace

void RideThroughPage::exportChannelNames(QStringList& names, QStringList& units)
{
    RideThroughEventExport::channelNames(names, units);
}

void RideThroughPage::onExportEventsClicked()
{
    switch (m_exportTypeCombo ? m_exportTypeCombo->currentData(Qt::UserRole).toInt() : 1) {
    case 0: exportEventsCsv(); break;
    case 2: exportEventsMat(); break;
    case 3: exportEventsHdf5(); break;
    default: exportEventsComtrade(); break;
    }
}

bool RideThroughPage::prepareEventExport(RideThroughEventExport& exporter)
{
    const QString title = tr("Export events");
    LvrtStoreWorker* store = this->store();
    if (!store) {
        QMessageBox::information(this, title, tr("Please finish a test or load data first."));
        return false;
    }
    const QString path = store->filePath();
    if (store->isWritingFile() || (!path.isEmpty() && isH5FileBusy(path))) {
        QMessageBox::warning(this, title,
                             tr("Acquisition is in progress.\nPlease stop the test before exporting events."));
        return false;
    }
    if (m_session->eventState().events.isEmpty()) {
        QMessageBox::information(this, title,
                                 m_kind.noEventsToExport);
        return false;
    }
    if (store->view()->sampleCount() == 0) {
        QMessageBox::warning(this, title, tr("No waveform data"));
        return false;
    }
    if (path.isEmpty()) {
        QMessageBox::warning(this, title,
                             tr("This session has no associated HDF5 source file (recording was not started and no "
                                "data file was loaded).\nCannot read the raw waveform; export aborted."));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(this, title,
                             tr("Source HDF5 file does not exist:\n%1\n\nExport reads raw waveforms and RMS by path; "
                                "every event fails once the source file is deleted or moved.\n(Restore it, or "
                                "reload the data file and export again.)")
                                 .arg(path));
        return false;
    }
    exporter.store = store;
    exporter.totalRows = qint64(store->view()->sampleCount());
    exporter.timeBaseMs = store->recordingStartMs();
    exporter.lineFrequency = m_session->refFrequency();
    exporter.events = m_session->eventState().events;
    exporter.ticked = tickedEventIndexes();
    if (exporter.ticked.isEmpty()) {
        QMessageBox::information(this, title,
                                 tr("No event is selected.\nPlease tick the checkbox in the first column of the event "
                                    "list to choose which events to export."));
        return false;
    }
    return true;
}

void RideThroughPage::exportEventsCsv()
{
    const std::unique_ptr<RideThroughEventExport> made = m_kind.makeEventExport(m_session);
    RideThroughEventExport& exporter = *made;
    if (!prepareEventExport(exporter))
        return;
    QDialog dialog(this);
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

    const QString title = tr("Export CSV");
    qint64 total = 0;
    for (int i : exporter.ticked)
        total += exporter.windowOf(m_session->eventState().events[i], preMs, postMs).length();
    if (!EventExportDialogs::confirmCsvSize(this, title, total, exporter.ticked.size()))
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose the export folder (one waveform .csv per event, plus a .csv listing all events)"),
        OutputDirectory::instance().path(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RideThroughEventExport::Result result = exporter.writeCsv(folder, preMs, postMs);
    QApplication::restoreOverrideCursor();

    if (result.written > 0 || result.fileWritten) {
        QString text = tr("Export finished: waveforms of %1 / %2 events written, elapsed %3 ms\nOutput folder:\n%4\n\n"
                          "· Waveform: one .csv per event (first column Time relative to the trigger point; the rest "
                          "are the 36 channels in engineering units)\n· List: %5")
                           .arg(result.written)
                           .arg(exporter.ticked.size())
                           .arg(result.elapsedMs)
                           .arg(folder, result.fileName);
        if (!result.fileWritten)
            text += tr("\n\n(Note: the event list %1 could not be written: %2)").arg(result.fileName, result.fileError);
        text += EventExportDialogs::failureBlock(
            tr("\n\n%1 events failed to read/write (Valid=0 in the list, no matching waveform file):\n"),
            result.failures);
        text += incompleteBlock(exporter);
        QMessageBox::information(this, title, text);
    } else {
        QMessageBox::warning(this, title,
                             tr("Export failed: the waveforms of %1 events could not be written at all.\n%2")
                                 .arg(exporter.ticked.size())
                                 .arg(result.failures.value(0)));
    }
}

void RideThroughPage::exportEventsComtrade()
{
    const std::unique_ptr<RideThroughEventExport> made = m_kind.makeEventExport(m_session);
    RideThroughEventExport& exporter = *made;
    if (!prepareEventExport(exporter))
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(tr("COMTRADE export range"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* before = EventExportDialogs::timeSpin(0, 200, tr("Time kept before the trigger point"));
    QSpinBox* after = EventExportDialogs::timeSpin(1, 1000, tr("Time kept after the trigger point"));
    auto* format = new QComboBox;
    format->addItem(tr("BINARY 16-bit integers (works with older tools such as PQDiffractor; default)"), 1);
    format->addItem(tr("FLOAT32 (new in 2013; preferred by modern tools)"), 0);
    format->addItem(tr("ASCII text (most compatible, largest files)"), 2);
    format->setCurrentIndex(format->findData(1));
    format->setToolTip(tr("DAT data format; applies to both .cfg/.dat and .cff."));
    auto* cff = new QCheckBox(tr("Also export a single-file .cff (2013 edition)"));
    cff->setToolTip(tr("IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT "
                       "sections.\nOff by default; tick it when a single-file deliverable is needed."));
    form->addRow(tr("Before event"), before);
    form->addRow(tr("After event"), after);
    form->addRow(tr("DAT format"), format);
    form->addRow(tr("Additional output"), cff);
    EventExportDialogs::addButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose the export folder (one .cfg/.dat file per event)"), OutputDirectory::instance().path(),
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    const RideThroughEventExport::Result result = exporter.writeComtrade(folder, before->value(), after->value(),
                                                                  format->currentData().toInt(), cff->isChecked());
    const QString text = tr("Export finished: %1 / %2 events written to\n%3\nElapsed %4 ms")
                             .arg(result.written)
                             .arg(exporter.ticked.size())
                             .arg(folder)
                             .arg(result.elapsedMs) +
                         EventExportDialogs::failureBlock(tr("\n\n%1 events failed:\n"), result.failures) + incompleteBlock(exporter);
    if (result.written > 0)
        QMessageBox::information(this, tr("Export COMTRADE"), text);
    else
        QMessageBox::warning(this, tr("Export COMTRADE"), text);
}

void RideThroughPage::exportEventsMat()
{
    exportEventsOneFile(true);
}

void RideThroughPage::exportEventsHdf5()
{
    exportEventsOneFile(false);
}

void RideThroughPage::exportEventsOneFile(bool mat)
{
    const std::unique_ptr<RideThroughEventExport> made = m_kind.makeEventExport(m_session);
    RideThroughEventExport& exporter = *made;
    if (!prepareEventExport(exporter))
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(mat ? tr("Export as MATLAB (.mat)") : tr("Export as HDF5 (.h5)"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* before = EventExportDialogs::timeSpin(0, 200, tr("Length of waveform included before the trigger point"));
    QSpinBox* after = EventExportDialogs::timeSpin(0, 1000, tr("Length of waveform included after the trigger point"));
    auto* compress = new QCheckBox(tr("Compress datasets (smaller files)"));
    compress->setChecked(!mat);
    compress->setToolTip(mat ? tr("Enable HDF5 Shuffle+Deflate compression on tRelMs / data.\nOff by default (best "
                                  "compatibility); untick if MATLAB fails to read.")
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

    qint64 total = 0;
    qint64 maxLen = 0;
    for (int i : exporter.ticked) {
        const qint64 length = exporter.windowOf(m_session->eventState().events[i], preMs, postMs).length();
        total += length;
        maxLen = qMax(maxLen, length);
    }
    const qint64 n = exporter.ticked.size();
    if (!EventExportDialogs::confirmMemory(this, title, total, maxLen, n))
        return;
    const double fileMB = EventExportDialogs::oneFileEstimateMb(maxLen, n);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString path = QFileDialog::getSaveFileName(
        this,
        (mat ? tr("Save the MATLAB file (all events in one .mat, estimated about %1 MB)")
             : tr("Save the HDF5 file (all events in one .h5, estimated about %1 MB)"))
            .arg(fileMB, 0, 'f', 0),
        OutputDirectory::instance().filePath((exporter.filePrefix() + (mat ? QStringLiteral("Events_%1.mat")
                                                                          : QStringLiteral("Events_%1.h5")))
                                                 .arg(stamp)),
        mat ? tr("MATLAB data file (*.mat)") : tr("HDF5 data file (*.h5)"));
    if (path.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RideThroughEventExport::Result result = mat ? exporter.writeMat(path, preMs, postMs, compress->isChecked())
                                               : exporter.writeHdf5(path, preMs, postMs, compress->isChecked());
    QApplication::restoreOverrideCursor();
    if (!result.fileWritten) {
        QMessageBox::warning(this, title, tr("Export failed:\n%1").arg(result.fileError));
        return;
    }
    const qint64 good = n - result.failures.size();
    QString text = EventExportDialogs::oneFileText(mat, n, good, path, result.elapsedMs, result.scriptWritten,
                                                   result.scriptPath, result.scriptError, result.failures);
    text += incompleteBlock(exporter);
    if (good < 1)
        QMessageBox::warning(this, title, text);
    else
        QMessageBox::information(this, title, text);
}
