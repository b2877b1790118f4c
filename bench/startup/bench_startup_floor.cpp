// The floor of bench_startup: the bare window (a maximised main window with a QCustomPlot) behind
// what the program's start-up does before its own window is built: the libraries the program
// loads, the animated splash with its message, the program's font and style sheet with the
// sheet's pictures, and the 2 s hold counted from the window being built. What the program takes
// beyond this is its window: the ribbon, the docks, the side panels and the welcome page.
// Started by bench_startup in the program's folder, for its "./res" and "./theme".
#include "bench/startup/BareWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMovie>
#include <QSplashScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));

    QSplashScreen splash{QPixmap()};
    QMovie movie(QStringLiteral("./res/start.gif"));
    QObject::connect(&movie, &QMovie::frameChanged, &splash,
                     [&splash, &movie] { splash.setPixmap(movie.currentPixmap()); });
    movie.start();
    splash.show();
    splash.showMessage(QStringLiteral("Loading..."), Qt::AlignLeft, Qt::black);
    QCoreApplication::processEvents();

    QFile sheet(QStringLiteral("./theme/darkstyle.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));

    QMainWindow window;
    buildBareWindow(window, QStringLiteral("floor"));

    QEventLoop hold;
    QTimer::singleShot(2000, Qt::PreciseTimer, &hold, &QEventLoop::quit);
    hold.exec();
    QTimer::singleShot(1, [&window, &splash] {
        window.showMaximized();
        splash.finish(&window);
    });
    return app.exec();
}
