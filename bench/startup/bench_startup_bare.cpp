// The bare anchor of bench_startup: a plain Qt Widgets program that shows a maximised main window
// with a QCustomPlot of one curve as its central widget, and then waits for events.
#include "bench/startup/BareWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    buildBareWindow(window, QStringLiteral("bare"));
    window.showMaximized();
    return app.exec();
}
