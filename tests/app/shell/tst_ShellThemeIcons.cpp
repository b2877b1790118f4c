// The standard actions as a user meets them in the program's window with its own style sheet: the
// ribbon's, the project page's entries, the test pages' tool bars, both editors' tool bars (opened
// by Ctrl+W and Ctrl+E), the device cards' two buttons, and the standard buttons of the welcome
// page, a device's data page, the fast extraction page and the CSV viewers show the icon of their
// freedesktop name from the icon theme the build staged beside the program (Papirus-Dark; the
// editors' light windows its light variant Papirus), and every button there has an icon or a
// text, and a tool tip. Pictures are left in the test's folder, "shots/".
#include "ShellFixture.h"

#include "app/IconTheme.h"
#include "app/MainWindow.h"
#include "app/PanelEquipment.h"
#include "app/StyleSheet.h"
#include "app/UiEquipmentListItemBar.h"
#include "app/UiProject.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "editors/wordpad/wordPad.h"
#include "libs/ribbon/SARibbonBar.h"
#include "tests/support/ToolBarButtons.h"
#include "toolkit/widgets/QNavigationWidget.h"
#include "toolkit/widgets/SlidingStackedWidget.h"
#include "ui/test/extraction/FastExtraction.h"
#include "viewers/UiInput.h"
#include "viewers/UiInputHarm.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

struct Standard
{
    const char* action; // object name
    const char* icon;   // freedesktop name
};

// The ribbon's standard actions (titles in ribbon.json).
const Standard ribbonActions[] = {
    {"Connect all", "network-connect"},        {"Disconnect all", "network-disconnect"},
    {"Start collect", "media-playback-start"}, {"Stop collect", "media-playback-stop"},
    {"Statement", "help-about"},
};

const Standard wordPadActions[] = {
    {"newAct", "document-new"},          {"openAct", "document-open"},
    {"saveAct", "document-save"},        {"saveAsAct", "document-save-as"},
    {"printAct", "document-print"},      {"exportPdfAct", "document-export"},
    {"exitAct", "application-exit"},     {"undoAct", "edit-undo"},
    {"redoAct", "edit-redo"},            {"cutAct", "edit-cut"},
    {"copyAct", "edit-copy"},            {"pasteAct", "edit-paste"},
    {"findAct", "edit-find"},            {"boldAct", "format-text-bold"},
    {"italicAct", "format-text-italic"}, {"underlineAct", "format-text-underline"},
    {"fontAct", "dialog-text-and-font"}, {"textColorAct", "format-text-color"},
    {"alignLeftAct", "format-justify-left"},   {"alignCenterAct", "format-justify-center"},
    {"alignRightAct", "format-justify-right"}, {"justifyAct", "format-justify-fill"},
    {"insertImageAct", "insert-image"},  {"insertTableAct", "insert-table"},
    {"deleteImageAct", "edit-delete"},   {"zoomInAct", "zoom-in"},
    {"zoomOutAct", "zoom-out"},          {"zoomResetAct", "zoom-original"},
};

const Standard spreadSheetActions[] = {
    {"newAction", "document-new"},
    {"openAction", "document-open"},
    {"saveAction", "document-save"},
    {"saveExcelAction", "document-save-as"},
    {"printAction", "document-print"},
    {"printPreviewAction", "document-print-preview"},
    {"exportPdfAction", "document-export"},
    {"exportHtmlAction", "document-export"},
    {"exitAction", "application-exit"},
    {"fontAction", "dialog-text-and-font"},
    {"colorAction", "format-text-color"},
    {"backgroundColorAction", "format-fill-color"},
    {"alignLeftAction", "format-justify-left"},
    {"alignCenterAction", "format-justify-center"},
    {"alignRightAction", "format-justify-right"},
    {"alignTopAction", "format-align-vertical-top"},
    {"alignMiddleAction", "format-align-vertical-center"},
    {"alignBottomAction", "format-align-vertical-bottom"},
    {"mergeCellsAction", "edit-table-cell-merge"},
    {"splitCellsAction", "edit-table-cell-split"},
    {"insertImageAction", "insert-image"},
    {"deleteImageAction", "edit-delete"},
};

