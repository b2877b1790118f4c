#include "analysis/SharedGlContext.h"
#include "app/AnimatedSplashScreen.h"
#include "app/AppLogger.h"
#include "app/DebugOutput.h"
#include "app/Language.h"
#include "app/IconTheme.h"
#include "app/MainWindow.h"
#include "app/PhysicalScreens.h"
#include "app/ProgramLook.h"
#include "app/SafeApplication.h"
#include "app/StartupSteps.h"
#include "app/StyleSheet.h"
#include "platform/CrashHandler.h"
#include "platform/HeapTuning.h"
#include "platform/ScreenScale.h"
#include "store/Hdf5FreeLists.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <spdlog/spdlog.h>

#include <cstdio>
#include <exception>

namespace {

void setScreenScaleFactors(int argc, char** argv)
{
    const QList<QRect> screens = physicalScreenRects(argc, argv);
    qDebug() << "Detected monitors: " << screens.size();
    QList<int> heights;
    for (const QRect& rect : screens) {
        qDebug() << rect.height();
        heights.append(rect.height());
    }
    const QString factors = screenScaleFactorText(heights);
    qDebug() << factors;
    qputenv("QT_SCREEN_SCALE_FACTORS", factors.toUtf8());
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void chooseWorkingDirectory()
{
    const QString dir = StartupSteps::findWorkingDirectory(QCoreApplication::applicationDirPath());
    if (!dir.isEmpty() && QDir::current().absolutePath() != dir)
        QDir::setCurrent(dir);
}

void logScreens(const QApplication& app)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        qDebug() << "Screen分辨率：" << screen->geometry().width() << "x" << screen->geometry().height();
        qDebug() << "屏幕刷新率：" << int(screen->refreshRate()) << "Hz";
        qDebug() << "Device Pixel Ratio:" << app.devicePixelRatio();
        qDebug() << "Logical DPI:" << screen->logicalDotsPerInch();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    installCrashHandler();
    tuneHeapTrimming();
    limitHdf5FreeLists();
    // AA_ShareOpenGLContexts, with the share context made when a view first draws with OpenGL.
    SharedGlContext::reserve();
    setScreenScaleFactors(argc, argv);

    SafeApplication app(argc, argv);
    // Gone after the main window and its views, before the application object.
    const auto releaseGl = qScopeGuard([] { SharedGlContext::release(); });
    chooseWorkingDirectory();
    IconTheme::install(QDir::currentPath());
    installProgramLook();
    logScreens(app);

    std::printf("Open Source Edition\n");
    std::fflush(stdout);

    AnimatedSplashScreen splash(QStringLiteral("./res/start.gif"));
    splash.show();

    QTranslator appTranslator;
    QTranslator qtTranslator;
    Language::install(appTranslator, qtTranslator);

    splash.showMessage(QObject::tr("Loading..."), Qt::AlignLeft, Qt::black);
    QCoreApplication::processEvents();

    // The application's sheet goes on before the window is built: put on a built window it would
    // style every widget of it a second time (the window looks the same either way).
    app.setStyleSheet(loadStyleSheet(QStringLiteral("./theme/darkstyle.qss")));
    MainWindow window;

    waitWithEvents(2000);

    QTimer::singleShot(1, [&window, &splash] {
        window.showMaximized();
        splash.finish(&window);
    });

    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    initLogger();
    spdlog::info("Zantor started in {}", QDir::currentPath().toStdString());

    try {
        return app.exec();
    } catch (const std::exception& e) {
        if (spdlog::default_logger_raw())
            spdlog::error("{}: {}", "APP_ERR", e.what());
        throw;
    } catch (...) {
        if (spdlog::default_logger_raw())
            spdlog::error("{}: unknown exception", "APP_ERR");
        throw;
    }
}
