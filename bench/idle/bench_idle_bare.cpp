// The bare anchor of bench_idle.sh: a plain Qt Widgets program that shows a maximised main window
// with a menu bar, a status bar and a central widget, and then waits for events.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new QLabel(QStringLiteral("idle")));
    window.statusBar()->showMessage(QStringLiteral("ready"));
    window.showMaximized();
    return app.exec();
}
