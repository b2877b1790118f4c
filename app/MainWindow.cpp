/*
 * Builds the main window and ties its parts together: the ribbon read from a JSON definition, two
 * nested dock managers, the side panels and the two office editors. A ribbon action carries a
 * command id, which is resolved through CommandRegistry when it fires, to an operation set up by
 * registerCommand. A sliding stack holds the project page at 0 and the docking page at 1, and the
 * ribbon folds or unfolds with the move between them. Focus changes among the centre docks refill
 * the "Parameters" panel. Watched style sheets are applied again when their files change.
 */
#include "app/MainWindow.h"

#include "app/UiProject.h"
#include "app/uiWelcome.h"

#include "app/services/AppSettings.h"
#include "app/services/AppHelpers.h"
#include "app/CommandRegistry.h"
#include "app/DeferredFileIcon.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "editors/wordpad/wordPad.h"
#include "app/services/EquipmentPageRegistry.h"
#include "app/MainWindowPageShell.h"
#include "app/PanelEquipment.h"
#include "app/PanelTest.h"
#include "app/PlaceholderPage.h"
#include "app/HelpWindow.h"
#include "app/services/OutputDirectory.h"
#include "app/RibbonBuilder.h"
#include "app/StandInEquipmentPage.h"
#include "app/StyleSheet.h"
#include "libs/ribbon/SAFramelessHelper.h"
#include "libs/ribbon/SARibbonActionsManager.h"
#include "libs/ribbon/SARibbonApplicationButton.h"
#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonButtonGroupWidget.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "libs/ribbon/SARibbonContextCategory.h"
#include "libs/ribbon/SARibbonMenu.h"
#include "libs/ribbon/SARibbonTabBar.h"
#include "libs/ribbon/SARibbonTheme.h"
#include "libs/docking/DockAreaWidget.h"
#include "libs/docking/DockManager.h"
#include "libs/docking/DockWidget.h"
#include "platform/Registry.h"
#include "toolkit/widgets/CountCode.h"
#include "toolkit/widgets/SlidingStackedWidget.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QDebug>
#include <QDesktopServices>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// The window constructed last, or null. A second window takes the pointer over, and destroying the
// first one then leaves it alone.
MainWindow* theMainWindow = nullptr;

namespace {

const char* const ribbonDefinitionPath = "./config/ribbon.json";
const char* const ribbonStyleSheetPath = "./theme/ribbon.qss";
const char* const versionText = "V1.0.8";
// The maker's home page opened by "Homepage" in the help category.
const char* const homepageUrl = "https://zantor.example/";

}

MainWindow::MainWindow(QWidget* parent)
    : SARibbonMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    setAttribute(Qt::WA_QuitOnClose);
    ui->setupUi(this);
    recentFiles = AppSettings::instance().value(QStringLiteral("recentfiles")).toStringList();

    theMainWindow = this;
    // Pages reach the window through the page shell; the device pages fall back to the stand-in.
    PageShell::install(&MainWindowPageShell::instance());
    EquipmentPageRegistry::setStandInType(StandInEquipmentPage::pageType());
    // Both pointers are cleared before the docks are built, because PageChanged is connected
    // partway through initDockManager, before the right panel exists, and tests parameterTabs for
    // null.
    currentEquipmentPage = nullptr;
    parameterTabs = nullptr;

    // The order matters. initWindow makes the language actions that registerCommand connects, and
    // initDockManager makes the two dock managers that onQssChanged uses once watchStyleSheets has
    // connected it.
    initWindow();
    registerCommand();
    initDockManager();
    watchStyleSheets();
}

MainWindow::~MainWindow()
{
    // Pages built after this window is gone (tests build several) must not reach a dead window.
    if (theMainWindow == this)
        theMainWindow = nullptr;
    // The watcher is created without a parent, so no parent deletes it.
    delete styleWatcher;
    delete ui;
}

// Makes one ribbon action, owned by the window. setActionChecked later finds actions by this same
// text and stops at the first match, so two actions with one text cannot be told apart there.
QAction* MainWindow::createAction(const QString& text, const QString& iconPath)
{
    auto* action = new QAction(this);
    action->setText(text);
    action->setIcon(DeferredFileIcon::make(iconPath));
    action->setObjectName(text);
    return action;
}

