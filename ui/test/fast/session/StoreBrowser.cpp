/*
 * Opens a sample store for browsing and serves ranges of it through a gate on this side and a
 * loader in a thread of its own. A working file is indexed in a pool thread before it is opened, a
 * saved one is opened at once; both end in install, which sets up view, loader and gate and emits
 * ready. Large Fast stores also get a summary, either the one made during the recording or one
 * built in the background. detach takes all this down again, waiting for background work before
 * the files it uses are released.
 */
#include "ui/test/fast/session/StoreBrowser.h"

#include "ui/test/fast/store/DataLoader.h"
#include "ui/test/fast/store/LoaderGate.h"
#include "ui/test/fast/store/RangeLoaderBase.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/SampleSummary.h"
#include "ui/test/fast/store/UIDataLoader.h"
#include "ui/test/fast/store/UILoaderGate.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The copy is written to a temporary file (mode 0600) and renamed into place; a saved store
// gets the mode any new file of the user gets: 0666 less the umask.
bool giveSavedFileMode(const QString& path, QString* error)
{
#ifdef Q_OS_UNIX
    // The umask is read where the kernel shows it, without setting it (other threads create files).
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    bool found = false;
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                // The kernel prints the mask in octal, hence base 8: "0022" gives a mode of 0666 &
                // ~022 = 0644. Text that does not parse leaves found false and leads to the
                // fallback below.
                mask = mode_t(line.mid(6).trimmed().toUInt(&found, 8));
                break;
            }
        }
    }
    if (!found) {
        // umask() can only be read by setting it, so the value it returns is put back straight
        // away.
        mask = ::umask(022);
        ::umask(mask);
    }
    if (::chmod(QFile::encodeName(path).constData(), 0666 & ~mask) != 0) {
        if (error)
            *error = QStringLiteral("cannot set the mode of %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(error);
#endif
    return true;
}

} // namespace

StoreBrowser::StoreBrowser(Kind kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_view(std::make_unique<SampleStoreView>())
{
    loaderThread.start();
    connect(&m_indexing, &QFutureWatcher<QString>::finished, this, [this] {
        // An empty text lets the opening go ahead, here on this object's thread; a failure of
        // either step is reported by the same signal.
        const QString error = m_indexing.result();
        QString openError;
        if (!error.isEmpty() || !openView(m_indexingPath, SampleStoreView::WorkingFile, &openError))
            emit failed(error.isEmpty() ? openError : error);
    });
}

StoreBrowser::~StoreBrowser()
{
    stopSummary();
    m_indexing.waitForFinished();
    delete m_gate;
    // A load under way ends now rather than when its rows are read.
    if (auto* loader = qobject_cast<RangeLoaderBase*>(m_loader.data()))
        loader->cancel();
    loaderThread.quit();
    loaderThread.wait();
    // Deleted only after wait(), because until then a load could still be running in the loader's
    // thread.
    delete m_loader.data();
}

void StoreBrowser::dropLoader()
{
    stopSummary();
    m_ready = false;
    delete m_gate;
    m_gate = nullptr;
    // It lives in the loader thread and may be reading: its load ends at once, then it goes.
    if (auto* loader = qobject_cast<RangeLoaderBase*>(m_loader.data()))
        loader->cancel();
    if (m_loader)
        m_loader->deleteLater();
    m_loader = nullptr;
}

void StoreBrowser::detach()
{
    // Blocks the caller until a running index build has left the file, which the caller may be
    // about to prepare anew.
    m_indexing.waitForFinished();
    dropLoader();
    m_liveSummary.reset();
    m_view->close();
}

std::unique_ptr<QTemporaryDir> StoreBrowser::makeSummaryFolder()
{
    // Made in the current directory under a unique name. QTemporaryDir removes the folder when it
    // is destroyed, so whoever owns the pointer keeps the summary file alive; null means that the
    // caller has to do without one.
    auto folder = std::make_unique<QTemporaryDir>(QDir::current().filePath(QStringLiteral("summary-XXXXXX")));
    if (!folder->isValid())
        folder.reset();
    return folder;
}

QString StoreBrowser::summaryFile(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("summary.db"));
}

void StoreBrowser::attachWorkingFile(const QString& path, std::unique_ptr<QTemporaryDir> liveSummary)
{
    detach();
    m_liveSummary = std::move(liveSummary);
    m_indexingPath = path;
    emit state(tr("indexing"));
    // Runs in a pool thread, so it works on its own copy of the path and touches no member.
    m_indexing.setFuture(QtConcurrent::run([path] {
        QString error;
        SampleStoreFiles::ensureIndexes(path, &error);
        return error;
    }));
}

bool StoreBrowser::attachSavedFile(const QString& path, QString* error)
{
    // The new file is opened beside the attached one, which goes only once the new one opened.
    auto view = std::make_unique<SampleStoreView>();
    if (!view->open(path, SampleStoreView::SavedStore, error))
        return false;
    detach();
    install(std::move(view));
    return true;
}

bool StoreBrowser::openView(const QString& path, SampleStoreView::Origin origin, QString* error)
{
    auto view = std::make_unique<SampleStoreView>();
    if (!view->open(path, origin, error))
        return false;
    install(std::move(view));
    return true;
}

