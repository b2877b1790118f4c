/*
 * Drives the real main window through QtTest and measures what is on screen. Each test enters its
 * own runtime folder in init, opens the window, and then either inspects the welcome page's
 * buttons or clicks one of them to bring up a wizard. A wizard is handled in a callback set up
 * before the click; it copies its results into locals, which are checked once the click has
 * returned. The window, the application's style sheet and the current folder are shared state that
 * cleanup puts back.
 */
#include "ShellFixture.h"

#include "app/DeviceSearch.h"
#include "app/DeviceTable.h"
#include "app/EquipmentItem.h"
#include "app/MainWindow.h"
#include "app/StyleSheet.h"
#include "app/services/AppSettings.h"
#include "app/UiPjNewGrid.h"
#include "app/WelcomeIconButton.h"
#include "app/WizardPageEquipmentConnect.h"
#include "app/WizardPageTestParam.h"
#include "app/WizardUiEquipment.h"
#include "app/WizardUiTest.h"
#include "app/uiWelcome.h"
#include "tests/support/FakeCh9121Module.h"
#include "tests/support/TestPaths.h"
#include "toolkit/widgets/LabelIcon.h"
#include "toolkit/widgets/LabelTitle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

// Whether the whole widget is on screen, not cut by its parents (a scroll area's viewport, a dock).
bool wholeOnScreen(QWidget* widget)
{
    // The visible region is clipped by every parent, so a widget scrolled half out of a viewport
    // yields a smaller rectangle than its own and fails.
    return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
}

// The reasons a button's text does not show in full; empty when it does.
QString cutText(QPushButton* button)
{
    // Visibility comes first: a button scrolled out of view is reported as such, whatever its
    // size.
    if (!wholeOnScreen(button))
        return button->text() + QStringLiteral(": not wholly on screen");
    // The size hint is what the style needs for the text and padding. A button 80 wide and 24 high
    // with a hint of 96 by 24 named Open gives "Open: 80x24 where it needs 96x24".
    const QSize need = button->sizeHint();
    if (button->width() < need.width() || button->height() < need.height())
        return QStringLiteral("%1: %2x%3 where it needs %4x%5")
            .arg(button->text())
            .arg(button->width())
            .arg(button->height())
            .arg(need.width())
            .arg(need.height());
    return QString();
}

// Searches the page the wizard shows now, by exact title; null when no tile there carries it.
EquipmentItem* tile(QWizard* wizard, const QString& title)
{
    for (EquipmentItem* item : wizard->currentPage()->findChildren<EquipmentItem*>()) {
        auto* label = item->findChild<LabelTitle*>();
        if (label && label->text() == title)
            return item;
    }
    return nullptr;
}