void MainWindow::initWindow()
{
    framelessHelper()->setRubberBandOnResize(false);
    setWindowTitle(tr("MORVANE"));

    auto* status = new QStatusBar(this);
    setStatusBar(status);
    auto* nameLabel = new QLabel(tr("MORVANE"), status);
    nameLabel->setAlignment(Qt::AlignCenter);
    // Stretch 1 gives the name label the spare width of the status bar; the line and the version
    // text have stretch 0 and keep their own width at the right.
    status->addPermanentWidget(nameLabel, 1);
    auto* line = new QFrame(status);
    line->setFrameShape(QFrame::VLine);
    status->addPermanentWidget(line, 0);
    status->addPermanentWidget(new QLabel(QString::fromLatin1(versionText), status), 0);

    SARibbonBar* bar = ribbonBar();
    bar->setRibbonStyle(SARibbonBar::RibbonStyles(18)); // compact, three rows
    bar->setEnableWordWrap(false);
    QFont ribbonFont = QApplication::font();
    ribbonFont.setPointSize(10);
    bar->setFont(ribbonFont);

    QAbstractButton* appButton = bar->applicationButton();
    appButton->setVisible(true);
    appButton->setText(tr(" Project "));
    if (auto* button = qobject_cast<SARibbonApplicationButton*>(appButton))
        connect(button, &QAbstractButton::clicked, this, &MainWindow::onApplicationButtonClicked);

    loadRibbon();
    // Made after loadRibbon, so that it is given a bar that already holds its categories.
    // setActionChecked and onActionVisibleAllTriggered work on the actions it lists.
    actionsManager = new SARibbonActionsManager(bar);
    // A zero timer fires from the event loop, so the theme is applied after the constructor has
    // finished.
    QTimer::singleShot(0, this, &MainWindow::applyRibbonTheme);

    // The window's handler must run before the bar's own one, which is connected again after it.
    SARibbonTabBar* tabs = bar->ribbonTabBar();
    // A null receiver and slot drop all connections of this signal, whoever made them. Qt calls
    // slots in the order they were connected, so on the project page the ribbon has already left
    // minimum mode when the bar's own handler sees the click.
    disconnect(tabs, &QTabBar::tabBarClicked, nullptr, nullptr);
    connect(tabs, &QTabBar::tabBarClicked, this, &MainWindow::onRibbonTabBarClicked);
    connect(tabs, &QTabBar::tabBarClicked, bar, &SARibbonBar::onCurrentRibbonTabClicked);
}

void MainWindow::loadRibbon()
{
    // The builder gets two callbacks: one makes an action as a child of this window, the other
    // passes the action's command id and checked state to runRibbonCommand.
    RibbonBuilder builder(
        ribbonBar(), [this](const QString& text, const QString& icon) { return createAction(text, icon); },
        [this](const QString& commandId, bool checked) { runRibbonCommand(commandId, checked); });
    // A missing or malformed file leaves the ribbon empty, but the language menu is always made
    // so that the language switch has its two actions.
    const QJsonObject ribbon = RibbonBuilder::readDefinition(QString::fromLatin1(ribbonDefinitionPath));
    // toArray gives an empty array for a missing key or a value of another type, so a definition
    // with just one of the two lists still yields that one.
    builder.addCategories(ribbon.value(QStringLiteral("categorys")).toArray());
    createLanguageMenu();
    builder.addContextCategories(ribbon.value(QStringLiteral("context_category")).toArray());
}

// Makes the language menu and its two actions. It must run before registerCommand, which connects
// languageEnglish and languageChinese.
void MainWindow::createLanguageMenu()
{
    m_menuLanguage = new SARibbonMenu(this);
    m_menuLanguage->setTitle(tr("Language"));
    m_menuLanguage->setObjectName(QStringLiteral("m_menuLanguage"));
    m_menuLanguage->setToolTipsVisible(true);
    m_menuLanguage->setToolTip(tr("Language"));
    m_menuLanguage->setIcon(QIcon(QStringLiteral("./res/icon/ribbon/help/Company-Homepage.png")));
    languageEnglish = m_menuLanguage->addAction(QIcon(QStringLiteral("./res/icon/ribbon/help/E.png")), tr("English"));
    languageChinese = m_menuLanguage->addAction(QIcon(QStringLiteral("./res/icon/ribbon/help/C.png")), tr("Chinese"));
    SARibbonButtonGroupWidget* group = ribbonBar()->activeRightButtonGroup();
    group->addMenu(m_menuLanguage, Qt::ToolButtonTextBesideIcon, QToolButton::InstantPopup);
}

// The id is looked up when the action fires, not when the ribbon is built. That is why loadRibbon
// can run before registerCommand has filled the registry.
void MainWindow::runRibbonCommand(const QString& commandId, bool checked)
{
    qDebug().noquote() << QStringLiteral("on ribbon cmd: ") + commandId;
    CommandRegistry::instance().execute(commandId, checked);
}