void StoreBrowser::install(std::unique_ptr<SampleStoreView> view)
{
    // Both ways here have been through detach(), which matters because m_gate and m_loader are
    // overwritten below without deleting what they held.
    m_view = std::move(view);
    QObject* loader = nullptr;
    if (m_kind == Kind::Fast) {
        loader = new DataLoader(m_view->readPath(), QStringLiteral("sampling_loader"));
        m_gate = new LoaderGate(loader);
    } else {
        loader = new UI::DataLoader(m_view->database());
        m_gate = new UI::LoaderGate(loader);
    }
    // The loader was made without a parent, since an object that has one cannot be moved to
    // another thread; dropLoader or the destructor deletes it.
    loader->moveToThread(&loaderThread);
    m_loader = loader;
    // Direct: the gate still names the range whose rows these are.
    connect(m_gate, &LoaderGate::dataLoaded, this, [this](QList<double> x, QList<QList<double>> y) {
        emit dataLoaded(m_gate->loadingLower(), m_gate->loadingUpper(), x, y);
    });
    connect(m_gate, &LoaderGate::state, this, &StoreBrowser::state);
    m_ready = true;
    // A store of exactly kLeastRows rows still gets a summary; a smaller one gets none, and no
    // summaryReady either.
    const bool summarised = m_kind == Kind::Fast && m_view->sampleCount() >= SampleSummary::kLeastRows;
    const bool live = summarised && adoptLiveSummary();
    // After an adoption the pointer has already moved to m_summaryDir and this does nothing;
    // otherwise the unused folder is removed here.
    m_liveSummary.reset();
    if (summarised && !live)
        startSummary();
    // Comes before summaryReady in both cases: an adopted summary is announced just below, a built
    // one later through the event loop.
    emit ready(m_view->sampleCount());
    if (live)
        emit summaryReady();
}

bool StoreBrowser::adoptLiveSummary()
{
    if (!m_liveSummary)
        return false;
    auto summary = std::make_shared<SampleSummary>(summaryFile(*m_liveSummary));
    // A refusal leaves the members as they were, and install builds a summary from the store
    // instead.
    if (!summary->openComplete(m_view->sampleCount()))
        return false;
    m_summaryDir = std::move(m_liveSummary);
    m_summary = std::move(summary);
    if (auto* loader = qobject_cast<RangeLoaderBase*>(m_loader.data()))
        loader->setSummary(m_summary);
    return true;
}

// The summary is built beside a loader that already reads the store's rows; the loader holds it
// and reads envelopes once it is ready.
void StoreBrowser::startSummary()
{
    m_summaryDir = makeSummaryFolder();
    if (!m_summaryDir)
        return;
    m_summary = std::make_shared<SampleSummary>(summaryFile(*m_summaryDir));
    m_summaryCancel = std::make_shared<std::atomic_bool>(false);
    if (auto* loader = qobject_cast<RangeLoaderBase*>(m_loader.data()))
        loader->setSummary(m_summary);
    // The task gets copies of the shared pointers and the path instead of this, so summary and
    // flag live until it returns, whatever the browser drops meanwhile.
    const std::shared_ptr<SampleSummary> summary = m_summary;
    const std::shared_ptr<std::atomic_bool> cancel = m_summaryCancel;
    const QString store = m_view->readPath();
    // The watcher serves one build after another; without this the handler would be attached again
    // each time and summaryReady repeated.
    m_summaryBuild.disconnect(this);
    connect(&m_summaryBuild, &QFutureWatcher<bool>::finished, this, [this] {
        // An empty future, such as the one stopSummary sets, holds no result, so the count is
        // checked before result() is read.
        if (!m_summaryBuild.isCanceled() && m_summaryBuild.future().resultCount() > 0 && m_summaryBuild.result())
            emit summaryReady();
    });
    m_summaryBuild.setFuture(QtConcurrent::run([summary, cancel, store] {
        QString error;
        const bool built = summary->build(store, cancel.get(), &error);
        if (!built && !error.isEmpty())
            qDebug() << "summary not built:" << error;
        return built;
    }));
}

void StoreBrowser::stopSummary()
{
    if (m_summaryCancel)
        *m_summaryCancel = true;
    // The flag is raised first to keep this wait short. The wait must precede the release of the
    // folder below, where the build keeps its file; with no build running it returns at once.
    m_summaryBuild.waitForFinished();
    m_summaryBuild.disconnect(this);
    m_summaryBuild.setFuture(QFuture<bool>());
    m_summaryCancel.reset();
    m_summary.reset();
    m_summaryDir.reset();
}

QString StoreBrowser::currentStore(const QString& recording) const
{
    // The browser's own path wins; without one the recording serves if its file exists, and an
    // empty result means there is nothing to save.
    if (!path().isEmpty())
        return path();
    return QFileInfo::exists(recording) ? recording : QString();
}

bool StoreBrowser::saveCopy(const QString& recording, const QString& target, QString* error) const
{
    const QString from = currentStore(recording);
    if (from.isEmpty()) {
        if (error)
            *error = tr("There is no recording to save.");
        return false;
    }
    // False can also mean that the copy is in place but its mode could not be set; the error text
    // tells which.
    return SampleStoreFiles::copyStore(from, target, error) && giveSavedFileMode(target, error);
}

void StoreBrowser::request(double lower, double upper)
{
    // There is no gate before the first install or after dropLoader, and a request made then is
    // dropped.
    if (m_gate)
        m_gate->request(lower, upper);
}
