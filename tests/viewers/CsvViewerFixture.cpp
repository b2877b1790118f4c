/*
 * Builds CSV and recording files for tests and drives the viewer windows that open them, through
 * their own actions, dialogs and events. The writers leave files on disk and return a path, empty
 * on failure, which the openers take to get a UiInput; the export helpers then trigger its actions
 * and hand back what was written. File dialogs are answered ahead, so the answer is set before the
 * action that raises the dialog. The closing helpers work from timers, which fire only while an
 * event loop runs.
 */
#include "tests/viewers/CsvViewerFixture.h"

#include "app/CommandRegistry.h"
#include "app/services/AppSettings.h"
#include "app/services/messgeWindow.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/TestPaths.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "store/EventCsvWriter.h"
#include "tests/support/NextFileDialog.h"
#include "tests/support/SyntheticRecording.h"
#include "toolkit/widgets/DataSourceMime.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/shared/session/LvrtDataExport.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputDrop.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QTreeWidgetItemIterator>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace CsvViewerFixture {

// Replaces any existing file, but does not create a missing folder. The bytes are flushed when the
// QFile goes out of scope, so a caller can read the file at once.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Splits at every comma without regard to quotes, so a quoted field containing one comes back in
// pieces. A blank line gives a row holding one empty string; a file that cannot be opened gives no
// rows, just as an empty one does.
QList<QStringList> fileRows(const QString& path)
{
    QList<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd())
        rows << QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n')).split(QLatin1Char(','));
    return rows;
}

QString lvrtExport(const QString& dir)
{
    SyntheticRecording recording;
    recording.liveChannels = 1;
    const QString h5 = dir + QStringLiteral("/LVRT.h5");
    if (!recording.writeFile(h5, 6400))
        return {};
    LvrtDataExport job;
    job.h5Path = h5;
    job.basePath = dir + QStringLiteral("/lvrt-export");
    job.graphNames = {QStringLiteral("U1")};
    job.start = 0;
    job.end = 6400;
    job.step = 16;
    const LvrtDataExport::Result result = job.run();
    return result.status == LvrtDataExport::Status::Done ? result.files.value(0) : QString();
}

QString faultRecorderExport(const QString& dir)
{
    QList<float> samples;
    // Values are interleaved row by row: k = 3 appends 3 and -6. That makes 800 floats, which must
    // agree with the 2 channels and 400 rows passed to the writer below.
    for (int k = 0; k < 400; ++k)
        samples << float(k) << float(-2 * k);
    const QString path = dir + QStringLiteral("/Event_001_dip.csv");
    QString error;
    const QDateTime trigger(QDate(2024, 5, 6), QTime(7, 8, 9, 500));
    if (!EventCsvWriter::writeEventWaveform(path, {QStringLiteral("U1"), QStringLiteral("I1")}, 12800, trigger, 100, 0,
                                            samples, 2, 400, &error))
        return {};
    return path;
}

MainWindow* enterViewerFolders(const QString& name, QString* dir, QString* out)
{
    ShellFixture::enterRuntimeFolder(name);
    *dir = TestPaths::freshDir(QStringLiteral("files"));
    *out = TestPaths::freshDir(QStringLiteral("out"));
    // Set before the window is made, so the window and the viewers opened from it find the output
    // folder already in place.
    AppSettings::instance().setValue(QStringLiteral("paths/output"), *out);
    return ShellFixture::makeWindow();
}

void closeViewers()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<UiInput*>(widget))
            viewer->close();
    // A viewer that deletes itself on close does so through a deferred delete, which waits for an
    // event loop. Delivering those events here means such viewers are gone when the function
    // returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns standard output only; the exit code is not checked. A program that cannot start gives an
// empty string, and one still running after 60 seconds gives what it had printed until then.
QString runTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString printReportPdf(UiInput* viewer, const QString& pdf)
{
    answerNextFileDialog(pdf);
    viewer->pdfAction->trigger();
    if (QFileInfo(pdf).size() <= 0)
        return {};
    // The final "-" sends the text to standard output, where runTool picks it up.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The viewer picks the file name, so the export is found by comparing the folder before and after.
// outDir must be the folder the viewer writes to, and an export that overwrites an existing file
// counts as none.
QString exportZoomWindow(UiInput* viewer, const QString& outDir)
{
    const QStringList before = QDir(outDir).entryList({QStringLiteral("*.csv")});
    viewer->exportDataAction->trigger();
    for (const QString& name : QDir(outDir).entryList({QStringLiteral("*.csv")}))
        if (!before.contains(name))
            return outDir + QLatin1Char('/') + name;
    return {};
}

QList<QStringList> exportTable(UiInput* viewer, const QString& path)
{
    answerNextFileDialog(path);
    for (QAction* action : viewer->findChildren<QAction*>())
        if (action->text() == QLatin1String("Export")) {
            action->trigger();
            return fileRows(path);
        }
    return {};
}

// Gives up at the first column that is missing and returns null, leaving the viewer open for
// closeViewers.
UiInput* openWithColumns(MainWindow* window, const QString& path, const QStringList& columns, const QString& command)
{
    UiInput* viewer = openFromMainWindow(window, path, command);
    if (!viewer)
        return nullptr;
    for (const QString& column : columns)
        if (!dropColumn(viewer, column))
            return nullptr;
    viewer->canvas->plotQh->plot()->replot();
    return viewer;
}

UiInput* openFromMainWindow(MainWindow*, const QString& path, const QString& command)
{
    const QWidgetList shown = QApplication::topLevelWidgets();
    // Viewers may already be open, so the new one is recognised by not being in this set. A
    // command that reused an open viewer would give null.
    const QSet<QWidget*> before(shown.cbegin(), shown.cend());
    answerNextFileDialog(path);
    CommandRegistry::instance().execute(command, false);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<UiInput*>(widget); viewer && !before.contains(widget) && viewer->isVisible())
            return viewer;
    return nullptr;
}

