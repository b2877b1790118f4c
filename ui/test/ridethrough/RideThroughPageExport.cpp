// Event exports of a ride-through page (CSV, COMTRADE, MATLAB, HDF5): the checks before an export
// and the exporter of the ticked events; the shared export flow asks for the options and reports.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "store/H5BusyRegister.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "ui/test/ridethrough/session/RideThroughEventExport.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"
#include "ui/test/shared/EventExportFlow.h"

#include <QFileInfo>
#include <QMessageBox>

#include <memory>

namespace {

// What the ride-through pages say in their event exports; the MAT and HDF5 files are named after
// the page ("LvrtEvents_<stamp>.mat").
EventExportFlow::Texts exportTexts(const RideThroughEventExport& exporter)
{
    // The numbered placeholders stay unfilled here; counts, folder and time are put in when the
    // export reports. A translation has to keep every number, although it may change their order.
    EventExportFlow::Texts texts;
    texts.comtradeFormatTip = RideThroughPage::tr("DAT data format; applies to both .cfg/.dat and .cff.");
    texts.cffTip = RideThroughPage::tr("IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the "
                                       "CFG/INF/HDR/DAT sections.\nOff by default; tick it when a single-file "
                                       "deliverable is needed.");
    texts.matCompressTip = RideThroughPage::tr("Enable HDF5 Shuffle+Deflate compression on tRelMs / data.\nOff by "
                                               "default (best compatibility); untick if MATLAB fails to read.");
    texts.comtradeDone = RideThroughPage::tr("Export finished: %1 / %2 events written to\n%3\nElapsed %4 ms");
    texts.comtradeFailures = RideThroughPage::tr("\n\n%1 events failed:\n");
    // The numbering differs from the COMTRADE text above: here %3 is the elapsed time and %4 the
    // folder, there %3 is the folder and %4 the time. Copying a sentence from one to the other
    // would swap the two.
    texts.csvDone = RideThroughPage::tr("Export finished: waveforms of %1 / %2 events written, elapsed %3 ms\nOutput "
                                        "folder:\n%4\n\n· Waveform: one .csv per event (first column Time relative "
                                        "to the trigger point; the rest are the 36 channels in engineering units)\n"
                                        "· List: %5");
    texts.oneFileStem = exporter.filePrefix() + QStringLiteral("Events");
    return texts;
}

} // namespace

// The exporter class fills both lists itself, so the names can be had without an exporter object
// and without the checks of prepareEventExport.
void RideThroughPage::exportChannelNames(QStringList& names, QStringList& units)
{
    RideThroughEventExport::channelNames(names, units);
}

// The number stored with the combo entry selects the format, not its row, so entries can be
// reordered freely. Value 1, an unknown value and a page without the combo all end in COMTRADE. An
// entry without stored data reads as 0 and therefore gives CSV.
void RideThroughPage::onExportEventsClicked()
{
    switch (m_exportTypeCombo ? m_exportTypeCombo->currentData(Qt::UserRole).toInt() : 1) {
    case 0: exportEventsCsv(); break;
    case 2: exportEventsMat(); break;
    case 3: exportEventsHdf5(); break;
    default: exportEventsComtrade(); break;
    }
}

// Runs the checks from cheap to specific and shows a message for the first one that fails, so a
// caller only has to stop on false. The exporter is filled after the file checks; when nothing is
// ticked it is left filled but the result is still false, and the callers then drop it.
bool RideThroughPage::prepareEventExport(RideThroughEventExport& exporter)
{
    const QString title = tr("Export events");
    LvrtStoreWorker* store = this->store();
    if (!store) {
        QMessageBox::information(this, title, tr("Please finish a test or load data first."));
        return false;
    }
    const QString path = store->filePath();
    // Either sign of a running write is enough: the store's own flag, or the path being registered
    // as busy. An empty path is not looked up here, it gets its own message further down.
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
    // Samples in the view are not enough for an export, because the raw waveform is read from the
    // file by its path.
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
    // The list is handed over whole because the ticked entries are indexes into it. Passing just
    // the ticked events would make those indexes point at the wrong ones.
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

// Each export starts with a new exporter, so no ticks or store of an earlier run remain in it. The
// unique_ptr outlives the temporary flow that works on the exporter.
void RideThroughPage::exportEventsCsv()
{
    const std::unique_ptr<RideThroughEventExport> exporter = m_kind.makeEventExport(m_session);
    if (prepareEventExport(*exporter))
        EventExportFlow(this, *exporter, exportTexts(*exporter)).exportCsv();
}

void RideThroughPage::exportEventsComtrade()
{
    const std::unique_ptr<RideThroughEventExport> exporter = m_kind.makeEventExport(m_session);
    if (prepareEventExport(*exporter))
        EventExportFlow(this, *exporter, exportTexts(*exporter)).exportComtrade();
}

void RideThroughPage::exportEventsMat()
{
    const std::unique_ptr<RideThroughEventExport> exporter = m_kind.makeEventExport(m_session);
    if (prepareEventExport(*exporter))
        EventExportFlow(this, *exporter, exportTexts(*exporter)).exportMat();
}

void RideThroughPage::exportEventsHdf5()
{
    const std::unique_ptr<RideThroughEventExport> exporter = m_kind.makeEventExport(m_session);
    if (prepareEventExport(*exporter))
        EventExportFlow(this, *exporter, exportTexts(*exporter)).exportHdf5();
}