QImage drawn(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The theme's own drawing of that icon: the largest staged file of that name in the theme.
QIcon stagedIcon(const QString& theme, const QString& name)
{
    for (const char* size : {"24x24", "22x22", "16x16"}) {
        const QDir sized(QStringLiteral("theme/icons/%1/%2").arg(theme, QLatin1String(size)));
        for (const QString& context : sized.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString path = sized.filePath(context + QStringLiteral("/") + name + QStringLiteral(".svg"));
            if (QFileInfo::exists(path))
                return QIcon(path);
        }
    }
    return QIcon();
}

// Whether the icon draws something at that size: not null, not wholly transparent.
bool drawsSomething(const QIcon& icon, int size)
{
    if (icon.isNull())
        return false;
    const QImage image = drawn(icon, size);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// "where / button" of every visible tool-bar button of root that shows neither an icon nor a
// text, or has no tool tip.
QStringList blankOrUntipped(const QWidget* root)
{
    QStringList found = ToolBarButtons::blankButtons(root);
    for (const QToolBar* bar : root->findChildren<QToolBar*>())
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->objectName() != QLatin1String("qt_toolbar_ext_button") && button->isVisibleTo(bar) &&
                button->toolTip().trimmed().isEmpty())
                found << QStringLiteral("%1 / no tool tip: %2").arg(root->metaObject()->className(), button->text());
    return found;
}

void saveShot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral("shots"));
    widget->grab().save(QStringLiteral("shots/%1.png").arg(name));
}

}

class TestShellThemeIcons : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    QString startDir;