// Binds command ids to operations of this window. The ids are plain text and have to match those
// in the ribbon definition letter for letter, or the action finds no operation here.
void MainWindow::registerCommand()
{
    // The registry outlives the window, so every action checks that the window still exists.
    const QPointer<MainWindow> self(this);
    // Wraps a member function without parameters as a command callback. The checked state is
    // dropped, so commands that need it, or that pass fixed arguments, are written out as lambdas
    // below.
    auto run = [self](void (MainWindow::*operation)()) {
        return [self, operation](bool) {
            if (self)
                (self.data()->*operation)();
        };
    };

    CommandRegistry& registry = CommandRegistry::instance();
    registry.registerCommand(QStringLiteral("show_yibiao"), [self](bool) {
        // The context category is found by its displayed title, so the translation of "Equip" must
        // equal the title shown on the ribbon.
        if (self)
            self->setContextCategoryVisible(tr("Equip"), true);
    });
    registry.registerCommand(QStringLiteral("hide_yibiao"), [self](bool) {
        if (self)
            self->setContextCategoryVisible(tr("Equip"), false);
    });
    registry.registerCommand(QStringLiteral("CountCode"), [](bool) {
        // A tool window of its own, one more with every run; it goes when it is closed.
        auto* counter = new CountCode(nullptr);
        counter->setAttribute(Qt::WA_DeleteOnClose);
        counter->show();
    });
    // The default layout and the stacking layout run the same operation.
    registry.registerCommand(QStringLiteral("vie_layout_default"), run(&MainWindow::stackDocks));
    registry.registerCommand(QStringLiteral("vie_layout_tile"), run(&MainWindow::tileDocks));
    registry.registerCommand(QStringLiteral("vie_layout_stacking"), run(&MainWindow::stackDocks));
    registry.registerCommand(QStringLiteral("equ_display_numericalview"), [self](bool checked) {
        // Only a focused device page has a data view to show or hide.
        if (self)
            self->setCurrentDataViewVisible(checked);
    });
    // Tab 0 is shown and tab 1 hidden; the channel command does the reverse. When PageChanged has
    // added both tabs, 0 is the communication settings and 1 the settings form.
    registry.registerCommand(QStringLiteral("show_porp_equip"), [self](bool) {
        if (self)
            self->showParameterTab(0, 1);
    });
    registry.registerCommand(QStringLiteral("show_porp_channel"), [self](bool) {
        if (self)
            self->showParameterTab(1, 0);
    });
    registry.registerCommand(QStringLiteral("connect_all_equip"), run(&MainWindow::connectAllEquipment));
    registry.registerCommand(QStringLiteral("deconnect_all_equip"), run(&MainWindow::disconnectAllEquipment));
    registry.registerCommand(QStringLiteral("equ_control_collectbegin"), [self](bool) {
        if (self)
            self->startAllEquipment(true);
    });
    registry.registerCommand(QStringLiteral("equ_control_collectstop"), [self](bool) {
        if (self)
            self->startAllEquipment(false);
    });
    registry.registerCommand(QStringLiteral("equ_apply_view"), run(&MainWindow::openConsolidationView));
    registry.registerCommand(QStringLiteral("equ_apply_input"), run(&MainWindow::openCsv));
    registry.registerCommand(QStringLiteral("equ_apply_inlerp"), run(&MainWindow::openCsvLerp));
    registry.registerCommand(QStringLiteral("equ_apply_inharm"), run(&MainWindow::openCsvHarm));
    // The argument picks the editor: true for the word pad here, false for the spreadsheet further
    // down.
    registry.registerCommand(QStringLiteral("tol_tool_wordpad"), [self](bool) {
        if (self)
            self->showEditorFromCommand(true);
    });
    registry.registerCommand(QStringLiteral("tol_tool_outputpath"), run(&MainWindow::selectOutputDirectory));
    registry.registerCommand(QStringLiteral("tol_tool_spreadsheet"), [self](bool) {
        if (self)
            self->showEditorFromCommand(false);
    });
    registry.registerCommand(QStringLiteral("sta_operate_newequipment"), run(&MainWindow::newEquipment));
    registry.registerCommand(QStringLiteral("sta_operate_newtest"), run(&MainWindow::newTest));
    registry.registerCommand(QStringLiteral("equ_multi_view"), run(&MainWindow::openAggregationView));
    registry.registerCommand(QStringLiteral("equ_multi_view2"), run(&MainWindow::openConfigurationView));
    registry.registerCommand(QStringLiteral("hlp_about_statement"), run(&MainWindow::openHelpWindow));
    registry.registerCommand(QStringLiteral("hlp_about_homepage"), run(&MainWindow::openHomepage));

    // With the window as context object, these connections end when the window is destroyed.
    connect(languageChinese, &QAction::triggered, this, [this] { switchLanguage(QStringLiteral("cn")); });
    connect(languageEnglish, &QAction::triggered, this, [this] { switchLanguage(QStringLiteral("en")); });

    // Filtering at the application lets eventFilter see key presses in all of the program's
    // windows, including tool windows and editors that are not children of this one. Qt drops the
    // filter when the window is destroyed.
    qApp->installEventFilter(this);
}

// Sets the theme first and the program's own sheet after it. The geometry is worked out last,
// because a new sheet can change fonts and sizes.
void MainWindow::applyRibbonTheme()
{
    setRibbonTheme(SARibbonTheme::RibbonThemeDark);
    ribbonBar()->setStyleSheet(loadStyleSheet(QString::fromLatin1(ribbonStyleSheetPath)));
    ribbonBar()->updateRibbonGeometry();
}

// Only stores the choice: Language::install reads the same "Lang" value at the next start, and the
// texts on screen stay as they are until then.
void MainWindow::switchLanguage(const QString& language)
{
    Registry::setValue(QStringLiteral("Lang"), language);
    QMessageBox::information(this, tr("Prompt"), tr("Restart software to take effect"));
}

