// Loading a recording made earlier: the HDF5 import runs in the store thread behind a busy window
// and a watchdog; afterwards the chart is drawn from the imported pyramid, and when the store had to
// rebuild the pyramid because the file's cache was missing or incomplete, the page offers to write
// the rebuilt cache back (or into a copy when the file cannot be written).
#include "ui/test/ridethrough/RideThroughPage.h"

#include "app/services/messgeWindow.h"
#include "store/H5BusyRegister.h"
#include "store/H5FileCheck.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMutexLocker>
#include <QProgressBar>
#include <QTimer>

namespace {
const char* const kWatchdogName = "h5ImportWatchdog";
constexpr int kWatchdogMs = 90000;

QString dataDirectory()
{
    return QDir::currentPath() + "/data";
}

QTimer* findWatchdog(QObject* page)
{
    return page->findChild<QTimer*>(QString::fromLatin1(kWatchdogName), Qt::FindDirectChildrenOnly);
}

// Closes the import's busy window, if any, and forgets it.
void dropBusyWindow(bool hideOnly = false)
{
    if (!g_processingWindow)
        return;
    messgeWindow* window = g_processingWindow;
    g_processingWindow = nullptr;
    if (hideOnly)
        window->hide();
    else
        window->close();
    window->deleteLater();
}

void showBusyBarPercent(int percent)
{
    if (!g_processingWindow || !g_processingWindow->progressBar)
        return;
    QProgressBar* bar = g_processingWindow->progressBar;
    if (bar->maximum() == 0) {
        bar->setRange(0, 100);
        bar->setTextVisible(true);
    }
    bar->setValue(percent);
}
}

void RideThroughPage::onLoadDataTriggered()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Import data file"), dataDirectory(),
                                                      QStringLiteral("HDF5 file (%1*.h5 %1*.hdf5);;CSV table (*.csv)").arg(tag()));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("h5") || suffix == QLatin1String("hdf5"))
        startH5Import(path);
    else
        loadCsvData(path);
}

