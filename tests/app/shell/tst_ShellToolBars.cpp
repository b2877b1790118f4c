// Every window of the program as a user opens it, with the program's own pages (the whole program
// is linked): a device of each analyser model with its data and waveform windows, every test the
// wizard makes and the power-quality page, the consolidation, aggregation and configuration views,
// the three CSV viewers and both editors. Not one button of their tool bars, nor of the ribbon,
// shows neither an icon nor a text.
#include "ShellFixture.h"

#include "app/CommandRegistry.h"
#include "app/MainWindow.h"
#include "libs/ribbon/SARibbonBar.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/ToolBarButtons.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputHarm.h"
#include "viewers/UiInputLerp.h"

#include <QDir>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestShellToolBars : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    QString startDir;

private slots:
    void init()
    {
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
        window.reset(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        ShellFixture::closeWindowsBut(window.get());
        window.reset();
        QDir::setCurrent(startDir);
    }

    void everyButtonOfEveryWindowShowsAnIconOrItsText()
    {
        // A page that asks something on its way up (a device's acquisition panel) is answered.
        MessageBoxAnswerer answers(QMessageBox::Ok);
        const QString port = ShellFixture::closedPort();
        for (int model = 0; model < 5; ++model)
            window->addEquipment(model, QStringLiteral("Dev%1").arg(model), QStringLiteral("127.0.0.%1").arg(model + 1), port);
        const QList<QPair<int, int>> tests = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                              {1, 5}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}};
        for (const auto& [type, index] : tests)
            window->addTest(type, window->uniqueTestName(MainWindow::testBaseName(type, index)), QStringLiteral("127.0.0.1"), port);
        window->addTest(4, QStringLiteral("PowerQuality"), QStringLiteral("127.0.0.1"), port);

        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(window->wordPadWindow && window->spreadSheetWindow);
        // The CSV viewers as the ribbon makes them, before a file is read into them.
        for (QWidget* viewer : std::initializer_list<QWidget*>{new UiInput, new UiInputLerp, new UiInputHarm}) {
            viewer->setAttribute(Qt::WA_DeleteOnClose);
            viewer->show();
        }
        CommandRegistry::instance().execute(QStringLiteral("equ_apply_view"), false);
        CommandRegistry::instance().execute(QStringLiteral("equ_multi_view"), false);
        CommandRegistry::instance().execute(QStringLiteral("equ_multi_view2"), false);
        QTest::qWait(200);

        QStringList blank;
        int buttons = 0;
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const int here = ToolBarButtons::buttonCount(top);
            if (here == 0)
                continue;
            ++windows;
            buttons += here;
            blank << ToolBarButtons::blankButtons(top);
        }
        for (QToolButton* button : window->ribbonBar()->findChildren<QToolButton*>()) {
            if (!button->isVisibleTo(window->ribbonBar()) || button->defaultAction() == nullptr)
                continue;
            ++buttons;
            if (!ToolBarButtons::showsIcon(button) && !ToolBarButtons::showsText(button))
                blank << QStringLiteral("ribbon / \"%1\"").arg(button->defaultAction()->objectName());
        }
        qInfo("%d buttons of tool bars in %d windows, and the ribbon's", buttons, windows);
        // The pages sit in the main window's docks; the editors, viewers, views and each device's
        // data and waveform windows are windows of their own.
        QVERIFY(windows >= 9);
        QVERIFY(buttons >= 200);
        for (const QString& b : blank)
            qInfo().noquote() << "blank:" << b;
        QCOMPARE(blank, QStringList());
    }
};

QTEST_MAIN(TestShellToolBars)
#include "tst_ShellToolBars.moc"