// Shows or hides an ordinary ribbon category found by its displayed name. The first match is
// taken, and an unknown name is logged and changes nothing.
void MainWindow::setCategoryVisible(const QString& name, bool visible)
{
    SARibbonBar* bar = ribbonBar();
    SARibbonCategory* found = nullptr;
    for (SARibbonCategory* category : bar->categoryPages(true)) {
        if (category->categoryName() == name) {
            found = category;
            break;
        }
    }
    if (!found) {
        qDebug().noquote() << QString::fromUtf8("未找到标题为: [") + name + QString::fromUtf8("] 的RibbonContextCategory");
        return;
    }
    if (visible) {
        bar->showCategory(found);
        // The category is shown before its index is asked for, so that the index is that of a
        // visible tab. Selecting it brings the category to the front as well.
        bar->setCurrentIndex(bar->categoryIndex(found));
        bar->resizeAll();
        qDebug().noquote() << QString::fromUtf8("显示:") + name;
    } else {
        bar->hideCategory(found);
        qDebug().noquote() << QString::fromUtf8("隐藏:") + name;
    }
}

// The counterpart of setCategoryVisible for context categories. It matches by title, logs an
// unknown one in the same way, and does not select a tab after showing.
void MainWindow::setContextCategoryVisible(const QString& title, bool visible)
{
    SARibbonBar* bar = ribbonBar();
    SARibbonContextCategory* found = nullptr;
    for (SARibbonContextCategory* context : bar->contextCategoryList()) {
        if (context->contextTitle() == title) {
            found = context;
            break;
        }
    }
    if (!found) {
        qDebug().noquote() << QString::fromUtf8("未找到标题为: [") + title + QString::fromUtf8("] 的RibbonContextCategory");
        return;
    }
    if (visible) {
        bar->showContextCategory(found);
        qDebug().noquote() << QString::fromUtf8("显示:") + title;
    } else {
        bar->hideContextCategory(found);
        qDebug().noquote() << QString::fromUtf8("隐藏:") + title;
    }
}

// Sets the state of the first action with this displayed text; without a match nothing happens. Qt
// ignores setChecked on an action that is not checkable. PageChanged uses this to bring the "Data
// view" button in line with the focused page.
void MainWindow::setActionChecked(const QString& text, bool checked)
{
    for (QAction* action : actionsManager->allActions()) {
        if (action->text() == text) {
            action->setChecked(checked);
            return;
        }
    }
}

SARibbonActionsManager* MainWindow::ribbonActionsManager() const
{
    return actionsManager;
}

void MainWindow::onActionVisibleAllTriggered(bool on)
{
    for (QAction* action : actionsManager->allActions())
        action->setVisible(on);
    // One geometry update after the loop covers all the actions changed in it.
    ribbonBar()->updateRibbonGeometry();
}

// Toggles between the two central pages. From the project page (0) the ribbon unfolds and the
// docking page slides in; from the docking page (1) the first tab is selected, the ribbon folds
// and the project page slides in.
void MainWindow::onApplicationButtonClicked()
{
    SARibbonBar* bar = ribbonBar();
    if (centralPageIndex() == 0) {
        bar->setMinimumMode(false);
        slideToCentralPage(1, 1);
    } else {
        bar->setCurrentIndex(0);
        bar->setMinimumMode(true);
        slideToCentralPage(0, 0);
    }
}

// A click anywhere on the tab bar leaves the project page, whichever tab it hits. On the docking
// page the function returns at once and the bar's own handler does the work.
void MainWindow::onRibbonTabBarClicked(int index)
{
    Q_UNUSED(index);
    if (centralPageIndex() != 0)
        return;
    ribbonBar()->setMinimumMode(false);
    slideToCentralPage(1, 1);
}

// Before initDockManager has made the stack, the remembered page number answers instead.
int MainWindow::centralPageIndex() const
{
    return slidingStack ? slidingStack->currentIndex() : centralPage;
}

// Moves to a central page and remembers its number, which is all that happens while there is no
// stack yet. Page 0 is turned into the real project page just before it slides in, so the cost of
// building it falls on the first visit.
void MainWindow::slideToCentralPage(int index, int direction)
{
    centralPage = index;
    if (!slidingStack)
        return;
    if (index == 0)
        makeProjectPage();
    slidingStack->slideInIdx(index, SlidingStackedWidget::t_direction(direction));
}

void MainWindow::makeProjectPage()
{
    if (projectPage)
        return;
    // Made in the stack and put in before the page it replaces, so that the page shown stays
    // current and the new one is styled once, when it slides in.
    QWidget* standIn = slidingStack->widget(0);
    projectPage = new UiProject(slidingStack);
    projectPage->setObjectName(QStringLiteral("projectPage"));
    // With the empty page at 0 and the main page current at 1, the insertion moves them to 1 and
    // 2, and the removal then brings the main page back to 1. The page numbers used elsewhere
    // therefore stay right.
    slidingStack->insertWidget(0, projectPage);
    slidingStack->removeWidget(standIn);
    // removeWidget takes a page out of the stack but does not delete it.
    delete standIn;
}

// Shows one parameter tab, hides the other and selects the shown one. The indexes follow the order
// in which PageChanged adds the tabs; while the panel has no tabs, Qt ignores them.
void MainWindow::showParameterTab(int shown, int hidden)
{
    if (!parameterTabs)
        return;
    parameterTabs->setTabVisible(shown, true);
    parameterTabs->setTabVisible(hidden, false);
    parameterTabs->setCurrentIndex(shown);
}

