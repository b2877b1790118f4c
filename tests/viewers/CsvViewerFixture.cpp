#include "tests/viewers/CsvViewerFixture.h"

#include "app/CommandRegistry.h"
#include "app/services/AppSettings.h"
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

#include <memory>

namespace CsvViewerFixture {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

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
    AppSettings::instance().setValue(QStringLiteral("paths/output"), *out);
    return ShellFixture::makeWindow();
}

void closeViewers()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<UiInput*>(widget))
            viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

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
    QDropEvent drop(viewer->canvas->rect().center(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(viewer->canvas)->event(&drop);
    return true;
}

void mouse(QWidget* widget, int type, const QPoint& at, int button, int buttons, int modifiers)
{
    QMouseEvent event(QEvent::Type(type), QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::MouseButton(button),
                      Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(widget, &event);
}

} // namespace CsvViewerFixture
