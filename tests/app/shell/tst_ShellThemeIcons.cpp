// The standard actions as a user meets them in the program's window with its own style sheet: the
// ribbon's, the project page's entries, the test pages' tool bars, both editors' tool bars (opened
// by Ctrl+W and Ctrl+E), the device cards' two buttons, and the standard buttons (chart zoom, picture
// export, moving through views and rows, record, capture, settings) of the welcome page, the side
// panels, a device's page and its tab, every test page, the CSV viewers and the consolidation,
// aggregation and configuration views show the icon of their freedesktop name from the icon theme
// the build staged beside the program (Papirus-Dark; the editors' light windows its light variant
// Papirus), and every button there has an icon or a text, and a tool tip. Pictures are left in the
// test's folder, "shots/".
#include "ShellFixture.h"

#include "app/IconTheme.h"
#include "app/MainWindow.h"
#include "app/PanelEquipment.h"
#include "app/StyleSheet.h"
#include "app/UiEquipmentListItemBar.h"
#include "app/UiProject.h"
#include "libs/docking/DockWidget.h"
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
#include <tuple>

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

// The theme's name of each standard button of the pages and views, by the tool tip or text a user
// reads on it.
const QHash<QString, QString> pageButtons = {
    {QStringLiteral("X-zoom in"), QStringLiteral("zoom-in-x")},
    {QStringLiteral("X-zoom out"), QStringLiteral("zoom-out-x")},
    {QStringLiteral("Y-zoom in"), QStringLiteral("zoom-in-y")},
    {QStringLiteral("Y-zoom out"), QStringLiteral("zoom-out-y")},
    {QStringLiteral("Y-adaptive"), QStringLiteral("zoom-fit-height")},
    {QStringLiteral("XY-adaptive"), QStringLiteral("zoom-fit-best")},
    {QStringLiteral("Zoom window"), QStringLiteral("zoom-select-x")},
    {QStringLiteral("Zoom in"), QStringLiteral("zoom-in")},
    {QStringLiteral("Zoom out"), QStringLiteral("zoom-out")},
    {QStringLiteral("Select and zoom in with left button"), QStringLiteral("zoom-fit-selection")},
    {QStringLiteral("Cancel the previous level of zooming"), QStringLiteral("zoom-previous")},
    {QStringLiteral("Full Screen"), QStringLiteral("view-fullscreen")},
    {QStringLiteral("Cancel full screen"), QStringLiteral("view-restore")},
    {QStringLiteral("Export out curve"), QStringLiteral("image-x-generic")},
    {QStringLiteral("Capture range to window"), QStringLiteral("window-new")},
    {QStringLiteral("Enter annotation mode"), QStringLiteral("insert-text")},
    {QStringLiteral("View start"), QStringLiteral("go-first")},
    {QStringLiteral("View previous"), QStringLiteral("go-previous")},
    {QStringLiteral("View next"), QStringLiteral("go-next")},
    {QStringLiteral("View newest"), QStringLiteral("go-last")},
    {QStringLiteral("First"), QStringLiteral("go-first")},
    {QStringLiteral("Previous"), QStringLiteral("go-previous")},
    {QStringLiteral("Next"), QStringLiteral("go-next")},
    {QStringLiteral("Last"), QStringLiteral("go-last")},
    {QStringLiteral("Jump"), QStringLiteral("go-jump")},
    {QStringLiteral("Move the selected row up"), QStringLiteral("go-up")},
    {QStringLiteral("Move the selected row down"), QStringLiteral("go-down")},
    {QStringLiteral("Record"), QStringLiteral("media-record")},
    {QStringLiteral("Call"), QStringLiteral("media-playback-start")},
    {QStringLiteral("CallWave"), QStringLiteral("media-playback-start")},
    {QStringLiteral("Rechart"), QStringLiteral("view-refresh")},
    {QStringLiteral("Calculate sele_range"), QStringLiteral("view-refresh")},
    {QStringLiteral("Hide the data view"), QStringLiteral("view-hidden")},
    {QStringLiteral("Reset"), QStringLiteral("edit-clear")},
    {QStringLiteral("Scan events"), QStringLiteral("edit-find")},
    {QStringLiteral("Event settings"), QStringLiteral("configure")},
    {QStringLiteral("parameter"), QStringLiteral("configure")},
    {QStringLiteral("New Equip"), QStringLiteral("list-add")},
    {QStringLiteral("New Test"), QStringLiteral("list-add")},
};

