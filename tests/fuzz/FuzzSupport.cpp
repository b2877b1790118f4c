/*
 * Prepares the process for fuzzing and puts inputs on disk. libFuzzer's initialise hook calls
 * start, which builds the application and its dialog closer; targets then call writeInput or
 * freshFolder, which share one folder chosen at first use.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace {

QString workFolder()
{
    // Resolved once, so a later change of the current directory does not move it.
    static const QString folder = [] {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("fuzz-work"));
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Answers every dialog the code under test opens (an error box, say) as a user closing it would.
class DialogCloser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // Queued, so that reject runs once the dialog's event loop is going and can end it,
            // not in the middle of showing.
            if (auto* dialog = qobject_cast<QDialog*>(watched))
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

namespace FuzzSupport {

void start(int* argc, char*** argv)
{
    if (qApp)
        return;
    // Must come before the QApplication, which picks its platform plugin while being built. A
    // value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZANTOR_FUZZ_VERBOSE")) {
        qInstallMessageHandler(quiet);
        spdlog::set_level(spdlog::level::off);
    }
    // QApplication keeps a reference to argc, so the caller's variable must outlive it.
    auto* app = new QApplication(*argc, *argv); // lives as long as the process
    app->installEventFilter(new DialogCloser(app));
}

QString writeInput(const uint8_t* data, size_t size, const QString& suffix)
{
    const QString path = workFolder() + QStringLiteral("/input") + suffix;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

QString freshFolder(const QString& name)
{
    const QString path = workFolder() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

} // namespace FuzzSupport

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}
