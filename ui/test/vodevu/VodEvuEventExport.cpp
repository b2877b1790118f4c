// Event exports of the fault recorder (COMTRADE, MATLAB, HDF5, CSV): the checks before an export
// and the exporter of the recording's events; the shared export flow asks for the options and
// reports. The files are written by PqEventExport through the store's writers.
#include "ui/test/vodevu/VodEvu.h"

#include "store/H5BusyRegister.h"
#include "store/LevelReader.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "store/SamplePyramid.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/shared/EventExportFlow.h"
#include "ui/test/vodevu/session/PqEventExport.h"
#include "ui/test/vodevu/VodEvudrop.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

// What the fault recorder says in its event exports, with a debug line per export.
EventExportFlow::Texts exportTexts()
{
    // VodEvu::tr is spelled out because this is a free function; it keeps the strings in the
    // translation context of VodEvu. The numbered placeholders are filled outside this function,
    // so a changed or translated text must keep each number with its meaning, for instance %3 for
    // the folder in comtradeDone but %4 in csvDone.
    EventExportFlow::Texts texts;
    texts.comtradeFormatTip = VodEvu::tr("DAT data format; applies to both .cfg/.dat and .cff.\n· BINARY : "
                                         "PQDiffractor and most domestic waveform analysis tools (default)\n· "
                                         "FLOAT32: Detego, ComtradeScope, ComtradeHandler, etc.\n· ASCII  : readable "
                                         "by almost every tool, but files are about 2~3x larger than BINARY");
    texts.cffTip = VodEvu::tr("IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT "
                              "sections.\nOff by default (the .cfg/.dat pair is the main form for now); tick it "
                              "when a single-file deliverable is needed.\nNote: some online/legacy tools support "
                              ".cff only partially; the plain two-file form is the most compatible.");
    texts.matCompressTip = VodEvu::tr("Enable HDF5 Shuffle+Deflate compression on tRelMs / data.\nOff by default "
                                      "(matches the standard v7.3 layout, best compatibility);\nuntick it if MATLAB "
                                      "fails to read the file.");
    texts.comtradeDone = VodEvu::tr("Export finished: %1 of %2 events succeeded. Output folder:\n%3\nElapsed %4 ms");
    texts.comtradeFailures = VodEvu::tr("\n\n%1 failed:\n");
    texts.comtradeCffNote = VodEvu::tr("\n(an extra single-file .cff was written for each event)");
    texts.csvDone = VodEvu::tr("Export finished: waveforms of %1 / %2 events written, elapsed %3 ms\nOutput folder:"
                               "\n%4\n\n· Waveform: one .csv per event (first column Time_ms relative to the "
                               "trigger point; the rest are the 36 channels in engineering units)\n· List: %5");
    texts.oneFileStem = QStringLiteral("VodEvuEvents");
    texts.logResults = true;
    return texts;
}

} // namespace

void VodEvu::onExportEventsClicked()
{
    // The item's user data picks the format, not its position or text. Without a combo box the
    // value is 1, which falls to the default branch and exports COMTRADE, as does an unlisted
    // number. An item that carries no user data converts to 0 and therefore exports CSV.
    switch (exportFormatCombo ? exportFormatCombo->currentData(Qt::UserRole).toInt() : 1) {
    case 0: exportEventsCsv(); break;
    case 2: exportEventsMat(); break;
    case 3: exportEventsHdf5(); break;
    default: exportEventsComtrade(); break;
    }
}