private slots:
    void initTestCase()
    {
        startDir = QDir::currentPath();
        ShellFixture::enterRuntimeFolder(QStringLiteral("theme-icons"));
        window.reset(ShellFixture::makeWindow());
        qApp->setStyleSheet(loadStyleSheet(QStringLiteral("./theme/darkstyle.qss")));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(QIcon::themeName(), QString::fromLatin1(IconTheme::themeName));
    }

    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        window.reset();
        QDir::setCurrent(startDir);
    }

    void ribbonStandardActionsDrawTheThemesIcons()
    {
        SARibbonBar* bar = window->ribbonBar();
        QSet<QString> checked;
        QStringList blank;
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            QAction* action = button->defaultAction();
            if (!action || !action->isVisible())
                continue;
            for (const Standard& s : ribbonActions) {
                if (action->objectName() != QLatin1String(s.action))
                    continue;
                QCOMPARE(action->icon().name(), QString::fromLatin1(s.icon));
                QVERIFY2(drawsSomething(button->icon(), 32), s.action);
                checked.insert(action->objectName());
            }
            if (!ToolBarButtons::showsIcon(button) && !ToolBarButtons::showsText(button))
                blank << action->objectName() + QStringLiteral(": blank");
            if (button->toolTip().trimmed().isEmpty())
                blank << action->objectName() + QStringLiteral(": no tool tip");
        }
        QCOMPARE(checked.size(), int(std::size(ribbonActions)));
        QCOMPARE(blank, QStringList());
        saveShot(bar, QStringLiteral("ribbon"));
    }

    // The project page the "Project" button opens: Open, Save, Save as, Close, Option.
    void projectPageEntriesDrawTheThemesIcons()
    {
        QTest::mouseClick(window->ribbonBar()->applicationButton(), Qt::LeftButton);
        auto* project = window->findChild<UiProject*>();
        QVERIFY(project);
        QListWidget* list = project->findChild<QNavigationWidget*>()->listWidget();
        QTRY_COMPARE(window->slidingStack->currentWidget(), static_cast<QWidget*>(project));
        QTRY_VERIFY(list->isVisible() && list->visibleRegion().boundingRect() == list->rect());
        const QHash<QString, QString> entries = {{QStringLiteral("Open"), QStringLiteral("document-open")},
                                                 {QStringLiteral("Save"), QStringLiteral("document-save")},
                                                 {QStringLiteral("Save as"), QStringLiteral("document-save-as")},
                                                 {QStringLiteral("Close"), QStringLiteral("document-close")},
                                                 {QStringLiteral("Option"), QStringLiteral("configure")}};
        int checked = 0;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            const QString name = entries.value(item->text());
            if (name.isEmpty())
                continue;
            QCOMPARE(item->icon().name(), name);
            QVERIFY2(drawsSomething(item->icon(), list->iconSize().isEmpty() ? 16 : list->iconSize().width()),
                     qPrintable(item->text()));
            ++checked;
        }
        QCOMPARE(checked, int(entries.size()));
        saveShot(window.get(), QStringLiteral("project-page"));
        // Back to the window's pages, as "Return" does.
        window->showDockingPage();
    }

    void editorsStandardActionsDrawTheLightThemesIcons()
    {
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* pad = qobject_cast<wordPad*>(window->wordPadWindow);
        auto* sheet = qobject_cast<spreadSheet*>(window->spreadSheetWindow);
        QVERIFY(pad && sheet);
        QVERIFY(QTest::qWaitForWindowExposed(pad));
        QVERIFY(QTest::qWaitForWindowExposed(sheet));

        const auto check = [](QWidget* editor, const Standard* begin, const Standard* end) {
            for (const Standard* s = begin; s != end; ++s) {
                auto* action = editor->findChild<QAction*>(QString::fromLatin1(s->action));
                QVERIFY2(action, s->action);
                // Drawn as the light theme draws that name, and not as the dark one.
                const QIcon light = stagedIcon(QStringLiteral("Papirus"), QString::fromLatin1(s->icon));
                const QIcon dark = stagedIcon(QString::fromLatin1(IconTheme::themeName), QString::fromLatin1(s->icon));
                QVERIFY2(drawsSomething(light, 32) && drawsSomething(dark, 32), s->icon);
                QVERIFY2(drawsSomething(action->icon(), 32), s->action);
                QVERIFY2(drawn(action->icon(), 32) == drawn(light, 32), s->action);
                QVERIFY2(drawn(action->icon(), 32) != drawn(dark, 32), s->action);
            }
        };
        check(pad, std::begin(wordPadActions), std::end(wordPadActions));
        check(sheet, std::begin(spreadSheetActions), std::end(spreadSheetActions));

        QCOMPARE(ToolBarButtons::buttonCount(pad), 17);
        QCOMPARE(ToolBarButtons::buttonCount(sheet), 6);
        QCOMPARE(blankOrUntipped(pad), QStringList());
        QCOMPARE(blankOrUntipped(sheet), QStringList());
        for (QToolBar* bar : pad->findChildren<QToolBar*>())
            saveShot(bar, QStringLiteral("wordpad-") + bar->objectName());
        saveShot(sheet->findChild<QToolBar*>(), QStringLiteral("spreadsheet-toolbar"));
        pad->close();
        sheet->close();
    }

    // The test pages' shared tool-bar parts: "Connect", "Start", "Stop", "Export", "Clear curve".
    void testPagesStandardActionsDrawTheThemesIcons()
    {
        const QString port = ShellFixture::closedPort();
        const QList<QPair<int, int>> tests = {{0, 0}, {1, 1}, {2, 0}};
        for (const auto& [type, index] : tests)
            window->addTest(type, window->uniqueTestName(MainWindow::testBaseName(type, index)), QStringLiteral("127.0.0.1"), port);
        const QHash<QString, QString> standard = {{QStringLiteral("Connect"), QStringLiteral("network-connect")},
                                                  {QStringLiteral("Start"), QStringLiteral("media-playback-start")},
                                                  {QStringLiteral("Stop"), QStringLiteral("media-playback-stop")},
                                                  {QStringLiteral("Export"), QStringLiteral("document-export")},
                                                  {QStringLiteral("Clear curve"), QStringLiteral("edit-delete")}};
        QHash<QString, int> seen;
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                const QString name = standard.value(action->text());
                if (name.isEmpty())
                    continue;
                QCOMPARE(action->icon().name(), name);
                QVERIFY2(drawsSomething(action->icon(), 20), qPrintable(action->text()));
                ++seen[action->text()];
            }
        }
        // The LVRT page, the Startup page and the fault recorder each have their own.
        for (const QString& text : standard.keys())
            QVERIFY2(seen.value(text) >= (text == QLatin1String("Clear curve") ? 1 : 2), qPrintable(text));
        QCOMPARE(blankOrUntipped(window.get()), QStringList());
    }

    void deviceCardsButtonsShowTheirActions()
    {
        const QString closedPort = ShellFixture::closedPort();
        for (int model = 0; model < 2; ++model)
            window->addEquipment(model, QStringLiteral("Dev%1").arg(model), QStringLiteral("127.0.0.%1").arg(model + 1),
                                 closedPort);
        window->leftTabs->setCurrentIndex(0);
        const QList<UiEquipmentListItemBar*> bars = window->panelEquipment->findChildren<UiEquipmentListItemBar*>();
        QCOMPARE(bars.size(), 2);
        for (UiEquipmentListItemBar* bar : bars) {
            QVERIFY(QTest::qWaitForWindowExposed(bar->window()));
            QPushButton* connect = bar->connectButton();
            QPushButton* remove = bar->deleteButton();
            QCOMPARE(connect->icon().name(), QStringLiteral("network-connect"));
            QCOMPARE(remove->icon().name(), QStringLiteral("edit-delete"));
            QCOMPARE(connect->toolTip(), QStringLiteral("Connect"));
            QCOMPARE(remove->toolTip(), QStringLiteral("Delete"));
            for (QPushButton* button : bar->findChildren<QPushButton*>()) {
                QVERIFY(button->isVisible());
                QVERIFY2(drawsSomething(button->icon(), button->iconSize().width()) || !button->text().isEmpty(),
                         qPrintable(button->objectName()));
                QVERIFY(!button->toolTip().isEmpty());
                QVERIFY2(button->width() >= button->iconSize().width(), qPrintable(button->objectName()));
            }
        }
        saveShot(window->panelEquipment, QStringLiteral("device-cards"));

        // A connected device's button offers to disconnect.
        emit window->equipmentConnectStatus(bars.first()->id(), true);
        QCOMPARE(bars.first()->connectButton()->icon().name(), QStringLiteral("network-disconnect"));
        QCOMPARE(bars.first()->connectButton()->toolTip(), QStringLiteral("Connected"));
        emit window->equipmentConnectStatus(bars.first()->id(), false);
        QCOMPARE(bars.first()->connectButton()->icon().name(), QStringLiteral("network-connect"));
    }

    // The standard buttons of the welcome page, a device's data page, the fast extraction page and the CSV
    // viewers draw the theme's icon of their name, not a drawn tile of letters.
    void pagesStandardButtonsDrawTheThemesIcons()
    {
        window->addEquipment(0, QStringLiteral("DevData"), QStringLiteral("127.0.0.1"), ShellFixture::closedPort());
        // The button of that text or tool tip.
        const auto buttonIcon = [this](const QString& textOrTip) {
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->text() == textOrTip || b->toolTip() == textOrTip)
                    return b->icon();
            return QIcon();
        };
        FastExtraction extraction(QString(), QStringLiteral("127.0.0.1"), ShellFixture::closedPort());
        auto* analysis = extraction.findChild<QAction*>(QStringLiteral("Analysis"));
        QVERIFY(analysis);
        auto wave = std::make_unique<UiInput>();
        auto harmonic = std::make_unique<UiInputHarm>();
        const QList<QPair<QIcon, QString>> shown = {
            {buttonIcon(QStringLiteral("Open project")), QStringLiteral("document-open")},
            {buttonIcon(QStringLiteral("Delete the selected row")), QStringLiteral("edit-delete")},
            {analysis->icon(), QStringLiteral("office-chart-line")},
            {wave->callWaveButton->icon(), QStringLiteral("media-playback-start")},
            {harmonic->callHarmonicButton->icon(), QStringLiteral("media-playback-start")},
        };
        for (const auto& [icon, name] : shown) {
            QCOMPARE(icon.name(), name);
            QVERIFY2(drawsSomething(icon, 22), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestShellThemeIcons)
#include "tst_ShellThemeIcons.moc"