void RideThroughPage::startH5Import(const QString& path)
{
    LvrtStoreWorker* store = this->store();
    if (!store) {
        qWarning() << "[H5Import] storeThread 未初始化";
        QMessageBox::warning(this, tr("Import failed"), tr("Store thread is not initialized"), QMessageBox::Ok);
        return;
    }
    // A live acquisition whose file could not be created still fills the pyramids that the import
    // would replace, so it is refused as well.
    if (m_session->isAcquiring() || store->isWritingFile() || isH5FileBusy(path)) {
        QMessageBox::warning(this, tr("Cannot load"),
                             tr("Data acquisition is in progress. Please stop the running acquisition before "
                                "loading a file."),
                             QMessageBox::Ok);
        return;
    }
    QString error;
    if (!checkH5File(path, &error)) {
        qWarning() << "[H5Import] 前置校验失败:" << error;
        QMessageBox::warning(this, tr("Import failed"), error, QMessageBox::Ok);
        return;
    }

    qDebug() << "[H5Import] 开始导入H5文件:" << path;
    m_session->setRecordingPath(path);
    m_pyramidRebuilt = false;
    m_chartReady = false;
    m_redrawTimer->stop();
    if (g_processingWindow) {
        dropBusyWindow();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    m_connectedKeyAxes.clear();

    QMetaObject::invokeMethod(store, [store] { store->stopRecording(); }, Qt::BlockingQueuedConnection);
    store->PyramidsOnly(12800);
    m_session->setSampleCount(0);
    m_firstKey = 0;
    QMetaObject::invokeMethod(store, "importFromH5", Qt::QueuedConnection, Q_ARG(QString, path));

    auto* window = new messgeWindow;
    g_processingWindow = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->label->setText(tr("Importing H5 file..."));
    connect(window, &QObject::destroyed, [window] {
        if (g_processingWindow == window)
            g_processingWindow = nullptr;
    });
    window->show();

    if (QTimer* old = findWatchdog(this)) {
        old->stop();
        old->setObjectName(QString());
        old->deleteLater();
    }
    auto* watchdog = new QTimer(this);
    watchdog->setObjectName(QString::fromLatin1(kWatchdogName));
    watchdog->setSingleShot(true);
    watchdog->setInterval(kWatchdogMs);
    connect(watchdog, &QTimer::timeout, this, [this, watchdog] { onImportWatchdogTimeout(watchdog); });
    watchdog->start();
}

void RideThroughPage::onImportProgress(int percent, qulonglong)
{
    m_pyramidRebuilt = true;
    if (g_processingWindow && g_processingWindow->progressBar) {
        showBusyBarPercent(percent);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (g_processingWindow)
            g_processingWindow->label->setText(tr("Rebuilding pyramid from raw L0 (H5 cache invalid)..."));
    }
    if (QTimer* watchdog = findWatchdog(this))
        watchdog->start();
}

void RideThroughPage::onImportWatchdogTimeout(QTimer* watchdog)
{
    if (watchdog) {
        watchdog->setObjectName(QString());
        watchdog->deleteLater();
    }
    if (!g_processingWindow)
        return;
    dropBusyWindow();
    QMessageBox::warning(this, tr("Import failed"), tr("Import timed out. The file may be unreadable or corrupted."),
                         QMessageBox::Ok);
}

void RideThroughPage::onImportFinished(bool success, QString message)
{
    if (QTimer* watchdog = findWatchdog(this)) {
        watchdog->stop();
        watchdog->setObjectName(QString());
        watchdog->deleteLater();
    }
    qDebug() << "[H5Import] 完成 success=" << success << "msg=" << message;
    m_redrawTimer->stop();
    if (g_processingWindow && g_processingWindow->progressBar) {
        showBusyBarPercent(success ? 100 : 0);
        g_processingWindow->label->setText(message);
    }

    if (!success) {
        m_session->setRecordingPath(m_session->defaultRecordingPath());
        dropBusyWindow();
        QMessageBox::critical(this, tr("Import failed"), message, QMessageBox::Ok);
        return;
    }

    m_plotLevel = -1;
    LvrtStoreWorker* store = this->store();
    SamplePyramid* raw = store ? store->rawPyramid() : nullptr;
    if (!raw) {
        qWarning() << "[H5Import] 金字塔数据无效";
        dropBusyWindow(true);
        QMessageBox::warning(this, tr("Import error"), tr("Invalid pyramid data"), QMessageBox::Ok);
        return;
    }
    const quint64 total = raw->totalRows();
    if (total == 0) {
        qWarning() << "[H5Import] 金字塔无数据";
        dropBusyWindow(true);
        QMessageBox::warning(this, tr("Import error"), tr("No pyramid data"), QMessageBox::Ok);
        return;
    }
    m_session->setSampleCount(total);
    m_firstKey = 0;
    qDebug() << "[H5Import] totalSamples=" << total << "lID=" << m_session->sampleCount();

    QCustomPlot* plot = (m_drop && m_drop->plotQh) ? m_drop->plotQh->plot() : nullptr;
    if (plot) {
        m_drop->clearZoomPlot();
        qDebug() << "[H5Import] 当前graphCount=" << plot->graphCount();
        if (plot->graphCount() < 36) {
            qDebug() << "[H5Import] 重建图表结构，当前graphCount=" << plot->graphCount();
            clearChart();
            rebuildChartForRecording();
            plot = m_drop->plotQh->plot();
            qDebug() << "[H5Import] 重建后graphCount=" << plot->graphCount();
        }
        if (plot->graphCount() > 11) {
            if (QCPAxisRect* rect = plot->axisRect(0))
                rect->axis(QCPAxis::atBottom)->setRange(0, double(total));
            refreshPlotFromPyramid();
            qDebug() << "[H5Import] 绘图已刷新，X范围=[" << 0 << "," << total << "] totalSamples=" << total;
        } else {
            qWarning() << "[H5Import] 图表结构无效，graphCount=" << plot->graphCount();
        }
    } else {
        qWarning() << "[H5Import] chart/plotQh/Channels 无效";
    }

    dropBusyWindow(true);
    m_chartReady = true;
    QTimer::singleShot(100, this, [this, message] { offerPyramidCacheSave(message); });
}

void RideThroughPage::offerPyramidCacheSave(const QString& message)
{
    if (m_pyramidRebuilt) {
        m_pyramidRebuilt = false;
        QMessageBox box(QMessageBox::Question, tr("Repair cache"),
                        tr("The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(static_cast<QPushButton*>(nullptr));
        const int answer = box.exec();
        LvrtStoreWorker* store = this->store();
        if (answer == QMessageBox::Yes && store && !store->filePath().isEmpty()) {
            const QString path = store->filePath();
            QMetaObject::invokeMethod(store, [store, path] { store->repairCacheToH5(path, true); }, Qt::QueuedConnection);
            return;
        }
    }
    QMessageBox::information(this, tr("Import finished"), message, QMessageBox::Ok);
}

void RideThroughPage::onRepairFinished(bool ok, QString msg, QString originalPath, bool canSaveAs)
{
    if (ok) {
        QMessageBox::information(this, tr("Repair cache"), msg, QMessageBox::Ok);
        return;
    }
    if (!canSaveAs || originalPath.isEmpty()) {
        QMessageBox::warning(this, tr("Repair cache"), msg, QMessageBox::Ok);
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("Repair cache"),
        tr("Failed to repair cache to original file: %1\n\nSave a copy with cache to a new file?").arg(originalPath),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const QFileInfo original(originalPath);
    const QString proposed = original.absolutePath() + "/" + original.completeBaseName() + "_repaired.h5";
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save repaired cache"), proposed,
                                                        tr("H5 files (*.h5);;All files (*.*)"));
    if (chosen.isEmpty() || QFileInfo(chosen).absoluteFilePath() == original.absoluteFilePath())
        return;
    if ((QFile::exists(chosen) && !QFile::remove(chosen)) || !QFile::copy(originalPath, chosen)) {
        // A copy that failed half-way would look like a recording without its cache.
        if (QFile::exists(chosen))
            QFile::remove(chosen);
        QMessageBox::warning(this, tr("Repair cache"), tr("Failed to copy original file to: %1").arg(chosen),
                             QMessageBox::Ok);
        return;
    }
    LvrtStoreWorker* store = this->store();
    if (!store)
        return;
    QMetaObject::invokeMethod(store, [store, chosen] { store->repairCacheToH5(chosen, false); }, Qt::QueuedConnection);
}