void MainWindow::selectOutputDirectory()
{
    OutputDirectory& output = OutputDirectory::instance();
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Select Output Directory"), output.path(),
                                                          QFileDialog::ShowDirsOnly);
    // Cancelling the dialog gives an empty path, and the earlier output directory stays in force.
    if (dir.isEmpty())
        return;
    // The directory is tested before it is stored, so a refused choice also leaves the earlier one
    // in force.
    if (output.isWritableDir(dir)) {
        output.setPath(dir);
        QMessageBox::information(this, tr("Output Directory"), tr("Output files will be saved to:") + "\n" + dir);
    } else {
        QMessageBox::warning(this, tr("Output Directory"), tr("The selected directory is not available:") + "\n" + dir);
    }
}

void MainWindow::openHelpWindow()
{
    // The dialog lives on the stack and exec blocks until it is closed, so nothing is left to
    // delete and the notice is built anew each time.
    HelpWindow help;
    help.exec();
}

void MainWindow::openHomepage()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(homepageUrl)));
}

// ---- Docking area, theme sheets, editor shortcuts and closing ----

namespace {

const char* const darkStyleSheetPath = "./theme/darkstyle.qss";
const char* const dockStyleSheetPath = "./theme/dock.qss";
const char* const officeStyleSheetPath = "./theme/office.qss";

// Sets the docking library's options. They are static and shared by all dock managers, and must be
// set before the first manager is created, so initDockManager calls this first.
void configureDocking()
{
    using ads::CDockManager;
    // This replaces the whole set of flags; the calls after it switch single flags on or off on
    // top of that base.
    CDockManager::setConfigFlags(CDockManager::DefaultBaseConfig);
    CDockManager::setConfigFlag(CDockManager::OpaqueSplitterResize, true);
    CDockManager::setConfigFlag(CDockManager::XmlCompressionEnabled, false);
    CDockManager::setConfigFlag(CDockManager::FocusHighlighting, true);
    CDockManager::setConfigFlag(CDockManager::AllTabsHaveCloseButton, true);
    CDockManager::setConfigFlag(CDockManager::DockAreaHideDisabledButtons, true);
    CDockManager::setConfigFlag(CDockManager::DisableTabTextEliding, true);
    CDockManager::setConfigFlag(CDockManager::DockAreaHasTabsMenuButton, false);
    CDockManager::setConfigFlag(CDockManager::DockAreaHasUndockButton, false);
    CDockManager::setAutoHideConfigFlags(CDockManager::AutoHideFlags(0x103));
}

} // namespace

// Builds the docking page from the outside in: the sliding stack, the main page, the outer dock
// manager, its central dock, and in that dock a second manager for the working pages. The outer
// manager holds just the centre and the two side panels, so rearranging pages inside the centre
// does not move the panels.
void MainWindow::initDockManager()
{
    configureDocking();

    slidingStack = new SlidingStackedWidget(this);
    slidingStack->setWrap(true);
    setCentralWidget(slidingStack);
    auto* mainWnd = new QWidget(slidingStack);
    mainWnd->setObjectName(QStringLiteral("MainWnd"));
    mainWnd->setAttribute(Qt::WA_StyledBackground);
    auto* mainLayout = new QVBoxLayout(mainWnd);
    const QList<int> margins
        = toIntList(AppSettings::instance().value(QStringLiteral("ui_main_wnd/margins")).toString());
    // Margins that do not come to exactly four numbers are ignored, and the layout keeps its
    // default ones.
    if (margins.size() == 4)
        mainLayout->setContentsMargins(margins[0], margins[1], margins[2], margins[3]);

    // Each dock manager gets its sheet as it is made: put on once its docks are in, the sheet
    // would style all of them again (the central manager's twice, inside the outer one).
    const QString dockSheet = loadStyleSheet(QString::fromLatin1(dockStyleSheetPath));
    dockManager = new ads::CDockManager(mainWnd);
    dockManager->setStyleSheet(dockSheet);
    dockManager->setDockWidgetToolBarStyle(Qt::ToolButtonIconOnly);
    mainLayout->addWidget(dockManager);
    // The project page is made when it is first asked for (see slideToCentralPage); until then an
    // empty page keeps its place before the main one.
    slidingStack->addWidget(new QWidget(slidingStack));
    slidingStack->addWidget(mainWnd);
    // The window opens on the main page; page 0 is still the empty place holder.
    slidingStack->setCurrentIndex(1);

    // Every dock below takes its place before its widgets are made in it: a widget moved under a
    // style sheet is styled again, and a dock manager with a sheet of its own wholly again.
    auto* centralDock = new ads::CDockWidget(QStringLiteral("central"));
    centralDock->setFeature(ads::CDockWidget::NoTab, true);
    // The docking library accepts a central widget only before other docks have been added, so
    // this comes before the side panels. Closing the area to drops keeps other docks from being
    // dropped onto the outer centre.
    if (ads::CDockAreaWidget* area = dockManager->setCentralWidget(centralDock))
        area->setAllowedAreas(ads::NoDockWidgetArea);

    auto* cenWnd = new QWidget(centralDock);
    cenWnd->setObjectName(QStringLiteral("CenWnd"));
    auto* cenLayout = new QVBoxLayout(cenWnd);
    cenLayout->setContentsMargins(0, 0, 0, 0);
    centralDockManager = new ads::CDockManager(cenWnd);
    centralDockManager->setObjectName(QStringLiteral("centralDockManager"));
    centralDockManager->setStyleSheet(dockSheet);
    cenLayout->addWidget(centralDockManager);
    // No scroll area is put around the inner manager, so it fills the dock and its own splitters
    // share out the space.
    centralDock->setWidget(cenWnd, ads::CDockWidget::ForceNoScrollArea);

    // Connected to the inner manager only, as the working pages live there. From here on the slot
    // can run before the side panels exist, hence its tests for null.
    connect(centralDockManager, &ads::CDockManager::focusedDockWidgetChanged, this, &MainWindow::PageChanged);

    welcomeDock = new ads::CDockWidget(QStringLiteral("Welcome"));
    welcomeDock->setFeature(ads::CDockWidget::NoTab, true);
    welcomeDock->setMinimumSize(100, 200);
    welcomeDock->setMinimumSizeHintMode(ads::CDockWidget::MinimumSizeHintFromDockWidget);
    // Unlike the outer centre, this area takes drops on all sides, so pages can be docked around
    // the welcome page.
    if (ads::CDockAreaWidget* area = centralDockManager->setCentralWidget(welcomeDock))
        area->setAllowedAreas(ads::AllDockAreas);
    uiWelcomePage = new uiWelcome;
    uiWelcomePage->setObjectName(QStringLiteral("uiWelcome"));
    welcomeDock->setWidget(uiWelcomePage, ads::CDockWidget::AutoScrollArea);

    // The panels come last, as they are added to the sides of the outer manager, whose centre must
    // already be in place.
    buildLeftPanel();
    buildRightPanel();

}

