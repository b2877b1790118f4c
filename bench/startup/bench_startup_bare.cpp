// The bare anchor of bench_startup: a plain Qt Widgets program that shows a maximised main window
// with a QCustomPlot of one curve as its central widget, and then waits for events.
#include <QApplication>
#include <QMainWindow>

#include <qcustomplot.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* plot = new QCustomPlot(&window);
    QVector<double> keys(1000);
    QVector<double> values(1000);
    for (int i = 0; i < keys.size(); ++i) {
        keys[i] = i;
        values[i] = std::sin(i / 50.0);
    }
    plot->addGraph()->setData(keys, values, true);
    plot->rescaleAxes();
    window.setCentralWidget(plot);
    window.setWindowTitle(QStringLiteral("bare"));
    // The size the program's window takes where no window manager maximises it.
    window.resize(1080, 800);
    window.showMaximized();
    return app.exec();
}
