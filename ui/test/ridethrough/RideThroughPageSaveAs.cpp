// "Save data as": a copy of the recording into the data directory under a time-stamped name, made
// in a thread of its own so that the page stays usable; several copies may run at once.
#include "ui/test/ridethrough/RideThroughPage.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include "app/services/messgeWindow.h"
#include "platform/ReplacingFile.h"
#include "store/H5BusyRegister.h"
#include "store/LvrtStoreThread.h"
#include "store/LvrtStoreWorker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QThread>

#include <memory>

namespace {
// A name in dir that no file has yet: base.h5, else base_2.h5, base_3.h5, ...
QString uniqueTarget(const QString& dir, const QString& base)
{
    QString target = dir + "/" + base + ".h5";
    for (int n = 2; QFile::exists(target); ++n)
        target = dir + "/" + base + QStringLiteral("_%1.h5").arg(n);
    return target;
}

// Copies source to target, the empty file that reserves the name; empty on success, else the
// reason. The copy is written through the program's one writer and takes the name only when it
// is whole and on the disk, so the name stays taken all along (a copy started meanwhile picks
// another), and a failed copy never leaves a truncated recording that looks like a good one: the
// partial copy and the reservation go.
QString copyRecording(const QString& source, const QString& target)
{
    QFile in(source);
    ReplacingFile out(target);
    QString reason;
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString();
    } else if (out.open(&reason)) {
        QByteArray block;
        while (!(block = in.read(4 << 20)).isEmpty() && out.device()->write(block) == block.size()) {
        }
        if (in.error() != QFileDevice::NoError) {
            reason = in.errorString();
            out.cancel();
        } else if (out.commit(&reason)) {
            return QString();
        }
    }
    QFile::remove(target);
    return reason + QLatin1Char('\n') + QObject::tr("No partial copy was left behind.");
}
}

void RideThroughPage::onSaveDataAsTriggered()
{
    saveDataAs();
}

void RideThroughPage::saveDataAs()
{
    const QString source =
        m_session->recordingPath().isEmpty() ? m_session->defaultRecordingPath() : m_session->recordingPath();
    if (!QFile::exists(source)) {
        QMessageBox::warning(this, tr("Save data as"), tr("Source H5 file not found."), QMessageBox::Ok);
        return;
    }
    // A copy of a file that is still being appended to would be cut at an arbitrary point.
    LvrtStoreWorker* store = this->store();
    const bool writing = isH5FileBusy(source)
        || (m_session->isAcquiring() && store && store->isWritingFile()
            && normaliseH5Path(store->filePath()) == normaliseH5Path(source));
    if (writing) {
        QMessageBox::warning(this, tr("Save data as"),
                             tr("The recording is still being written. Please stop the acquisition before saving "
                                "a copy."),
                             QMessageBox::Ok);
        return;
    }

    const QString dir = QDir::currentPath() + "/data";
    QDir().mkpath(dir);
    const QString target = uniqueTarget(
        dir, tag() + QStringLiteral("_%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    // Reserve the name at once so that a second copy started before this one ends picks another.
    {
        QFile reserve(target);
        reserve.open(QIODevice::WriteOnly);
    }

    QPointer<messgeWindow> window = new messgeWindow;
    window->setWindowTitle(tr("Save data as"));
    window->label->setText(tr("Saving data, please wait..."));
    window->progressBar->setRange(0, 0);
    window->progressBar->setTextVisible(false);
    window->show();

    auto error = std::make_shared<QString>();
    QThread* thread = QThread::create([source, target, error] { *error = copyRecording(source, target); });
    connect(thread, &QThread::finished, this, [this, thread, window, source, target, error] {
        thread->deleteLater();
        // The test's own recording is safe in its copy: the next Start may record over it.
        if (error->isEmpty() && normaliseH5Path(source) == normaliseH5Path(m_session->defaultRecordingPath()))
            m_session->noteRecordingSaved();
        if (window) {
            window->close();
            window->deleteLater();
        }
        onSaveDataAsDone(error->isEmpty(), target, *error);
    });
    thread->start();
}

void RideThroughPage::onSaveDataAsDone(bool ok, const QString& target, const QString& error)
{
    if (ok) {
        QMessageBox::information(nullptr, tr("Save data as"), target + tr(" saved successfully!"), QMessageBox::Ok);
        return;
    }
    QMessageBox::warning(this, tr("Save data as"), tr("Save failed, file may be in use.") + "\n" + error,
                         QMessageBox::Ok);
}
