// Event exports of the fault recorder (COMTRADE, MATLAB, HDF5, CSV): the checks, the option
// dialogs and the reports. The files are written by PqEventExport through the store's writers.
#include "ui/test/vodevu/VodEvu.h"

#include "app/services/OutputDirectory.h"
#include "store/H5BusyRegister.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "store/SamplePyramid.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/EventExportDialogs.h"
#include "ui/test/vodevu/session/PqEventExport.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>

void VodEvu::onExportEventsClicked()
{
    switch (exportFormatCombo ? exportFormatCombo->currentData(Qt::UserRole).toInt() : 1) {
    case 0: exportEventsCsv(); break;
    case 2: exportEventsMat(); break;
    case 3: exportEventsHdf5(); break;
    default: exportEventsComtrade(); break;
    }
}

bool VodEvu::prepareEventExport(const QString& title, bool comtrade, PqEventExport& exporter)
{
    LvrtStoreWorker* store = m_session ? m_session->store() : nullptr;
    if (!store)
        return false;
    const QString path = store->filePath();
    if (m_session->isAcquiring() || store->isWritingFile() || (!path.isEmpty() && isH5FileBusy(path))) {
        QMessageBox::warning(this, tr("Export"), tr("Acquisition is in progress.\nPlease stop the test before exporting data."));
        return false;
    }
    if (refuseExportOfCsvTable(title))
        return false;
    const QList<PqEvent> events = m_session->events();
    if (events.isEmpty()) {
        QMessageBox::information(this, title,
                                 tr("No events to export.\n(New files already contain events; for an old file, click "
                                    "\"Scan events\" first.)"));
        return false;
    }
    if (!plotPanel || !plotPanel->plotQh || !plotPanel->plotQh->plot() || plotPanel->plotQh->plot()->graphCount() == 0) {
        QMessageBox::information(this, title, tr("Please finish a test or load data first"));
        return false;
    }
    if (!store->rawPyramid() || store->rawPyramid()->totalRows() == 0) {
        QMessageBox::warning(this, title, tr("No waveform data"));
        return false;
    }
    if (path.isEmpty()) {
        QMessageBox::warning(this, title,
                             comtrade ? tr("This session has no associated HDF5 source file (recording was not started "
                                           "and no data file was loaded).\nCannot read the raw waveform; export "
                                           "aborted.")
                                      : tr("This session has no associated HDF5 source file (recording was not started "
                                           "and no data file was loaded), so waveforms cannot be read."));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(
            this, title,
            comtrade ? tr("Source HDF5 file does not exist:\n%1\n\nCOMTRADE export reads raw waveforms and RMS by path; "
                          "every event fails once the source file is deleted or moved.\n(Restore it from the Recycle "
                          "Bin, or reload the data file and export again.)")
                           .arg(path)
                     : tr("Source HDF5 file does not exist:\n%1\n\nExport reads raw waveforms and RMS by path. Every "
                          "event fails once the source file is deleted or moved.\nRestore the file and retry (or "
                          "reload the data).")
                           .arg(path));
        return false;
    }
    exporter.store = store;
    exporter.events = events;
    exporter.totalRows = qint64(store->rawPyramid()->totalRows());
    exporter.startTimeMs = store->recordingStartMs();
    exporter.lineFrequency = refFrequency > 0.0 ? refFrequency : 50.0;
    exporter.config = store->captureConfig();
    exporter.nominal.clear();
    for (int c = 0; c < 12; ++c)
        exporter.nominal << (store->rmsPyramid() ? store->rmsPyramid()->channelMedian(c) : 0.0);
    return true;
}

