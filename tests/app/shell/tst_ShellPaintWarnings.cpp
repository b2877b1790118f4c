// Nothing paints on a device of no pixels: building every motor page (and the program's other test
// pages) in the main window, and opening a project that holds them and a device of each model as a
// user opens it (the welcome page's Open, the file dialog), print no "QPainter::begin" warning. Every message
// is caught by a handler of the test's; one about a painter that could not begin fails it.
#include "ShellFixture.h"

#include "app/MainWindow.h"
#include "app/uiWelcome.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/NextFileDialog.h"

#include <QDir>
#include <QMutex>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QMutex caughtLock;
QStringList caught;
QtMessageHandler previousHandler = nullptr;

void catchPainterWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("QPainter::begin")) || message.contains(QLatin1String("Paint device returned engine"))) {
        QMutexLocker lock(&caughtLock);
        caught << message;
    }
    previousHandler(type, context, message);
}

QStringList takeCaught()
{
    QMutexLocker lock(&caughtLock);
    return std::exchange(caught, QStringList());
}

}

class TestShellPaintWarnings : public QObject
{
    Q_OBJECT

private:
    QString startDir;

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(catchPainterWarnings);
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QStringLiteral("paint-warnings"));
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        QDir::setCurrent(startDir);
    }

    void buildingTestPagesAndOpeningAProjectPaintNothingEmpty()
    {
        MessageBoxAnswerer answers(QMessageBox::Ok);
        const QString port = ShellFixture::closedPort();
        const QString archive = QDir::current().absoluteFilePath(QStringLiteral("pages.mv"));
        {
            std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            takeCaught();
            // Each motor page alone: the warnings were the motor pages' own, 28 a page.
            for (int motor = 0; motor < 6; ++motor) {
                window->addTest(1, window->uniqueTestName(MainWindow::testBaseName(1, motor)), QStringLiteral("127.0.0.1"), port);
                QCoreApplication::processEvents();
                QCOMPARE(takeCaught(), QStringList());
            }
            const QList<QPair<int, int>> others = {{0, 0}, {0, 1}, {2, 0}, {3, 0}, {4, 0}};
            for (const auto& [type, index] : others)
                window->addTest(type, window->uniqueTestName(MainWindow::testBaseName(type, index)), QStringLiteral("127.0.0.1"), port);
            for (int model = 0; model < 5; ++model)
                window->addEquipment(model, QStringLiteral("Dev%1").arg(model), QStringLiteral("127.0.0.%1").arg(model + 1), port);
            QCoreApplication::processEvents();
            QCOMPARE(takeCaught(), QStringList());
            QVERIFY(window->saveProject(archive));
        }
        takeCaught();

        std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The welcome page's "Open", then the file dialog.
        QPushButton* open = nullptr;
        for (QPushButton* b : window->findChild<uiWelcome*>()->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Open") && b->isEnabled())
                open = b;
        QVERIFY(open);
        answerNextFileDialog(archive);
        open->click();
        QCOMPARE(window->testDocks.size(), 11);
        QCOMPARE(window->equipmentDocks.size(), 5);
        QTest::qWait(100);
        const QStringList warnings = takeCaught();
        QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("%1 warnings, the first: %2").arg(warnings.size()).arg(warnings.value(0))));
    }
};

QTEST_MAIN(TestShellPaintWarnings)
#include "tst_ShellPaintWarnings.moc"
