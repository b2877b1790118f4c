#pragma once

#include "ui/test/fast/store/SampleStoreView.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class LoaderGate;
class SampleSummary;

// The browsing side of a fast page: the loader thread that runs for the page's life, the range
// loader of the attached store behind its request gate, and the store's read-only view (row
// count, first sample time, RMS rows). A recording is attached once its writer has ended: its
// indexes are made off the GUI thread first, then loads can be asked for. A saved file is never
// written. Attaching another store replaces the loader and gate; a loader still reading goes when
// its load is done, so nothing here waits for a query.
class StoreBrowser : public QObject
{
    Q_OBJECT

public:
    // The fast-sampling page's DataLoader (thinned to about 50000 rows) or the Z512 page's
    // UI::DataLoader (about 5000 rows, also reading RMS rows through the view).
    enum class Kind { Fast, Z512 };

    explicit StoreBrowser(Kind kind, QObject* parent = nullptr);
    ~StoreBrowser() override;

    // Our own recording, after its writer ended: indexed off this thread, then ready() or
    // failed(). Returns at once. liveSummary is the folder of the summary its writer made while
    // recording ("summary.db"): taken when complete and of this store, with summaryReady() right
    // after ready(); else the summary is built as for any other store.
    void attachWorkingFile(const QString& path, std::unique_ptr<QTemporaryDir> liveSummary = {});
    // A folder for a recording's live summary, beside those the browser makes (null when it
    // cannot be made); its side file is summaryFile(folder).
    static std::unique_ptr<QTemporaryDir> makeSummaryFolder();
    static QString summaryFile(const QTemporaryDir& folder);
    // A file the user chose; ready() has been emitted when this returns true. A file that is no
    // sample store is refused with the reason, and the store attached before stays attached.
    bool attachSavedFile(const QString& path, QString* error = nullptr);
    // No store: loads end, the view closes (before a recording prepares the file again).
    void detach();

    bool isReady() const { return m_ready; }
    bool isIndexing() const { return m_indexing.isRunning(); }
    // The fast-sampling store's min/max summary, of a store of SampleSummary::kLeastRows rows or
    // more: the recording's live one, or built off this thread after the attach; null otherwise
    // and for the Z512 page.
    const SampleSummary* summary() const { return m_summary.get(); }
    bool isSummaryBuilding() const { return m_summaryBuild.isRunning(); }
    const SampleStoreView& view() const { return *m_view; }
    QString path() const { return m_view->sourcePath(); }

    // The store a page shows: the attached one, else its recording while that file exists
    // (empty for neither); and a copy of it (the backup API, never over an existing file).
    QString currentStore(const QString& recording) const;
    bool saveCopy(const QString& recording, const QString& target, QString* error) const;

    // Asks the gate for the rows of [lower, upper]; nothing when no store is attached.
    void request(double lower, double upper);

    QThread loaderThread;

signals:
    void ready(qint64 sampleCount);
    // The summary of the attached store is built: wide zooms read it from now on.
    void summaryReady();
    void failed(const QString& error);
    // The rows of a load, with the range it was asked for.
    void dataLoaded(double lower, double upper, QList<double> xData, QList<QList<double>> yData);
    void state(const QString& text);

private:
    bool openView(const QString& path, SampleStoreView::Origin origin, QString* error);
    // Makes view the attached one, with a new loader and gate.
    void install(std::unique_ptr<SampleStoreView> view);
    void dropLoader();
    void startSummary();
    // Takes m_liveSummary for the attached store when it is complete.
    bool adoptLiveSummary();
    void stopSummary();

    Kind m_kind;
    std::unique_ptr<SampleStoreView> m_view;
    QPointer<QObject> m_loader;
    LoaderGate* m_gate = nullptr;
    QFutureWatcher<QString> m_indexing;
    std::unique_ptr<QTemporaryDir> m_summaryDir;
    std::unique_ptr<QTemporaryDir> m_liveSummary;
    std::shared_ptr<SampleSummary> m_summary;
    std::shared_ptr<std::atomic_bool> m_summaryCancel;
    QFutureWatcher<bool> m_summaryBuild;
    QString m_indexingPath;
    bool m_ready = false;
};