// The chart tools every page's chart carries.
const QStringList chartZoom = {QStringLiteral("X-zoom in"), QStringLiteral("X-zoom out"), QStringLiteral("Y-zoom in"),
                               QStringLiteral("Y-zoom out"), QStringLiteral("Y-adaptive"), QStringLiteral("Zoom window")};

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

// The CSV viewer's light "Pattern" buttons: drawn by the light theme.
const QStringList lightButtons = {QStringLiteral("Full Screen"), QStringLiteral("Cancel full screen"),
                                  QStringLiteral("Select and zoom in with left button"),
                                  QStringLiteral("Cancel the previous level of zooming")};

// "where / button: fault" for an icon that is not the theme's own of that name: the dark theme's by
// its name and as drawn beside the staged file; the light theme's as drawn, and not as the dark one.
QString notTheThemes(const QString& where, const QIcon& icon, const QString& name, bool light = false)
{
    const QIcon dark = stagedIcon(QString::fromLatin1(IconTheme::themeName), name);
    if (light) {
        const QIcon staged = stagedIcon(QStringLiteral("Papirus"), name);
        if (!drawsSomething(staged, 32) || drawn(icon, 32) != drawn(staged, 32) || drawn(icon, 32) == drawn(dark, 32))
            return QStringLiteral("%1: not drawn as the light theme's \"%2\"").arg(where, name);
        return QString();
    }
    if (icon.name() != name)
        return QStringLiteral("%1: icon \"%2\", not \"%3\"").arg(where, icon.name(), name);
    if (!drawsSomething(dark, 32) || drawn(icon, 32) != drawn(dark, 32))
        return QStringLiteral("%1: not drawn as the theme's \"%2\"").arg(where, name);
    return QString();
}

// The faults of the buttons of root a user reads these tool tips or texts on (tool-bar actions,
// shown or not yet, and the push and tool buttons the page shows): each draws the theme's icon of its
// name (pageButtons; lightButtons the light theme's), and root has each.
QStringList themeIconFaults(const QWidget* root, const QStringList& shown)
{
    QList<std::tuple<QString, QString, QIcon>> buttons; // tool tip, text, icon
    for (const QToolBar* bar : root->findChildren<QToolBar*>())
        for (const QAction* action : bar->actions())
            buttons.append({action->toolTip(), action->text(), action->icon()});
    // A button its page hides is none a user meets; a tool bar hides what it has no room for.
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (!button->isHidden() || qobject_cast<const QToolBar*>(button->parentWidget()))
            buttons.append({button->toolTip(), button->text(), button->icon()});
    QStringList faults;
    for (const QString& label : shown) {
        bool found = false;
        for (const auto& [tip, text, icon] : buttons) {
            if (tip != label && text != label)
                continue;
            found = true;
            const QString fault = notTheThemes(QStringLiteral("%1 / %2").arg(root->metaObject()->className(), label),
                                               icon, pageButtons.value(label), lightButtons.contains(label));
            if (!fault.isEmpty())
                faults << fault;
        }
        if (!found)
            faults << QStringLiteral("%1 / %2: no such button").arg(root->metaObject()->className(), label);
    }
    return faults;
}