namespace {

// A side panel of the window: not movable, closable, floatable or focusable, at least as wide as
// the setting widthKey says, pinned on its side of the manager. Pinned there at once, where a dock
// of that side bar goes when it is pinned: it starts open and the user can fold it away to the side
// bar. Made folded and then pinned, it would have a fold-away container, side tab and area built
// only to be dropped at once. No drops land in its area.
ads::CDockWidget* pinnedSidePanel(ads::CDockManager* manager, const QString& title, const QString& widthKey,
                                  ads::DockWidgetArea side)
{
    auto* dock = new ads::CDockWidget(title);
    dock->setFeature(ads::CDockWidget::DockWidgetMovable, false);
    dock->setFeature(ads::CDockWidget::DockWidgetClosable, false);
    dock->setFeature(ads::CDockWidget::DockWidgetFloatable, false);
    dock->setFeature(ads::CDockWidget::DockWidgetFocusable, false);
    dock->setMinimumSize(AppSettings::instance().value(widthKey, 360).toInt(), 300);
    dock->setMinimumSizeHintMode(ads::CDockWidget::MinimumSizeHintFromDockWidget);
    manager->addDockWidget(side, dock);
    // A dock has an area only once it has been added to a manager, so the drop areas cannot be set
    // earlier.
    if (dock->dockAreaWidget())
        dock->dockAreaWidget()->setAllowedAreas(ads::NoDockWidgetArea);
    return dock;
}

} // namespace

void MainWindow::buildLeftPanel()
{
    leftPanelDock = pinnedSidePanel(dockManager, tr("Equipments List"), QStringLiteral("ui_main/lwidth"),
                                    ads::LeftDockWidgetArea);

    // Made in the pinned dock (see initDockManager).
    leftTabs = new QTabWidget(leftPanelDock);
    leftTabs->setAttribute(Qt::WA_StyledBackground);
    leftTabs->setTabPosition(QTabWidget::West);
    panelEquipment = new PanelEquipment;
    panelEquipment->setObjectName(QStringLiteral("panelEquipment"));
    panelTest = new PanelTest;
    panelTest->setObjectName(QStringLiteral("panelTest"));
    // addTab takes the panel over as a child of the tab widget, which is why the panels are made
    // without a parent.
    leftTabs->addTab(panelEquipment, QIcon(QStringLiteral("./res/icon/widget/tab_device.png")), tr("equip"));
    leftTabs->addTab(panelTest, QIcon(QStringLiteral("./res/icon/widget/tab_test.png")), tr("Test"));
    leftPanelDock->setWidget(leftTabs, ads::CDockWidget::ForceNoScrollArea);
}

// Makes the right-hand panel with an empty tab widget. PageChanged fills it when a device page
// gets the focus.
void MainWindow::buildRightPanel()
{
    parametersDock = pinnedSidePanel(dockManager, tr("Parameters"), QStringLiteral("ui_main/rwidth"),
                                     ads::RightDockWidgetArea);
    parametersDock->setAttribute(Qt::WA_DeleteOnClose);
    parametersDock->setAttribute(Qt::WA_QuitOnClose);

    parameterTabs = new QTabWidget(parametersDock);
    parameterTabs->setAttribute(Qt::WA_StyledBackground);
    parameterTabs->setAttribute(Qt::WA_DeleteOnClose);
    parameterTabs->setTabPosition(QTabWidget::West);
    parametersDock->setWidget(parameterTabs, ads::CDockWidget::ForceNoScrollArea);
}

