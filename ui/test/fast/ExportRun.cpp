/*
 * Writes the CSV on a pool thread while a local event loop holds the caller, so the function
 * returns only with the finished result.
 */
#include "ui/test/fast/ExportRun.h"

#include "ui/test/shared/ProcessingMessage.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

namespace ExportRun {

StoreCsvExport::Result run(const StoreCsvExport::Options& options)
{
    showProcessingMessage(QObject::tr("Data processing..."));
    QFutureWatcher<StoreCsvExport::Result> watcher;
    QEventLoop loop;
    // Connected before setFuture, so that the finish signal cannot be missed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([options] { return StoreCsvExport::write(options); }));
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    closeProcessingMessage();
    return watcher.result();
}

} // namespace ExportRun
