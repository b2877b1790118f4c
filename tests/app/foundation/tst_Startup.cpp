/*
 * Tests the steps around the start of the program: style sheet variables, the search for the
 * working directory, the choice of language, the font, the monitors and the log. Single functions
 * are called with prepared input, while the last test starts the real executable and reads what it
 * prints and logs. The tests share the process's current directory and default logger, so these
 * are put back after use. main() makes the application by hand, because QTEST_MAIN would make a
 * plain QApplication and the exception test needs SafeApplication.
 */
#include "app/DebugOutput.h"
#include "app/PhysicalScreens.h"
#include "app/ProgramLook.h"
#include "app/SafeApplication.h"
#include "app/StartupSteps.h"
#include "app/StyleSheet.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>
#include <time.h>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void styleSheetVariables_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("simple") << "$bg = #202020\nQWidget { background: $bg; }\n"
                                << "QWidget { background: #202020; }\n";
        // Replacing $bg blindly inside $bg2 would leave #1112; the expected #222 shows that the
        // whole name is matched.
        QTest::newRow("longer name is not taken for its prefix")
            << "$bg = #111\n$bg2 = #222\nA { color: $bg2; } B { color: $bg; }"
            << "A { color: #222; } B { color: #111; }\n";
        // A uses $x before either definition and still gets 2, so the definitions of the whole
        // sheet count before the first replacement. The definition lines themselves leave the
        // output.
        QTest::newRow("last definition wins everywhere") << "A { c: $x; }\n$x = 1\n$x = 2\nB { c: $x; }"
                                                         << "A { c: 2; }\nB { c: 2; }\n";
        QTest::newRow("two equals signs define nothing") << "$x = a = b\nA { c: $x; }" << "A { c: $x; }\n";
        // Each kept line ends in a newline, also the last one, which has none in the input.
        QTest::newRow("lines are trimmed, empty lines kept") << "  A {}  \n\nB {}" << "A {}\n\nB {}\n";
    }

    void styleSheetVariables()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        const QString path = QDir::current().absoluteFilePath("sheet.qss");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sheet.toUtf8());
        f.close();
        QCOMPARE(loadStyleSheet(path), expected);
        QCOMPARE(loadStyleSheet(QDir::current().absoluteFilePath("missing.qss")), QString());
    }

    void workingDirectorySearch()
    {
        const QString root = TestPaths::freshDir("wd");
        QDir().mkpath(root + "/top/config");
        QDir().mkpath(root + "/top/res");
        QDir().mkpath(root + "/top/a/b/c/d/e");
        // A directory counts when it holds both config and res. The search climbs at most four
        // levels: from a/b it climbs two, from a/b/c/d four, and from a/b/c/d/e the five that top
        // would need are too many.
        QCOMPARE(StartupSteps::findWorkingDirectory(root + "/top/a/b"), root + "/top");
        QCOMPARE(StartupSteps::findWorkingDirectory(root + "/top/a/b/c/d"), root + "/top");
        QCOMPARE(StartupSteps::findWorkingDirectory(root + "/top/a/b/c/d/e"), QString());
        QDir().mkpath(root + "/only-config/config");
        QCOMPARE(StartupSteps::findWorkingDirectory(root + "/only-config"), QString());
    }

    void language()
    {
        // The flag decides only when the first argument is empty. A given language comes back as
        // it is, even fr, which is neither of the two defaults.
        QCOMPARE(StartupSteps::chooseLanguage("", true), QString("en"));
        QCOMPARE(StartupSteps::chooseLanguage("", false), QString("cn"));
        QCOMPARE(StartupSteps::chooseLanguage("cn", true), QString("cn"));
        QCOMPARE(StartupSteps::chooseLanguage("fr", true), QString("fr"));
    }

    void exceptionInAHandlerIsLoggedAndTheLoopGoesOn()
    {
#if defined(__SANITIZE_ADDRESS__)
        // What Qt holds for a delivery that an exception cut short stays behind, also what it had
        // set up before (the button's guard data): Qt is not written for exceptions, which is why
        // the application catches them at its edge.
        __lsan::ScopedDisabler unwoundDeliveries;
#endif
        // The sink keeps a reference to this stream, so the stream is declared before the logger,
        // and the former default logger is set again below before the text is read.
        std::ostringstream captured;
        auto logger = std::make_shared<spdlog::logger>(
            "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(captured));
        auto previous = spdlog::default_logger();
        spdlog::set_default_logger(logger);

        // A button click delivered as mouse events, as a user's click is.
        QPushButton button("throws");
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("boom"); });
        QTest::mouseClick(&button, Qt::LeftButton);
        // Without this the first handler would run again and throw before the second is reached,
        // and the throw of an int would go untested.
        QObject::disconnect(&button, nullptr, nullptr, nullptr);
        QObject::connect(&button, &QPushButton::clicked, [] { throw 42; });
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isVisible()); // still running
        spdlog::set_default_logger(previous);
        const std::string text = captured.str();
        QVERIFY(text.find("Unhandled exception in event loop:boom") != std::string::npos);
        QVERIFY(text.find("Unknown exception in event loop") != std::string::npos);
    }

    // The splash hold handles events as they come and sleeps in between: a timer fires during it,
    // the hold lasts its time, and the GUI thread uses a small part of that time on a core.
    void splashHoldWaitsWithoutSpinning()
    {
        int fired = 0;
        QTimer::singleShot(100, [&fired] { ++fired; });
        timespec cpuStart {};
        // This clock counts only the CPU time of the calling thread, so sleeping adds nothing to
        // it, while a loop that polls would add nearly the whole 800 ms.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
        QElapsedTimer wall;
        wall.start();
        waitWithEvents(800);
        const qint64 elapsed = wall.elapsed();
        timespec cpuEnd {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
        // The nanosecond part may be negative and the sum still holds: from 1 s 900000000 ns to 2
        // s 50000000 ns gives 1000 - 850 = 150 ms.
        const double cpuMs = (cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 + (cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6;
        QCOMPARE(fired, 1);
        QVERIFY2(elapsed >= 800, qPrintable(QString::number(elapsed)));
        QVERIFY2(cpuMs < 200, qPrintable(QStringLiteral("%1 ms of CPU in an 800 ms hold").arg(cpuMs)));
    }

    // The scale factors go to the screens by their place in Qt's list, which starts with the
    // primary monitor whatever its place in the server's list.
    void monitorsAreOrderedAsQtListsScreens_data()
    {
        const QRect left(0, 0, 1920, 1080);
        const QRect middle(1920, 0, 3840, 2160);
        const QRect right(5760, 0, 1280, 1024);
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QList<QRect>>("ordered");
        // The second entry moves to the front and the others keep their order. An index of -1
        // means that no monitor is primary, and the list stays as it is.
        QTest::newRow("primary in the middle") << QList<QRect>{left, middle, right} << 1
                                               << QList<QRect>{middle, left, right};
        QTest::newRow("primary last") << QList<QRect>{left, middle, right} << 2 << QList<QRect>{right, left, middle};
        QTest::newRow("primary first") << QList<QRect>{left, middle} << 0 << QList<QRect>{left, middle};
        QTest::newRow("no primary") << QList<QRect>{left, middle} << -1 << QList<QRect>{left, middle};
        QTest::newRow("no monitor") << QList<QRect>{} << -1 << QList<QRect>{};
    }

    void monitorsAreOrderedAsQtListsScreens()
    {
        QFETCH(QList<QRect>, monitors);
        QFETCH(int, primary);
        QFETCH(QList<QRect>, ordered);
        QCOMPARE(primaryFirst(monitors, primary), ordered);
    }

    // Start-up reads the monitors from the X server before any application exists; they must be
    // the screens Qt then makes of them, in physical pixels.
    void monitorsReadFromTheServerAreTheScreensQtLists()
    {
        bool ok = false;
        const QList<QRect> read = x11MonitorRects(&ok);
        if (!ok)
            QSKIP("not on an X display with RandR 1.5");
        QList<QRect> listed;
        for (QScreen* screen : QGuiApplication::screens()) {
            const qreal ratio = screen->devicePixelRatio();
            const QRect g = screen->geometry();
            // geometry() is in device-independent pixels: at a ratio of 1.25 a width of 1536
            // stands for 1920 physical ones.
            listed.append(QRect(qRound(g.x() * ratio), qRound(g.y() * ratio), qRound(g.width() * ratio),
                                qRound(g.height() * ratio)));
        }
        QCOMPARE(read, listed);
        // With the application made, start-up's reader answers nothing: it must not be asked then.
        QVERIFY(physicalScreenRects(0, nullptr).isEmpty());
    }

    // The program's font draws its texts, whether it came from its own file or from the desktop's
    // copy of that file.
    void programFontDrawsLatinAndChinese()
    {
        if (TestPaths::runtimeDir().isEmpty())
            QSKIP("run through ctest, which says where the program's font is");
        const QString before = QDir::currentPath();
        QDir::setCurrent(TestPaths::runtimeDir());
        const QString family = installProgramFont();
        // The directory goes back before the first check, since a failing QCOMPARE returns at once
        // and the program test starts its process in the current directory.
        QDir::setCurrent(before);
        QCOMPARE(family, QStringLiteral("Noto Sans CJK SC"));
        const QFont font = QApplication::font();
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(font.pointSize(), 9);
        const QFontMetrics metrics(font);
        for (char32_t c : {U'A', U'\uFF1A', U'\u6D4B', U'\u8BD5'})
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(uint(c), 16)));
    }

    void programStartsPrintsEditionAndLogs()
    {
        if (TestPaths::runtimeDir().isEmpty())
            QSKIP("run through ctest, which says where the program is");
        const QString exe = TestPaths::runtimeDir() + "/Zantor";
        QVERIFY2(QFile::exists(exe), qPrintable(exe));
        const QString logFile = TestPaths::runtimeDir() + "/logs/qt_app.log";
        // Old logs go first, so that the size and first line checked below can come only from this
        // run.
        QDir(TestPaths::runtimeDir() + "/logs").removeRecursively();

        QProcess program;
        program.setProgram(exe);
        program.setWorkingDirectory(QDir::currentPath());
        QByteArray output;
        // The edition text may arrive in pieces, so the output is gathered. This slot runs while
        // the QTRY macros below process events.
        connect(&program, &QProcess::readyReadStandardOutput, this,
                [&program, &output] { output += program.readAllStandardOutput(); });
        program.start();
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("Open Source Edition"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile(logFile).size() > 0, 30000);
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();

        QFile log(logFile);
        // Opened without the Text flag, the file keeps its carriage returns, which the pattern
        // below asks for at the end of the first line.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray first = log.readLine();
        QVERIFY2(QRegularExpression(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[info\] \[thread \d+\] .+\r\n$)")
                     .match(QString::fromUtf8(first))
                     .hasMatch(),
                 first.constData());
    }
};

int main(int argc, char* argv[])
{
    SafeApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Startup.moc"