QTreeWidgetItem* columnItem(UiInput* viewer, const QString& name)
{
    // Only items of type 2 match; another item with the same text is passed over.
    for (QTreeWidgetItemIterator it(viewer->dataSourceTree); *it; ++it)
        if ((*it)->type() == 2 && (*it)->text(0) == name)
            return *it;
    return nullptr;
}

bool dropColumn(UiInput* viewer, const QString& name)
{
    QTreeWidgetItem* item = columnItem(viewer, name);
    if (!item)
        return false;
    // Straight to the canvas: the application routes drops only to the target of a running drag.
    std::unique_ptr<QMimeData> mime(DataSourceMime::mimeDataFor(item));
    // The event only borrows the mime data, so the unique_ptr has to outlive the delivery below.
    QDropEvent drop(viewer->canvas->rect().center(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject, hence the cast; the virtual call
    // still reaches the canvas's own handler. The true that follows means the drop was delivered,
    // not that the canvas accepted it.
    static_cast<QObject*>(viewer->canvas)->event(&drop);
    return true;
}

// The position is in the widget's own coordinates. Delivery is synchronous, so the handlers have
// run when this returns.
void mouse(QWidget* widget, int type, const QPoint& at, int button, int buttons, int modifiers)
{
    QMouseEvent event(QEvent::Type(type), QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::MouseButton(button),
                      Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(widget, &event);
}

QString largeFile(const QString& path, int rows)
{
    QByteArray bytes = "Time,U1,U2\n";
    bytes.reserve(qsizetype(rows) * 40);
    const QDateTime start(QDate(2024, 3, 1), QTime(10, 0, 0));
    // Writes rows - 1 timed lines one millisecond apart, leaving the last of the requested rows to
    // the line whose time cannot be parsed. Row 175 reads 10:00:00:175 with 75 and -25, as % keeps
    // the sign of -r.
    for (int r = 0; r + 1 < rows; ++r)
        bytes += start.addMSecs(r).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")).toLatin1() + ','
            + QByteArray::number(r % 100) + ',' + QByteArray::number(-r % 50) + '\n';
    bytes += "never,1,2\n";
    return writeFile(path, bytes);
}

void closeFromTitleBarSoon(QWidget* window)
{
    // The close goes to the native window's handle, as one from the window system would, instead
    // of through QWidget::close(). With a zero delay it also arrives inside a nested loop, such as
    // a modal dialog's, and it is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [window] {
        if (QWindow* handle = window->windowHandle())
            QCoreApplication::postEvent(handle, new QCloseEvent);
    });
}

namespace {
// path's index in the viewer's file list, once the list has read its folder.
void fileListIndex(UiInput* viewer, const QString& path, QModelIndex* index)
{
    viewer->fileView->setRootIndex(viewer->fileModel->setRootPath(QFileInfo(path).absolutePath()));
    // On a timeout the macro records the failure and returns from this helper alone, so callers
    // must still check the index.
    QTRY_VERIFY((*index = viewer->fileModel->index(path)).isValid());
}
} // namespace

void openFromFileList(UiInput* viewer, const QString& path)
{
    QModelIndex index;
    fileListIndex(viewer, path, &index);
    if (index.isValid())
        viewer->treeViewDclick(index);
}

void openFromListWhileClosing(UiInput* viewer, const QString& path)
{
    // Becomes null when the viewer is destroyed, which is how the wait below tells destruction
    // from mere hiding.
    QPointer<UiInput> alive(viewer);
    QModelIndex index;
    fileListIndex(viewer, path, &index);
    QVERIFY(index.isValid());
    // The close comes in once the busy overlay stands, that is while the rows load.
    QElapsedTimer clock;
    auto* timer = new QTimer(viewer);
    QObject::connect(timer, &QTimer::timeout, viewer, [viewer, timer, &clock] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<messgeWindow*>(widget) && widget->isVisible()) {
                // Stopped at the first sighting, so later ticks neither post another close nor
                // restart the clock.
                timer->stop();
                clock.start();
                QCoreApplication::postEvent(viewer->windowHandle(), new QCloseEvent);
            }
    });
    timer->start(0);
    viewer->treeViewDclick(index);
    QTRY_VERIFY(!alive);
    qInfo("the window went %lld ms after the close came in", clock.elapsed());
}

// The flag is shared because the timer outlives this call: the caller reads it later, while the
// lambda keeps its own reference. The timer runs until owner is destroyed, so later release
// dialogs are closed as well.
std::shared_ptr<bool> closeReleaseDialogWhenShown(QObject* owner)
{
    auto closed = std::make_shared<bool>(false);
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [closed] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(widget);
                dialog && dialog->isVisible() && dialog->labelText().startsWith(QLatin1String("Releasing data"))) {
                QCoreApplication::postEvent(dialog->windowHandle(), new QCloseEvent);
                *closed = true;
            }
    });
    timer->start(0);
    return closed;
}

} // namespace CsvViewerFixture