// Fills the exporter only after the last check has passed, so on false it is exactly as the caller
// handed it in. Apart from a missing session or store, which returns silently, a refusal has
// already told the user why, and callers need no message of their own. The comtrade flag changes
// only the wording of the messages about the source file.
bool VodEvu::prepareEventExport(const QString& title, bool comtrade, PqEventExport& exporter)
{
    LvrtStoreWorker* store = m_session ? m_session->store() : nullptr;
    if (!store)
        return false;
    const QString path = store->filePath();
    // An empty path is left out of the register lookup and does not count as busy; it gets its own
    // message further down. The check comes before the event list and the pyramid are read, since
    // both can still grow while a recording runs.
    if (m_session->isAcquiring() || store->isWritingFile() || (!path.isEmpty() && isH5FileBusy(path))) {
        QMessageBox::warning(this, tr("Export"), tr("Acquisition is in progress.\nPlease stop the test before exporting data."));
        return false;
    }
    if (refuseExportOfCsvTable(title))
        return false;
    // This list is both tested here and handed to the exporter below, so the export works on the
    // same events that passed the check.
    const QList<PqEvent> events = m_session->events();
    if (events.isEmpty()) {
        QMessageBox::information(this, title,
                                 tr("No events to export.\n(New files already contain events; for an old file, click "
                                    "\"Scan events\" first.)"));
        return false;
    }
    // The chain tests each pointer before following it, so a page whose chart has not been built
    // gets the same message as an empty chart.
    if (!plotPanel || !plotPanel->plotQh || !plotPanel->plotQh->plot() || plotPanel->plotQh->plot()->graphCount() == 0) {
        QMessageBox::information(this, title, tr("Please finish a test or load data first"));
        return false;
    }
    // The row count of this pyramid becomes the exporter's totalRows, so later lines may use the
    // pointer without testing it again.
    if (!store->rawPyramid() || store->rawPyramid()->totalRows() == 0) {
        QMessageBox::warning(this, title, tr("No waveform data"));
        return false;
    }
    // Events and waveform rows can be present in the session without a file behind them, so the
    // path needs a check of its own.
    if (path.isEmpty()) {
        QMessageBox::warning(this, title,
                             comtrade ? tr("This session has no associated HDF5 source file (recording was not started "
                                           "and no data file was loaded).\nCannot read the raw waveform; export "
                                           "aborted.")
                                      : tr("This session has no associated HDF5 source file (recording was not started "
                                           "and no data file was loaded), so waveforms cannot be read."));
        return false;
    }
    // Waveforms are read by path during the export. Testing for the file once here gives one clear
    // message instead of a failure for each event.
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
    // From here on nothing can refuse. The exporter is a local object of the calling export
    // method, so these values serve a single export and are gathered anew for the next one.
    exporter.store = store;
    exporter.events = events;
    exporter.frameLosses = m_session->frameLossSamples();
    exporter.totalRows = qint64(store->rawPyramid()->totalRows());
    exporter.startTimeMs = store->recordingStartMs();
    // A reference frequency that is zero, negative or not a number fails the comparison and is
    // replaced by 50, so the exporter is not given an unusable line frequency.
    exporter.lineFrequency = refFrequency > 0.0 ? refFrequency : 50.0;
    exporter.config = store->captureConfig();
    // Each channel's median on level 1 wherever the store keeps it, as the event pass takes it.
    exporter.nominal = LevelReader(store->rmsPyramid(), store).channelMedians({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    return true;
}

// The four export methods follow one pattern: an empty exporter is filled by prepareEventExport,
// and the flow object is created only if that succeeds. A refused export therefore never gets as
// far as the options. The title passed in heads most of the refusal messages.
void VodEvu::exportEventsComtrade()
{
    PqEventExport exporter;
    if (prepareEventExport(tr("Export COMTRADE"), true, exporter))
        EventExportFlow(this, exporter, exportTexts()).exportComtrade();
}

// Exports one waveform table per event. It is separate from exportCsvData, which writes a sample
// range of the recording and takes no events.
void VodEvu::exportEventsCsv()
{
    PqEventExport exporter;
    if (prepareEventExport(tr("Export CSV"), false, exporter))
        EventExportFlow(this, exporter, exportTexts()).exportCsv();
}

// Passes false for the comtrade flag, as CSV and HDF5 do, to get the general wording when the
// source file is missing.
void VodEvu::exportEventsMat()
{
    PqEventExport exporter;
    if (prepareEventExport(tr("Export MATLAB"), false, exporter))
        EventExportFlow(this, exporter, exportTexts()).exportMat();
}

// Writes events to HDF5 output; the recording's own HDF5 file is the source and must still exist
// at its path.
void VodEvu::exportEventsHdf5()
{
    PqEventExport exporter;
    if (prepareEventExport(tr("Export HDF5"), false, exporter))
        EventExportFlow(this, exporter, exportTexts()).exportHdf5();
}