namespace {

// A device's settings in the "Parameters" panel scroll inside it: a form wider or taller than
// the panel keeps every text whole. The area is made once per form and goes with it.
QWidget* scrolledParameters(QWidget* settings)
{
    const QString name = QStringLiteral("parametersScrollArea");
    // setWidget places a form under the scroll area's viewport, so the form's grandparent is the
    // area made for it earlier. Checking the name and the held widget as well keeps some other
    // scroll area around the form from being taken for it.
    QWidget* viewport = settings->parentWidget();
    if (auto* area = qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
        area && area->objectName() == name && area->widget() == settings)
        return area;
    auto* area = new QScrollArea;
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(settings);
    settings->show();
    // The area follows its form when the form goes with its device page. The signal comes while
    // the form is still being destroyed inside the area, so the area is deleted later, from the
    // event loop.
    QObject::connect(settings, &QObject::destroyed, area, &QObject::deleteLater);
    return area;
}

} // namespace

// Brings the "Parameters" panel and the ribbon in line with the newly focused centre dock. Either
// dock may be null. A device page fills the panel and returns early; for anything else the current
// device is cleared.
void MainWindow::PageChanged(ads::CDockWidget* old, ads::CDockWidget* now)
{
    qDebug().noquote() << QStringLiteral(" CDockManager::focusedDockWidgetChanged old: ")
                              + (old ? old->objectName() : QStringLiteral("-"))
                              + QStringLiteral(" now: ") + (now ? now->objectName() : QString())
                              + QStringLiteral(" visible: ")
                              + ((now && now->isVisible()) ? QStringLiteral("true") : QStringLiteral("false"));
    QWidget* content = now ? now->widget() : nullptr;
    // key searches the map by value and gives an empty key when the dock is not in it, so an empty
    // result means that this is no device page.
    if (content && equipmentDocks.key(now).size() > 0) {
        // A device page: its communication settings and the settings form of its model fill
        // the "Parameters" panel.
        const EquipmentPageType& type = EquipmentPageRegistry::pageType();
        // Sets the ribbon's button to the state of this page, as each device page can have its
        // data view open or closed on its own.
        setActionChecked(tr("Data view"), type.isDataViewVisible(content));
        currentEquipmentPage = type.equipmentPage(content);
        if (parameterTabs) {
            // clear removes the tabs but does not delete their pages, so the scroll areas survive
            // and scrolledParameters finds them again when the device is focused the next time.
            parameterTabs->clear();
            if (QWidget* comm = type.communicationSettings(content))
                parameterTabs->addTab(scrolledParameters(comm), tr("Communication"));
            if (QWidget* form = type.settingsForm(content)) {
                QWidget* page = scrolledParameters(form);
                parameterTabs->addTab(page, tr("Set  parameters"));
                // The settings form is added second but selected, so it is what the user sees
                // first; a page without a form shows its communication settings instead.
                parameterTabs->setCurrentWidget(page);
            }
        }
        if (parametersDock)
            parametersDock->toggleView(true);
        // Returning here keeps the device set above from being cleared below.
        return;
    }
    // Every other page clears the current device, and a test workspace also folds the panel away.
    currentEquipmentPage = nullptr;
    // The class is tested by its name, so its header is not needed here. The tabs themselves are
    // not cleared, so the last device's settings are still in the panel when it is opened again.
    if (content && content->inherits("UiTest") && parametersDock)
        parametersDock->toggleView(false);
}

// Watches three of the sheets so that edits show while the program runs. The office sheet is not
// among them; createEditor reads it each time it makes an editor.
void MainWindow::watchStyleSheets()
{
    styleWatcher = new QFileSystemWatcher;
    styleWatcher->addPath(QString::fromLatin1(darkStyleSheetPath));
    styleWatcher->addPath(QString::fromLatin1(dockStyleSheetPath));
    styleWatcher->addPath(QString::fromLatin1(ribbonStyleSheetPath));
    connect(styleWatcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::onQssChanged);
}

// Loads the changed sheet again and puts it on the object it belongs to, chosen by file name: the
// application, the dock managers or the ribbon.
void MainWindow::onQssChanged(const QString& path)
{
    qDebug().noquote() << path;
    // A sheet replaced by a new file (the build stages a changed sheet that way, as many editors
    // save) is no longer watched; its new file is.
    if (!styleWatcher->files().contains(path) && QFileInfo::exists(path))
        styleWatcher->addPath(path);
    // Keeps what follows the last slash: in "./theme/dock.qss" that slash is at 7, so the name
    // starts at 8 and is "dock.qss". Without a slash the search gives -1 and the whole path is
    // kept.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name == QLatin1String("darkstyle.qss")) {
        qApp->setStyleSheet(loadStyleSheet(path));
    } else if (name == QLatin1String("dock.qss")) {
        dockManager->setStyleSheet(loadStyleSheet(path));
        // The inner manager has a sheet of its own, set in initDockManager, so it has to be
        // renewed as well.
        centralDockManager->setStyleSheet(loadStyleSheet(QString::fromLatin1(dockStyleSheetPath)));
    } else if (name == QLatin1String("ribbon.qss")) {
        ribbonBar()->setStyleSheet(loadStyleSheet(path));
        ribbonBar()->updateRibbonGeometry();
    }
}

