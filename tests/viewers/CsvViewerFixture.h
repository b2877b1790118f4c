#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class MainWindow;
class QObject;
class QTreeWidgetItem;
class QWidget;
class UiInput;

// What the CSV viewer tests share: files to open (the program's own LVRT and fault recorder
// exports, hand-made ones), the viewer opened through the main window's "Open csv file" command,
// columns dropped on its canvas, and mouse events sent to a plot.
namespace CsvViewerFixture {
QString writeFile(const QString& path, const QByteArray& bytes);
// Rows of a file as its lines split at ",", the header first.
QList<QStringList> fileRows(const QString& path);
QString lvrtExport(const QString& dir);
QString faultRecorderExport(const QString& dir);
// The test's folders (files and output, the output directory set to it) under a fresh runtime
// folder, and the main window.
MainWindow* enterViewerFolders(const QString& name, QString* dir, QString* out);
// Every viewer window closed, and what they left for deletion deleted.
void closeViewers();
// A program's standard output (pdftotext and the like).
QString runTool(const QString& program, const QStringList& args);
// The report printed to pdf through the "report" menu's "PDF", as pdftotext reads it; empty when
// no file was written.
QString printReportPdf(UiInput* viewer, const QString& pdf);
// "Export out data" used; the file it wrote in outDir (empty when none was).
QString exportZoomWindow(UiInput* viewer, const QString& outDir);
// "Export" used with path answered in its file dialog; the file's rows.
QList<QStringList> exportTable(UiInput* viewer, const QString& path);
// The viewer the command ("Open csv file" or another viewer's) opened on path, shown; null when
// none was. With columns: those dropped as curves, and the chart drawn.
UiInput* openFromMainWindow(MainWindow* window, const QString& path, const QString& command = QStringLiteral("equ_apply_input"));
UiInput* openWithColumns(MainWindow* window, const QString& path, const QStringList& columns,
                         const QString& command = QStringLiteral("equ_apply_input"));
QTreeWidgetItem* columnItem(UiInput* viewer, const QString& name);
bool dropColumn(UiInput* viewer, const QString& name);
void mouse(QWidget* widget, int type, const QPoint& at, int button = 0, int buttons = 0, int modifiers = 0);

// A file of `rows` rows a millisecond apart whose last row has a time that cannot be read, so that
// a load that reaches its end says so.
QString largeFile(const QString& path, int rows);
// The window's title bar close, as the window system sends it, at the next turn of the event loop.
void closeFromTitleBarSoon(QWidget* window);
// path opened from the viewer's file list by a double click (its question answered by boxes the
// caller keeps).
void openFromFileList(UiInput* viewer, const QString& path);
// path opened from the viewer's file list (a double click, its question answered by boxes the
// caller keeps), with a close of the window coming in while the rows load; returns once the
// window is gone (a viewer deleted on close).
void openFromListWhileClosing(UiInput* viewer, const QString& path);
// From now on, the release's progress dialog is closed from its title bar as soon as it shows;
// the flag tells whether one was.
std::shared_ptr<bool> closeReleaseDialogWhenShown(QObject* owner);
}