void VodEvu::exportEventsComtrade()
{
    const QString title = tr("Export COMTRADE");
    PqEventExport exporter;
    if (!prepareEventExport(title, true, exporter))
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
    format->setToolTip(tr("DAT data format; applies to both .cfg/.dat and .cff.\n· BINARY : PQDiffractor and most "
                          "domestic waveform analysis tools (default)\n· FLOAT32: Detego, ComtradeScope, "
                          "ComtradeHandler, etc.\n· ASCII  : readable by almost every tool, but files are about 2~3x "
                          "larger than BINARY"));
    auto* cff = new QCheckBox(tr("Also export a single-file .cff (2013 edition)"));
    cff->setToolTip(tr("IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT "
                       "sections.\nOff by default (the .cfg/.dat pair is the main form for now); tick it when a "
                       "single-file deliverable is needed.\nNote: some online/legacy tools support .cff only "
                       "partially; the plain two-file form is the most compatible."));
    form->addRow(tr("Before event"), before);
    form->addRow(tr("After event"), after);
    form->addRow(tr("DAT format"), format);
    form->addRow(tr("Additional output"), cff);
    EventExportDialogs::addButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose the export folder (one .cfg/.dat file per event)"),
                                          OutputDirectory::instance().path(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    const PqEventExport::Result result = exporter.writeComtrade(folder, before->value(), after->value(),
                                                                format->currentData().toInt(), cff->isChecked());
    const int n = int(exporter.events.size());
    QString text = tr("Export finished: %1 of %2 events succeeded. Output folder:\n%3\nElapsed %4 ms")
                       .arg(result.written)
                       .arg(n)
                       .arg(folder)
                       .arg(result.elapsedMs);
    if (cff->isChecked())
        text += tr("\n(an extra single-file .cff was written for each event)");
    text += EventExportDialogs::failureBlock(tr("\n\n%1 failed:\n"), result.failures);
    qDebug() << "[CFF] 导出完成 ok=" << result.written << "/" << n << "dir=" << folder << "耗时=" << result.elapsedMs
             << "ms";
    if (result.written > 0)
        QMessageBox::information(this, title, text);
    else
        QMessageBox::warning(this, title, text);
}

void VodEvu::exportEventsCsv()
{
    const QString title = tr("Export CSV");
    PqEventExport exporter;
    if (!prepareEventExport(title, false, exporter))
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
    const int beforeMs = before->value();
    const int afterMs = after->value();
    const int n = int(exporter.events.size());

    qint64 total = 0;
    for (const PqEvent& e : exporter.events)
        total += exporter.windowOf(e, beforeMs, afterMs).length();
    if (!EventExportDialogs::confirmCsvSize(this, title, total, n))
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose the export folder (one waveform .csv per event, plus a .csv listing all events)"),
        OutputDirectory::instance().path(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PqEventExport::Result result = exporter.writeCsv(folder, beforeMs, afterMs);
    QApplication::restoreOverrideCursor();
    if (result.written > 0 || result.fileWritten) {
        QString text = tr("Export finished: waveforms of %1 / %2 events written, elapsed %3 ms\nOutput folder:\n%4\n\n"
                          "· Waveform: one .csv per event (first column Time_ms relative to the trigger point; the "
                          "rest are the 36 channels in engineering units)\n· List: %5")
                           .arg(result.written)
                           .arg(n)
                           .arg(result.elapsedMs)
                           .arg(folder, result.fileName);
        if (!result.fileWritten)
            text += tr("\n\n(Note: the event list %1 could not be written: %2)").arg(result.fileName, result.fileError);
        text += EventExportDialogs::failureBlock(
            tr("\n\n%1 events failed to read/write (Valid=0 in the list, no matching waveform file):\n"),
            result.failures);
        qDebug() << "[CSV] 导出完成 ok=" << result.written << "/" << n << "dir=" << folder << "耗时="
                 << result.elapsedMs << "ms";
        QMessageBox::information(this, title, text);
    } else {
        QMessageBox::warning(this, title,
                             tr("Export failed: the waveforms of %1 events could not be written at all.\n%2")
                                 .arg(n)
                                 .arg(result.failures.value(0)));
    }
}

void VodEvu::exportEventsMat()
{
    exportEventsOneFile(true);
}

void VodEvu::exportEventsHdf5()
{
    exportEventsOneFile(false);
}

void VodEvu::exportEventsOneFile(bool mat)
{
    const QString title = mat ? tr("Export MATLAB") : tr("Export HDF5");
    PqEventExport exporter;
    if (!prepareEventExport(title, false, exporter))
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(mat ? tr("Export as MATLAB (.mat)") : tr("Export as HDF5 (.h5)"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* before = EventExportDialogs::timeSpin(0, 200, tr("Length of waveform included before the trigger point"));
    QSpinBox* after = EventExportDialogs::timeSpin(0, 1000, tr("Length of waveform included after the trigger point"));
    auto* compress = new QCheckBox(tr("Compress datasets (smaller files)"));
    compress->setChecked(!mat);
    compress->setToolTip(mat ? tr("Enable HDF5 Shuffle+Deflate compression on tRelMs / data.\nOff by default (matches "
                                  "the standard v7.3 layout, best compatibility);\nuntick it if MATLAB fails to read "
                                  "the file.")
                             : tr("Enable HDF5 Shuffle+Deflate compression on tRelMs / data.\nOn by default; h5py / "
                                  "pandas / HDFView all read compressed datasets transparently."));
    form->addRow(tr("Before event"), before);
    form->addRow(tr("After event"), after);
    form->addRow(QString(), compress);
    EventExportDialogs::addButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int beforeMs = before->value();
    const int afterMs = after->value();
    const qint64 n = exporter.events.size();

    qint64 total = 0;
    qint64 longest = 0;
    for (const PqEvent& e : exporter.events) {
        const qint64 length = exporter.windowOf(e, beforeMs, afterMs).length();
        total += length;
        longest = qMax(longest, length);
    }
    if (!EventExportDialogs::confirmMemory(this, title, total, longest, n))
        return;
    const double fileMB = EventExportDialogs::oneFileEstimateMb(longest, n);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString path = QFileDialog::getSaveFileName(
        this,
        (mat ? tr("Save the MATLAB file (all events in one .mat, estimated about %1 MB)")
             : tr("Save the HDF5 file (all events in one .h5, estimated about %1 MB)"))
            .arg(fileMB, 0, 'f', 0),
        OutputDirectory::instance().filePath(
            (mat ? QStringLiteral("VodEvuEvents_%1.mat") : QStringLiteral("VodEvuEvents_%1.h5")).arg(stamp)),
        mat ? tr("MATLAB data file (*.mat)") : tr("HDF5 data file (*.h5)"));
    if (path.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PqEventExport::Result result = mat ? exporter.writeMat(path, beforeMs, afterMs, compress->isChecked())
                                             : exporter.writeHdf5(path, beforeMs, afterMs, compress->isChecked());
    QApplication::restoreOverrideCursor();
    if (!result.fileWritten) {
        QMessageBox::warning(this, title, tr("Export failed:\n%1").arg(result.fileError));
        return;
    }
    const qint64 good = n - result.failures.size();
    const QString text = EventExportDialogs::oneFileText(mat, n, good, path, result.elapsedMs, result.scriptWritten,
                                                         result.scriptPath, result.scriptError, result.failures);
    qDebug() << (mat ? "[MAT] 导出完成 ok=" : "[HDF5] 导出完成 ok=") << good << "/" << n << "nEv=" << n
             << "maxN=" << longest << "path=" << path << "耗时=" << result.elapsedMs << "ms";
    if (good < 1)
        QMessageBox::warning(this, title, text);
    else
        QMessageBox::information(this, title, text);
}
