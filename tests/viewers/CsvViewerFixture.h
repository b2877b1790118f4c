#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class MainWindow;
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
// The viewer the command opened on path, shown; null when none was.
UiInput* openFromMainWindow(MainWindow* window, const QString& path);
QTreeWidgetItem* columnItem(UiInput* viewer, const QString& name);
bool dropColumn(UiInput* viewer, const QString& name);
void mouse(QWidget* widget, int type, const QPoint& at, int button = 0, int buttons = 0, int modifiers = 0);
}
