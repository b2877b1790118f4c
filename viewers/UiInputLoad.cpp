/*
 * Opens and appends CSV files for the curve viewer and makes curve points from stored columns. The
 * file view's double click and menu lead to openFromList or appendFiles, which clear the curves,
 * show the overlay and call loadCsvFile for each path. Loading and curve making let events run, so
 * the window may be asked to close or be destroyed halfway. BusyScope covers both cases: it delays
 * a close until the outermost scope ends, and alive() must be tested after each wait before any
 * member is used.
 */
#include "viewers/UiInput.h"

#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/ProcessingMessage.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/CsvViewerLoad.h"
#include "viewers/data/DataStorage.h"
#include "viewers/data/NumberColumn.h"

#include "app/services/messgeWindow.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QFutureWatcher>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QThread>
#include <QTreeView>
#include <QtConcurrent>

namespace {
// Asked only above this count; exactly 1000010 rows load without a question.
constexpr qint64 kAskAbove = 1000010;
constexpr qint64 kMaxRows = 10000000;
// A curve of fewer rows is made in a few milliseconds, at once.
constexpr int kCurveRowsMadeAside = 1 << 20;

// bounded leaves out its upper limit: hue 0 to 159, saturation 80 to 155, lightness 100 to 169.
QColor randomColour()
{
    QRandomGenerator* random = QRandomGenerator::global();
    const int hue = random->bounded(160);
    const int saturation = 80 + random->bounded(76);
    const int lightness = 100 + random->bounded(70);
    return QColor::fromHsl(hue, saturation, lightness, 255);
}

// The overlay closed, after half a second with the final text when there is one.
void finishOverlay(const QString& text)
{
    // Lowered even when the overlay itself is already gone.
    busyOverlayShown = false;
    if (!busyOverlay)
        return;
    if (!text.isEmpty()) {
        busyOverlay->label->setText(text);
        QThread::msleep(500);
    }
    busyOverlay->close();
}
} // namespace

// The window held busy for the length of a scope (see m_busy); leaving it carries out a close
// asked for meanwhile. A window destroyed meanwhile is not touched.
class UiInput::BusyScope
{
public:
    explicit BusyScope(UiInput* window)
        : m_window(window)
    {
        // Scopes nest: openFromList raises the count to 1 and loadCsvFile to 2, so the end of the
        // load alone closes nothing.
        ++window->m_busy;
    }
    ~BusyScope()
    {
        if (m_window)
            m_window->endBusy();
    }
    // A copy would lower the count a second time.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    bool alive() const { return !m_window.isNull(); }

private:
    // Turns null when the window is destroyed, which is what alive() and the destructor test.
    QPointer<UiInput> m_window;
};

// Adds the file's entry to the tree. A new file also sets the window title and table columns and
// gets a child per data column; an appended one gets the entry alone, as its rows extend the
// existing columns.
QTreeWidgetItem* UiInput::addSourceItems(const QString& path, const QStringList& header, bool newFile)
{
    const int n = int(header.size());
    auto* fileItem = new QTreeWidgetItem(0);
    fileItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    const QString fileName = path.section(QLatin1Char('/'), -1);
    if (newFile) {
        // value(1) is an empty string for a header of one column, so the test holds for any
        // header. With an "Order" column the data starts at column 2.
        const int firstData = header.value(1) == QLatin1String("Order") ? 2 : 1;
        canvas->setTableColumns(header, firstData == 2);
        setWindowTitle(path);
        fileItem->setText(0, tr("Data-source") + QLatin1Char('-') + fileName);
        fileItem->setToolTip(0, path);
        dataSourceTree->addTopLevelItem(fileItem);
        for (int i = firstData; i < n; ++i) {
            auto* item = new QTreeWidgetItem(fileItem, 2);
            item->setText(0, QString(header[i]).remove(QLatin1Char(' ')));
            const QColor colour = randomColour();
            item->setForeground(0, colour);
            // Column number, a space, then an opaque ARGB colour: column 3 in 66aa33 gives "3
            // ff66aa33". The padding keeps six digits when the red part is small.
            item->setWhatsThis(0, QStringLiteral("%1 ff%2").arg(i).arg(colour.rgb() & 0xffffff, 6, 16, QLatin1Char('0')));
        }
        dataSourceTree->expandAll();
    } else {
        // Only the number of columns is compared, not their names.
        const bool fits = canvas->storage->columnNameCount() == n;
        fileItem->setText(0, tr("Data-source") + QLatin1Char('-') + (fits ? fileName : tr("Mismatch")));
        fileItem->setToolTip(0, path);
        dataSourceTree->addTopLevelItem(fileItem);
    }
    return fileItem;
}

QString UiInput::decodeHeaderLine(const QByteArray& bytes)
{
    return CsvFileReader::decodeHeaderLine(bytes);
}

qint64 UiInput::askAbove() const
{
    return kAskAbove;
}