// A widget of that class in any of the program's windows (a page may sit in a floating dock).
QWidget* widgetOf(const char* className)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->inherits(className))
            return widget;
    return nullptr;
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

    // The standard buttons of the welcome page, the side panels, a device's page and its tab, every test
    // page, the CSV viewers and the three views draw the theme's icon of their name, not a drawn tile
    // of letters.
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

        // Full screen offers its way back (before the modal views below take the input).
        wave->show();
        QVERIFY(QTest::qWaitForWindowExposed(wave.get()));
        QTest::mouseClick(wave->fullScreenButton, Qt::LeftButton);
        QCOMPARE(themeIconFaults(wave.get(), {QStringLiteral("Cancel full screen")}), QStringList());
        QTest::mouseClick(wave->fullScreenButton, Qt::LeftButton);
        QCOMPARE(themeIconFaults(wave.get(), {QStringLiteral("Full Screen")}), QStringList());
        wave->close();

        // The pages a project's tests open by name, beside those the wizard made above.
        const QString port = ShellFixture::closedPort();
        for (const char* name : {"Sampling-FFT", "Sampling-FastSampling"})
            window->addTest(2, window->uniqueTestName(QString::fromLatin1(name)), QStringLiteral("127.0.0.1"), port);
        // The views as the ribbon opens them.
        for (const char* view : {"Consolidation view", "Aggregation view", "Configuration view"}) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(view));
            QVERIFY2(action, view);
            action->trigger();
        }
        QTest::qWait(50);

        const QStringList picture{QStringLiteral("Export out curve")};
        const QList<QPair<const char*, QStringList>> pages = {
            {"PanelEquipment", {QStringLiteral("New Equip")}},
            {"PanelTest", {QStringLiteral("New Test")}},
            {"UiEquipment",
             chartZoom + picture
                 + QStringList{QStringLiteral("XY-adaptive"), QStringLiteral("Record"), QStringLiteral("Rechart"),
                               QStringLiteral("Hide the data view"), QStringLiteral("Move the selected row up"),
                               QStringLiteral("Move the selected row down")}},
            {"LVRT", chartZoom + picture + QStringList{QStringLiteral("Scan events")}},
            {"Startup", chartZoom + picture + QStringList{QStringLiteral("Reset"), QStringLiteral("CallWave")}},
            {"VodEvu", chartZoom + picture
                           + QStringList{QStringLiteral("Capture range to window"), QStringLiteral("Event settings")}},
            {"fftTest", chartZoom + picture + QStringList{QStringLiteral("Calculate sele_range")}},
            {"FastSampling", chartZoom + picture
                                 + QStringList{QStringLiteral("View start"), QStringLiteral("View previous"),
                                               QStringLiteral("View next"), QStringLiteral("View newest")}},
            {"UiViewWave", chartZoom + picture},
            {"equipM", {QStringLiteral("Call"), QStringLiteral("Record")}},
            {"equipMsel", {QStringLiteral("Call"), QStringLiteral("Record"), QStringLiteral("Zoom in"),
                           QStringLiteral("Zoom out")}},
        };
        QStringList faults;
        for (const auto& [className, buttons] : pages) {
            const QWidget* page = widgetOf(className);
            if (!page) {
                faults << QStringLiteral("%1: not opened").arg(QLatin1String(className));
                continue;
            }
            faults << themeIconFaults(page, buttons);
        }
        faults << themeIconFaults(&extraction, chartZoom + picture + QStringList{QStringLiteral("XY-adaptive"), QStringLiteral("parameter")});
        faults << themeIconFaults(wave.get(), chartZoom + picture
                                                  + QStringList{QStringLiteral("XY-adaptive"), QStringLiteral("Full Screen"),
                                                                QStringLiteral("Select and zoom in with left button"),
                                                                QStringLiteral("Cancel the previous level of zooming"),
                                                                QStringLiteral("Enter annotation mode")});
        faults << themeIconFaults(harmonic.get(), chartZoom.mid(0, 5) + picture
                                                      + QStringList{QStringLiteral("First"), QStringLiteral("Previous"),
                                                                    QStringLiteral("Next"), QStringLiteral("Last"),
                                                                    QStringLiteral("Jump")});
        // A device's tab shows its link: no device answers here.
        for (auto it = window->equipmentDocks.cbegin(); it != window->equipmentDocks.cend(); ++it)
            faults << notTheThemes(QStringLiteral("tab of ") + it.value()->windowTitle(), it.value()->icon(),
                                   QStringLiteral("network-disconnect"));
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        for (const char* view : {"UiViewWave", "equipM", "equipMsel"})
            if (QWidget* shown = widgetOf(view))
                saveShot(shown->findChild<QToolBar*>(), QString::fromLatin1(view) + QStringLiteral("-toolbar"));
        ShellFixture::closeOtherWindows(window.get());
    }
};

QTEST_MAIN(TestShellThemeIcons)
#include "tst_ShellThemeIcons.moc"