// The text must match exactly, and the first match wins; null when there is none.
WelcomeIconButton* startButton(QWidget* welcome, const QString& text)
{
    for (WelcomeIconButton* button : welcome->findChildren<WelcomeIconButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Holds plain values rather than widget pointers, because the tiles are checked after the wizard
// has been closed.
struct Tile
{
    QString title;
    bool iconShown = false;
    // Empty while nothing is wrong with the tile; otherwise the reason to print.
    QString cut;
};

// What a user sees of each model or type tile on the wizard's first page.
QList<Tile> tilesOf(QWizard* wizard)
{
    QList<Tile> tiles;
    QList<QRect> placed;
    for (EquipmentItem* item : wizard->currentPage()->findChildren<EquipmentItem*>()) {
        Tile tile;
        auto* title = item->findChild<LabelTitle*>();
        auto* icon = item->findChild<LabelIcon*>();
        tile.title = title ? title->text() : QString();
        // A label without a picture can still take up room, so the pixmap is checked as well as
        // the label's size.
        tile.iconShown = icon && wholeOnScreen(icon) && !icon->pixmap().isNull() && icon->width() >= 32 &&
                         icon->height() >= 32;
        if (!wholeOnScreen(item))
            tile.cut = QStringLiteral("tile not wholly on screen");
        else if (!title || !wholeOnScreen(title) ||
                 title->width() < title->fontMetrics().horizontalAdvance(title->text()))
            tile.cut = QStringLiteral("name cut");
        // Wizard coordinates make tiles comparable even if they sit in different parent widgets.
        const QRect onWizard(item->mapTo(wizard, QPoint(0, 0)), item->size());
        // Compares with earlier tiles only, so of two that overlap the later one is marked, and
        // this reason replaces one set above.
        for (const QRect& other : placed) {
            if (other.intersects(onWizard))
                tile.cut = QStringLiteral("overlaps another tile");
        }
        // Added after the loop, or the tile would be found to overlap itself.
        placed << onWizard;
        tiles << tile;
    }
    return tiles;
}

}

// What a new user meets first: the welcome page and the first pages of both wizards, opened from it.
class TestShellFirstLook : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    // Recorded before the runtime folder is entered; the pictures are saved here, and cleanup
    // returns here.
    QString startDir;

    // The main window as the program opens it: the dark sheet on the application, shown maximised.
    void openAsTheProgramDoes()
    {
        // The path is relative, so it depends on the folder init has made current.
        qApp->setStyleSheet(loadStyleSheet(QStringLiteral("./theme/darkstyle.qss")));
        window = std::make_unique<MainWindow>();
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QWidget* welcome() const { return window->findChild<uiWelcome*>(); }

private slots:
    // The layout metrics the program ships with in "config/app.ini" (side-panel widths, spacings),
    // read from the source: the copy beside the program keeps what the program saved there.
    void initTestCase()
    {
        QSettings shipped(TestPaths::sourceDir() + QStringLiteral("/config/app.ini"), QSettings::IniFormat);
        const QStringList keys = shipped.allKeys();
        // QSettings gives an empty key list for a missing file instead of failing, so one known
        // key proves the file was really read.
        QVERIFY(keys.contains(QStringLiteral("ui_main/lwidth")));
        for (const QString& key : keys)
            AppSettings::instance().setValue(key, shipped.value(key));
    }

    void init()
    {
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QString::fromLatin1(QTest::currentTestFunction()));
    }

    void cleanup()
    {
        // The window goes first, while the folder and style sheet it was opened with are still in
        // place.
        window.reset();
        qApp->setStyleSheet(QString());
        QDir::setCurrent(startDir);
    }

    void welcomeStartsShowTheirTexts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("picture");
        // A default QSize is invalid, which leaves the window maximised in the test below.
        QTest::newRow("as the program opens") << QSize() << "welcome.png";
        QTest::newRow("whole screen") << QGuiApplication::primaryScreen()->availableGeometry().size()
                                      << "welcome-whole-screen.png";
    }

    void welcomeStartsShowTheirTexts()
    {
        QFETCH(QSize, size);
        QFETCH(QString, picture);
        openAsTheProgramDoes();
        if (size.isValid()) {
            window->showNormal();
            window->resize(size);
        }
        // Gives the event loop time to lay the page out again before anything is measured.
        QTest::qWait(200);
        auto* grid = welcome()->findChild<UiPjNewGrid*>();
        QVERIFY(grid);
        const auto buttons = grid->findChildren<QPushButton*>();
        // Sixteen buttons; without the count, a missing button would go unnoticed by the loop
        // below.
        QCOMPARE(buttons.size(), 4 + 4 + 3 + 4 + 1);
        QStringList cut;
        for (QPushButton* button : buttons) {
            const QString reason = cutText(button);
            if (!reason.isEmpty())
                cut << reason;
        }
        // Saved before the verdict, so a failing run leaves its picture too.
        QVERIFY(window->grab().save(QDir(startDir).filePath(picture)));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QLabel* recent = nullptr;
        for (QLabel* label : welcome()->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Recently opened project"))
                recent = label;
        }
        QVERIFY(recent && wholeOnScreen(recent));
    }

    // Narrower than the starts need, the page scrolls: the buttons keep their size and scrolling
    // brings each one wholly into view.
    void narrowWelcomeScrollsInsteadOfCutting()
    {
        openAsTheProgramDoes();
        window->showNormal();
        window->resize(900, 640);
        QTest::qWait(200);
        // A scroll area's content is a child of its viewport, so the area itself is two parents
        // up.
        auto* scroll = qobject_cast<QScrollArea*>(welcome()->parentWidget()->parentWidget());
        QVERIFY(scroll);
        // Shows that the window really is narrower than the content; otherwise the loop would
        // prove nothing about scrolling.
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        for (QPushButton* button : welcome()->findChild<UiPjNewGrid*>()->findChildren<QPushButton*>()) {
            scroll->ensureWidgetVisible(button, 0, 0);
            QVERIFY2(cutText(button).isEmpty(), qPrintable(cutText(button)));
        }
    }

    void wizardTilesShowIconAndName_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("picture");
        QTest::newRow("equipment wizard")
            << "Equipment" << QStringList{"T254C", "T521H", "T573A1", "T537C1", "Z512H"} << "equipment-wizard.png";
        QTest::newRow("test wizard") << "Test"
                                     << QStringList{"Sampling", "VRT", "D512O-Vedo", "Motor Test", "T537H IEC Test"}
                                     << "test-wizard.png";
    }

    void wizardTilesShowIconAndName()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, names);
        QFETCH(QString, picture);
        openAsTheProgramDoes();

        QList<Tile> tiles;
        bool saved = false;
        // Set up ahead of the click, because the lines after the click already rely on what this
        // callback stored.
        whenModal<QWizard>([&](QWizard* wizard) {
            QTest::qWaitForWindowExposed(wizard);
            QTest::qWait(100);
            tiles = tilesOf(wizard);
            saved = wizard->grab().save(QDir(startDir).filePath(picture));
            wizard->reject();
        });
        WelcomeIconButton* button = startButton(welcome(), start);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);

        // Still false if no wizard ever came up, as well as when the picture could not be written.
        QVERIFY(saved);
        QStringList titles;
        for (const Tile& tile : tiles) {
            titles << tile.title;
            QVERIFY2(tile.iconShown, qPrintable(tile.title + ": no icon"));
            QVERIFY2(tile.cut.isEmpty(), qPrintable(tile.title + ": " + tile.cut));
        }
        // Compares order and number too, so an empty tile list, which passes the loop untouched,
        // fails here.
        QCOMPARE(titles, names);
    }

    // A device found by the search, just added to the project, is picked in the test wizard with one
    // click on its row: its address is not typed again.
    void deviceJustAddedIsPickedInTheTestWizardByItsRow()
    {
        FakeCh9121Module module;
        // The explicit length keeps the two zero bytes after the seven characters; without it the
        // array would end at the first zero.
        module.addReply(QByteArray("Bench-7\0\0", 9));
        DeviceSearch::endpoints().remotePort = module.port();
        openAsTheProgramDoes();

        // Serves both wizards. Rows appear only once the search is answered, so it waits for a
        // cell before clicking; item rectangles are in viewport coordinates, hence the click goes
        // to the viewport.
        const auto clickRow = [](QWizard* wizard) {
            auto* table = wizard->currentPage()->findChild<DeviceTable*>(QStringLiteral("tablegrid"));
            QTRY_VERIFY(table && table->item(0, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
        };

        whenModal<WizardUiEquipment>([&](WizardUiEquipment* wizard) {
            wizard->next();
            // A different address is typed first, so the comparison after the wizard closes can
            // only succeed if the row click replaced it.
            wizard->connectPage()->EquipmentIP->setText(QStringLiteral("10.9.9.9"));
            clickRow(wizard);
            wizard->button(QWizard::FinishButton)->click();
        });
        QTest::mouseClick(startButton(welcome(), QStringLiteral("Equipment")), Qt::LeftButton);
        QCOMPARE(window->doc.equipments.size(), 1);
        const QString deviceIp = window->doc.equipments.value(window->doc.equipments.orderedKeys().first())->ip;
        QCOMPARE(deviceIp, QStringLiteral("127.0.0.1"));

        QStringList devicesOffered;
        whenModal<WizardUiTest>([&](WizardUiTest* wizard) {
            // The double click alone must lead on to the parameter page: next() is not called, yet
            // the current page is cast to that type.
            QTest::mouseDClick(tile(wizard, QStringLiteral("VRT")), Qt::LeftButton);
            auto* param = qobject_cast<WizardPageTestParam*>(wizard->currentPage());
            for (int i = 0; i < param->deviceCombo->count(); ++i)
                devicesOffered << param->deviceCombo->itemText(i);
            param->ipEdit->setText(QStringLiteral("10.9.9.9"));
            clickRow(wizard);
            wizard->button(QWizard::FinishButton)->click();
        });
        QTest::mouseClick(startButton(welcome(), QStringLiteral("Test")), Qt::LeftButton);

        // The models offered for a VRT test, in the combo box's order.
        QCOMPARE(devicesOffered, QStringList({"T573A1", "T537C1"}));
        QCOMPARE(window->doc.tests.size(), 1);
        QCOMPARE(window->doc.tests.value(window->doc.tests.orderedKeys().first())->ip, deviceIp);
    }
};

// Supplies main() with a QApplication; the moc include after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestShellFirstLook)
#include "tst_ShellFirstLook.moc"
