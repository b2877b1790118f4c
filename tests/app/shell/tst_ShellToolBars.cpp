// Every window of the program as a user opens it, with the program's own pages (the whole program
// is linked): a device of each analyser model with its data and waveform windows, every test the
// wizard makes and the power-quality page, the consolidation, aggregation and configuration views,
// the three CSV viewers and both editors. Not one button of their tool bars, nor of the ribbon,
// shows neither an icon nor a text.
#include "ShellFixture.h"

#include "app/MainWindow.h"
#include "libs/ribbon/SARibbonBar.h"
#include "tests/support/ToolBarButtons.h"

#include <QDir>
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
        ShellFixture::closeOtherWindows(window.get());
        window.reset();
        QDir::setCurrent(startDir);
    }

    void everyButtonOfEveryWindowShowsAnIconOrItsText()
    {
        ShellFixture::openEveryWindow(window.get());
        QVERIFY(window->wordPadWindow && window->spreadSheetWindow);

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
