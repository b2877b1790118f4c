// Recordings made earlier: HDF5 import through the store with a watchdog and the offer to repair a
// rebuilt pyramid cache, CSV tables of the raw channels straight into the chart, and save-as.
#include "ui/test/vodevu/VodEvu.h"

#include "app/services/messgeWindow.h"
#include "store/H5BusyRegister.h"
#include "store/H5FileCheck.h"
#include "store/LvrtStoreWorker.h"
#include "store/RecordingView.h"
#include "store/SamplePyramid.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/VodEvuTimeTicker.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/vodevu/VodEvudrop.h"
#include "ui/test/vodevu/session/VodEvuCsvTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// Ninety seconds of silence, not of total import time: onImportProgress starts the count again
// with each report, so a long rebuild that keeps reporting is not cut off.
constexpr int WatchdogMs = 90000;

// With no overlay up this just clears the flag, so the exit paths call it without a check. The
// pointer is set to null at once, while the window itself is deleted later; the destroyed handler
// set in startH5Import then sees a different pointer and leaves the shared state alone.
void closeOverlay()
{
    if (busyOverlay) {
        busyOverlay->close();
        busyOverlay->deleteLater();
        busyOverlay = nullptr;
    }
    busyOverlayShown = false;
}

} // namespace

void VodEvu::onLoadDataTriggered()
{
    // A cancelled dialog gives an empty path and nothing is touched.
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Import data file"),
                                                      QDir::currentPath() + QStringLiteral("/data"),
                                                      QStringLiteral("HDF5 file (VodEvu*.h5 VodEvu*.hdf5)"));
    if (!path.isEmpty())
        importFile(path);
}

void VodEvu::importFile(const QString& path)
{
    // The suffix is lowered first, so "RUN.H5" goes to the store as well. Whatever has another
    // suffix, or none, is read as a CSV table.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("h5") || suffix == QLatin1String("hdf5"))
        startH5Import(path);
    else
        importCsvData(path);
}

// Checks the file, resets the page, hands the path to the session and puts up an overlay with a
// watchdog. The chart is not filled here: onImportProgress and onImportFinished carry the import
// on.
void VodEvu::startH5Import(const QString& path)
{
    LvrtStoreWorker* store = m_session->store();
    if (!store) {
        qWarning() << "[H5Import] storeThread 未初始化";
        QMessageBox::warning(this, tr("Import failed"), tr("Store thread not initialized"));
        return;
    }
    // The refusals down to the file check come before the page's state is changed, so a refused
    // file leaves the current recording and chart as they were.
    if (store->isWritingFile() || isH5FileBusy(path)) {
        QMessageBox::warning(this, tr("Cannot load"),
                             tr("Data acquisition is in progress. Please stop the running acquisition before loading a file."));
        return;
    }
    QString error;
    if (!checkH5File(path, &error)) {
        qWarning() << "[H5Import] 前置校验失败:" << error;
        QMessageBox::warning(this, tr("Import failed"), error);
        return;
    }
    qDebug() << "[H5Import] 开始导入H5文件:" << path;
    // The page names the new file before it is known to load; if the import fails,
    // onImportFinished sets both paths to the session's default recording.
    currentFile = path;
    recordingPath = path;
    // Set again only by a progress report, which means the cache is being rebuilt.
    // offerPyramidCacheSave reads it afterwards to decide whether there is something to save.
    importBusy = false;
    chartFromCsv = false;
    // The timers stop before the counts go to zero, so no tick works on a half reset page.
    redrawTimer.stop();
    liveTimer.stop();
    clockTimer.stop();
    closeOverlay();
    hasData = false;
    liveSamples = 0;
    fileSamples = 0;
    m_session->importRecording(path);

    auto* overlay = new messgeWindow;
    overlay->setAttribute(Qt::WA_DeleteOnClose);
    overlay->label->setText(tr("Importing H5 file..."));
    // A range of 0 to 0 makes Qt show a busy bar without a percentage. The maximum of 0 also
    // serves as the sign, tested in the two handlers below, that no percentage has been shown yet.
    overlay->progressBar->setRange(0, 0);
    overlay->progressBar->setTextVisible(false);
    busyOverlay = overlay;
    busyOverlayShown = true;
    // The user can close this window, which deletes it, so the shared pointer must be cleared here
    // or the handlers would use a dead object. The comparison keeps the late end of an older
    // overlay from clearing the pointer to a newer one.
    connect(overlay, &QObject::destroyed, [overlay] {
        if (busyOverlay == overlay) {
            busyOverlay = nullptr;
            busyOverlayShown = false;
        }
    });
    overlay->show();

    // A timer left from an earlier import would otherwise run out and report a timeout against
    // this one.
    if (QTimer* old = findChild<QTimer*>(QStringLiteral("h5ImportWatchdog"))) {
        old->stop();
        old->deleteLater();
    }
    auto* watchdog = new QTimer(this);
    watchdog->setObjectName(QStringLiteral("h5ImportWatchdog"));
    watchdog->setSingleShot(true);
    watchdog->setInterval(WatchdogMs);
    // A missing overlay means the import has ended or the user closed the window, so no message is
    // shown. The timeout ends the wait on the page only; it sends nothing to the session.
    connect(watchdog, &QTimer::timeout, this, [this, watchdog] {
        watchdog->deleteLater();
        if (!busyOverlay)
            return;
        closeOverlay();
        hasData = false;
        QMessageBox::warning(this, tr("Import failed"), tr("Import timed out. The file may be unreadable or corrupted."));
    });
    watchdog->start();
}