// Gives the side panels their configured widths and the centre the rest. For a splitter 1600 wide
// and two panels of 260, the sizes are 260, 1080 and 260.
void MainWindow::applySplitterWidths()
{
    const int left = AppSettings::instance().value(QStringLiteral("ui_main/lwidth"), 260).toInt();
    const int right = AppSettings::instance().value(QStringLiteral("ui_main/rwidth"), 260).toInt();
    ads::CDockAreaWidget* area = leftPanelDock ? leftPanelDock->dockAreaWidget() : nullptr;
    // The splitter is reached through the parent of the left panel's area. The cast gives null
    // when the area sits in something else, and then no widths are set.
    auto* splitter = area ? qobject_cast<QSplitter*>(area->parentWidget()) : nullptr;
    if (!splitter)
        return;
    qDebug() << "splitter width: " << splitter->width();
    // Three sizes fit only the arrangement of left panel, centre and right panel, so with another
    // number of parts the splitter is left as it is.
    if (splitter->count() == 3)
        splitter->setSizes({left, splitter->width() - left - right, right});
}

// Goes to the docking page whatever page is shown, where onApplicationButtonClicked toggles;
// showProjectPage is its counterpart.
void MainWindow::showDockingPage()
{
    ribbonBar()->setMinimumMode(false);
    slideToCentralPage(1, SlidingStackedWidget::RightToLeft);
}

void MainWindow::showProjectPage()
{
    // Selects the first tab before folding the ribbon, in the same order as
    // onApplicationButtonClicked.
    ribbonBar()->setCurrentIndex(0);
    ribbonBar()->setMinimumMode(true);
    slideToCentralPage(0, SlidingStackedWidget::LeftToRight);
}

// Makes the chosen editor as a window of its own and remembers it in the matching member, where
// both showEditor functions and closeEvent look for it.
QMainWindow* MainWindow::createEditor(bool wordPad)
{
    // The cast gives both branches a common pointer type, and the leading :: names the class,
    // which the parameter of the same name hides here.
    QMainWindow* editor = wordPad ? static_cast<QMainWindow*>(new ::wordPad) : new spreadSheet;
    editor->setStyleSheet(loadStyleSheet(QString::fromLatin1(officeStyleSheetPath)));
    // An editor left open does not keep the program running once the main window is closed.
    editor->setAttribute(Qt::WA_QuitOnClose, false);
    (wordPad ? wordPadWindow : spreadSheetWindow) = editor;
    return editor;
}

// Puts an editor on the right two thirds of the primary screen. With 1920 by 1040 available at 0,0
// it becomes 1280 by 1010 and starts at x 640. Dividing first rounds down: a width of 1000 gives
// 666 at x 333.
void MainWindow::placeEditor(QWidget* editor)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect g = screen->availableGeometry();
    editor->resize(2 * (g.width() / 3), g.height() - 30);
    editor->move(g.x() + g.width() / 3, 0);
}

// An editor that already exists is shown and brought to the front where the user left it; only a
// newly made one is placed.
void MainWindow::showEditorFromShortcut(bool wordPad)
{
    QMainWindow* editor = wordPad ? wordPadWindow : spreadSheetWindow;
    if (editor) {
        editor->show();
        editor->activateWindow();
        return;
    }
    editor = createEditor(wordPad);
    editor->show();
    placeEditor(editor);
}

// Unlike the shortcut, the ribbon command puts the editor back in its standard place on every run
// and does not activate the window explicitly.
void MainWindow::showEditorFromCommand(bool wordPad)
{
    QMainWindow* editor = wordPad ? wordPadWindow : spreadSheetWindow;
    if (!editor)
        editor = createEditor(wordPad);
    editor->show();
    placeEditor(editor);
}

// Opens the word pad on Ctrl+W and the spreadsheet on Ctrl+E. As an application filter it runs for
// a great many events, so the cheap test of the type comes first.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be Ctrl alone, so Ctrl+Shift+W, for example, passes through to the
        // focused widget.
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_W || key->key() == Qt::Key_E)) {
            showEditorFromShortcut(key->key() == Qt::Key_W);
            // Returning true swallows the key press, so the focused widget does not act on it too.
            return true;
        }
    }
    return SARibbonMainWindow::eventFilter(watched, event);
}

// Decides in two steps whether the window may close: the user's confirmation, then the word pad's
// own close. A refusal at either step ignores the event, which keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // Asked first, so that "No" leaves everything open, the word pad included.
    QMessageBox box(QMessageBox::Information, tr("Notice"), tr("Are you sure you want to close the test program?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter at once answers No, and any result other than Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    if (wordPadWindow) {
        // The word pad asks to save a changed document; Cancel there keeps the program open.
        if (!wordPadWindow->close()) {
            // close returns false when the word pad turned its own close event down.
            event->ignore();
            return;
        }
        // deleteLater leaves the deletion to the event loop, after pending events of the word pad
        // are done. The pointer is cleared at once, so that the editor is not used again in the
        // meantime.
        wordPadWindow->deleteLater();
        wordPadWindow = nullptr;
    }
    event->accept();
}