// Returns true only when the rows are in. The header and line count come first, then the tree
// entry and the question about size, then the rows.
bool UiInput::loadCsvFile(const QString& path, bool newFile)
{
    // One load at a time: the events a load lets run may not start another.
    if (m_loading)
        return false;
    const BusyScope busy(this);
    DataStorage* store = canvas->storage;
    if (newFile)
        store->clear();
    CsvViewerLoad load(path, store);
    qint64 lines = 0;
    // A file that is no table is refused before anything of it is shown.
    if (!load.readHeader() || !load.countLines(&lines)) {
        QMessageBox::warning(nullptr, tr("Prompt"), load.error());
        return false;
    }
    const QStringList& header = load.header();
    if (newFile)
        store->setColumnNames(header);
    QTreeWidgetItem* fileItem = addSourceItems(path, header, newFile);
    const qint64 start = newFile ? 0 : store->rowCount();
    const qint64 total = start + lines;
    // Counts the rows already stored too, so a small file appended to a large table can also raise
    // the question.
    if (total > askAbove()
        && QMessageBox::warning(nullptr, tr("Prompt"), tr("Over a million data records, continue?"),
                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    // Shows the range the appended rows take: 500 lines after 1000 stored rows give " 1000--1500".
    if (start > 0)
        fileItem->setText(0, fileItem->text(0) + QStringLiteral(" %0--%1").arg(start).arg(total));

    // The rows come in with pauses for the event loop, in which the window may be closed (the
    // load stops and the window closes after it) or even destroyed (nothing of it is touched then).
    m_loading = true;
    const bool read = load.readRows(kMaxRows, start + std::min(lines, kMaxRows), CsvViewerLoad::kBatchRows, [this, &busy] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Returning false stops the reading, which then ends in the rollback below unless the
        // window is gone.
        return busy.alive() && !m_closeAsked;
    });
    // m_loading is a member, so this test must come before it is reset.
    if (!busy.alive())
        return false;
    m_loading = false;
    // Takes back a partial load: a new file leaves the store empty, an append cuts it to the rows
    // it had at the start.
    if (!read) {
        if (newFile)
            store->clear();
        else
            store->truncate(int(start));
        canvas->showLoadedRows(newFile);
        // A load stopped by a close request needs no error message.
        if (!m_closeAsked)
            QMessageBox::warning(nullptr, tr("Prompt"), load.error());
        return false;
    }
    if (load.rowsRead() >= kMaxRows)
        QMessageBox::warning(nullptr, tr("Prompt"),
                             tr("Data exceeds 10 million rows, only the first 10 million rows will be read."));
    callWaveAction->setVisible(false);
    const QString badTimes = load.badTimeReport(path.section(QLatin1Char('/'), -1));
    if (!badTimes.isEmpty())
        QMessageBox::warning(nullptr, tr("Prompt"), badTimes);
    canvas->showLoadedRows(newFile);
    return true;
}

// Returns false only if the window was destroyed during the wait; rows is left untouched then.
bool UiInput::curveRows(int column, EnvelopeGraph::Rows* rows)
{
    // The thread that makes the points reads the column's numbers shared with the store (or read
    // from its text here, a column past the store's budget), nothing else of the window's.
    const NumberColumn numbers = canvas->storage->columnNumbers(column);
    // Read here, in the window's thread, because it is a virtual call on the window; the worker
    // gets a copy.
    const EnvelopeGraph::Missing missing = missingRows();
    if (numbers.size() < kCurveRowsMadeAside) {
        *rows = EnvelopeGraph::makeRows(numbers.values(0, numbers.size()), missing);
        return true;
    }
    const BusyScope busy(this);
    QFutureWatcher<EnvelopeGraph::Rows> made;
    QEventLoop waiting;
    // Connected before setFuture, so the finished signal cannot be missed.
    connect(&made, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    made.setFuture(QtConcurrent::run(
        [numbers, missing] { return EnvelopeGraph::makeRows(numbers.values(0, numbers.size()), missing); }));
    // A result already there needs no wait. One that arrives after this test is announced through
    // the event loop and still ends it.
    if (!made.isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (!busy.alive())
        return false;
    *rows = made.result();
    return true;
}

void UiInput::openFromList(const QString& path)
{
    if (QMessageBox::warning(this, tr("Prompt"), tr("Open new file will clear the current table, curve, are you sure?"),
                             QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    // Taken after the question, so a refusal leaves the table, curves and busy count as they were.
    const BusyScope busy(this);
    showProcessingMessage(tr("Data processing..."));
    clearMarksAndCurves();
    canvas->clearTable();
    dataSourceTree->clear();
    const bool loaded = loadCsvFile(path, true);
    // Touches the overlay but no member of the window, which may have been destroyed during the
    // load.
    finishOverlay(loaded ? tr("Open data successfully") : QString());
}

void UiInput::appendFiles(const QStringList& paths)
{
    const BusyScope busy(this);
    showProcessingMessage(tr("Data processing..."));
    clearMarksAndCurves();
    bool all = true;
    for (const QString& path : paths) {
        // The load stands first in the expression, so later files are still loaded after one has
        // failed; all then stays false.
        all = loadCsvFile(path, false) && all;
        if (!busy.alive() || m_closeAsked)
            break;
    }
    finishOverlay(all ? tr("Append data successfully") : QString());
}

// Runs as each BusyScope ends. The close is queued, so the functions still on the stack return
// before the window gets it.
void UiInput::endBusy()
{
    if (--m_busy > 0 || !m_closeAsked)
        return;
    m_closeAsked = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void UiInput::treeViewDclick(QModelIndex index)
{
    if (!index.isValid() || fileModel->isDir(index))
        return;
    openFromList(fileModel->filePath(index));
}

void UiInput::treeMenuRequest(QPoint pos)
{
    const QModelIndex at = fileView->indexAt(pos);
    const QModelIndexList rows = fileView->selectionModel()->selectedRows();
    if (!at.isValid() || rows.isEmpty())
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Open is offered for a single selected row only, as it replaces everything; Append takes all
    // selected rows, captured when the menu opens.
    if (rows.size() == 1)
        menu->addAction(tr("Open"), this, [this, at] { treeViewDclick(at); });
    menu->addAction(tr("Append"), this, [this, rows] {
        QStringList paths;
        for (const QModelIndex& index : rows)
            paths << fileModel->filePath(index);
        appendFiles(paths);
    });
    menu->popup(fileView->viewport()->mapToGlobal(pos));
}