// A report arrives while the pyramid is rebuilt from the raw rows, so its arrival alone marks the
// cache as worth saving later. The second argument is not used.
void VodEvu::onImportProgress(int percent, qlonglong)
{
    importBusy = true;
    if (busyOverlay) {
        // The first report turns the busy bar into a percentage bar; later ones find a maximum of
        // 100 and skip this.
        if (busyOverlay->progressBar->maximum() == 0) {
            busyOverlay->progressBar->setRange(0, 100);
            busyOverlay->progressBar->setTextVisible(true);
        }
        busyOverlay->progressBar->setValue(percent);
        busyOverlay->label->setText(tr("Rebuilding pyramid from raw L0 (H5 cache invalid)..."));
        // Lets the bar repaint, for at most about 10 ms. Other events run here too and may close
        // the overlay, so busyOverlay must not be used after this without a new check.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Calling start on a running QTimer begins its interval anew, which gives the store another
    // full 90 seconds.
    if (QTimer* watchdog = findChild<QTimer*>(QStringLiteral("h5ImportWatchdog")))
        watchdog->start();
}

// Takes the store's result, checks that there are rows to show, sets the key range and start time,
// then redraws and analyses. The watchdog goes first because the message boxes below run an event
// loop in which it could still fire.
void VodEvu::onImportFinished(bool success, QString message)
{
    if (QTimer* watchdog = findChild<QTimer*>(QStringLiteral("h5ImportWatchdog"))) {
        watchdog->stop();
        watchdog->deleteLater();
    }
    qDebug() << "[H5Import] 完成 success=" << success << "msg=" << message;
    redrawTimer.stop();
    liveTimer.stop();
    if (busyOverlay) {
        if (busyOverlay->progressBar->maximum() == 0) {
            busyOverlay->progressBar->setRange(0, 100);
            busyOverlay->progressBar->setTextVisible(true);
        }
        busyOverlay->progressBar->setValue(success ? 100 : 0);
        busyOverlay->label->setText(message);
    }
    // hasData stays false from startH5Import. The overlay is closed before the modal message so
    // that the two windows do not stand together.
    if (!success) {
        recordingPath = m_session->defaultRecordingPath();
        currentFile = recordingPath;
        closeOverlay();
        QMessageBox::critical(this, tr("Import failed"), message);
        return;
    }
    LvrtStoreWorker* store = m_session->store();
    RecordingView* view = m_session->view();
    // A reported success is not enough: the pyramid supplies the row count and the view the
    // samples, so both must exist before the chart is touched.
    if (!store || !store->rawPyramid() || !view) {
        qWarning() << "[H5Import] 金字塔数据无效";
        closeOverlay();
        QMessageBox::warning(this, tr("Import error"), tr("Invalid pyramid data"));
        return;
    }
    // Under the pyramid's own lock: the store thread may still hold the view's lock as it reports.
    const qint64 total = qint64(store->rawPyramid()->totalRows());
    if (total == 0) {
        qWarning() << "[H5Import] 金字塔无数据";
        closeOverlay();
        QMessageBox::warning(this, tr("Import error"), tr("Pyramid has no data"));
        return;
    }
    // The two counts bound the keys of the loaded data. A recording starts at key 0 and ends at
    // its row count, whereas importCsvData takes both ends from the table.
    fileSamples = 0;
    liveSamples = quint64(total);
    // A file without a start time gives 0 or less; the current time then stands in, so that the
    // time axis still has a date to count from.
    startMs = store->recordingStartMs() > 0 ? store->recordingStartMs() : QDateTime::currentMSecsSinceEpoch();
    if (!timeTicker)
        timeTicker = QSharedPointer<VodEvuTimeTicker>::create();
    timeTicker->startTime = QDateTime::fromMSecsSinceEpoch(startMs);
    plotPanel->clearComparison();
    QCustomPlot* plot = plotPanel->plotQh->plot();
    // The chart is rebuilt unless it already has at least 36 graphs. An empty chart is built here,
    // while a complete one keeps its graphs and only gets new data.
    if (plot->graphCount() <= 35) {
        clearChart();
        buildChart();
    }
    if (plot->graphCount() > 11) {
        // As after a run: the whole recording in view with its rows fitted to it, Urms1 and Iq1 on
        // the zoom plot, and the analysis of the imported recording.
        initVodEvu();
        plot->xAxis->setRange(0, double(total));
        yAdaptive = true;
        refreshPlotFromPyramid();
        recalculate(false);
    }
    onEventsReady();
    const int events = int(m_session->events().size());
    qDebug().noquote() << "[Events] 导入事件数=" << events
                       << (events == 0 ? QStringLiteral("(旧文件无 /events，可在 Events 页手动扫描)") : QString());
    closeOverlay();
    // Set last, when chart, analysis and event list already belong to the new recording.
    hasData = true;
    // The short delay lets this handler return and the overlay disappear before a modal question
    // opens. With the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(100, this, [this, message] { offerPyramidCacheSave(message); });
}

// Asks about the cache only if progress was reported, and clears the flag so the question comes
// once per import. Answering No, or having no store path, falls through to the plain finished
// message; Yes returns without it.
void VodEvu::offerPyramidCacheSave(const QString& message)
{
    if (importBusy) {
        importBusy = false;
        const auto answer = QMessageBox::question(
            this, tr("Repair cache"), tr("The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?"),
            QMessageBox::Yes | QMessageBox::No);
        LvrtStoreWorker* store = m_session->store();
        if (answer == QMessageBox::Yes && store && !store->filePath().isEmpty()) {
            m_session->repairCache(store->filePath(), true);
            return;
        }
    }
    QMessageBox::information(this, tr("Import finished"), message);
}

void VodEvu::onRepairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs)
{
    if (ok) {
        QMessageBox::information(this, tr("Repair cache"), msg);
        return;
    }
    // A copy is offered only if the caller allows it and the original is known; otherwise the
    // failure text is the end of the matter.
    if (!canSaveAs || originalPath.isEmpty()) {
        QMessageBox::warning(this, tr("Repair cache"), msg);
        return;
    }
    if (QMessageBox::question(this, tr("Repair cache"),
                              tr("Failed to repair cache to original file: %1\n\nSave a copy with cache to a new file?")
                                  .arg(originalPath),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QFileInfo info(originalPath);
    // The last suffix alone is replaced: "/d/run.a.h5" becomes "/d/run.a_repaired.h5".
    const QString proposal = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_repaired.h5");
    // If chooseRepairTarget is set it supplies the path and no dialog opens.
    const QString target = chooseRepairTarget ? chooseRepairTarget(proposal)
                                              : QFileDialog::getSaveFileName(this, tr("Save repaired cache"), proposal,
                                                                             tr("H5 files (*.h5);;All files (*.*)"));
    // Picking the original itself must stop here, because the next step removes an existing target
    // before copying and would delete the source.
    if (target.isEmpty() || QFileInfo(target).absoluteFilePath() == info.absoluteFilePath())
        return;
    // QFile::copy does not overwrite, so an existing target is removed first. If that removal
    // fails, the copy is not tried.
    if ((QFileInfo::exists(target) && !QFile::remove(target)) || !QFile::copy(originalPath, target)) {
        QMessageBox::warning(this, tr("Repair cache"), tr("Failed to copy original file to: %1").arg(target));
        return;
    }
    // The copy takes over the original's permissions, so a read-only original would give a copy
    // that the repair cannot write into.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    m_session->repairCache(target, false);
}

void VodEvu::saveDataAs()
{
    if (refuseOnCsvTable(tr("Save data as")))
        return;
    const QString source = currentFile.isEmpty() ? m_session->defaultRecordingPath() : currentFile;
    if (!QFileInfo::exists(source)) {
        QMessageBox::warning(this, tr("Save data as"), tr("Source H5 file not found."));
        return;
    }
    // QFile::copy does not create folders, so the data folder is made beforehand; mkpath also
    // succeeds if it is already there.
    QDir().mkpath(QDir::currentPath() + QStringLiteral("/data"));
    // Two saves in one second get two files.
    const QString target = VodEvuSession::datedRecordingPath(QDir::currentPath(), QDateTime::currentMSecsSinceEpoch());
    auto* overlay = new messgeWindow;
    overlay->setWindowTitle(tr("Save data as"));
    overlay->label->setText(tr("Saving data, please wait..."));
    overlay->progressBar->setRange(0, 0);
    overlay->progressBar->setTextVisible(false);
    overlay->show();
    // Shared by the copying thread and the handler, so it outlives this function. No lock is
    // needed: it is written before the thread finishes and read after.
    auto ok = std::make_shared<bool>(false);
    // A recording can be large; copying on a thread of its own keeps the page responding.
    QThread* copier = QThread::create([source, target, ok] { *ok = QFile::copy(source, target); });
    // With the page as context and a queued connection, this runs on the page's thread, as its
    // widgets require. lastSavedCopy changes only after a successful copy.
    connect(copier, &QThread::finished, this, [this, copier, overlay, ok, target] {
        copier->deleteLater();
        overlay->close();
        overlay->deleteLater();
        if (*ok) {
            lastSavedCopy = target;
            QMessageBox::information(nullptr, tr("Save data as"), QFileInfo(target).fileName() + tr(" saved successfully!"));
        } else {
            QMessageBox::warning(this, tr("Save data as"), tr("Save failed, file may be in use."));
        }
    }, Qt::QueuedConnection);
    copier->start();
}

bool VodEvu::importCsvData(const QString& path)
{
    // The table is read in full before the chart is touched: a file that gives no row leaves the
    // page as it was, with the reason.
    VodEvuCsvTable table;
    showProcessingMessage(tr("Data processing..."));
    const bool read = table.read(path);
    closeProcessingMessage();
    if (!read) {
        QMessageBox::warning(this, tr("Load data"),
                             tr("%1 was not loaded: %2").arg(QFileInfo(path).fileName(), table.error));
        return false;
    }
    showProcessingMessage(tr("Data processing..."));
    clearChart();
    plotPanel->clearComparison();
    plotPanel->tablegrid->setRowCount(100);
    // From here the chart holds the table: no redraw from the recording reaches it.
    chartFromCsv = true;
    redrawTimer.stop();
    buildChart();
    hasData = false;
    QCustomPlot* plot = plotPanel->plotQh->plot();
    // A successful read has at least one row, so first and last exist. A negative last key is
    // raised to 0 before the unsigned cast: keys -200 to 6400 give -200 and 6400.
    fileSamples = qint64(table.keys.constFirst());
    liveSamples = quint64(std::max(0.0, table.keys.constLast()));
    for (int k = 0; k < 12 && k < plot->graphCount(); ++k) {
        QVector<QCPGraphData> points(table.keys.size());
        for (qsizetype i = 0; i < table.keys.size(); ++i)
            points[i] = QCPGraphData(table.keys[i], table.values[k][i]);
        // The true says the points already ascend by key, so the container does not sort them; the
        // table's keys must therefore be in order.
        plot->graph(k)->data()->set(points, true);
        table.values[k] = QVector<double>();  // each column goes once it is on its graph
    }
    rebuildEventList();
    initVodEvu();
    recalculate(false);
    hasData = true;
    closeOverlay();
    // Problems the table noted without refusing the file are shown once the chart stands, and the
    // load still counts as done.
    const QStringList problems = table.problems();
    if (!problems.isEmpty())
        QMessageBox::warning(this, tr("Load data"), problems.join(QLatin1Char('\n')));
    return true;
}
