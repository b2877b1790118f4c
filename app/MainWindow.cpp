#include "app/MainWindow.h"

#include "app/AppSettings.h"
#include "app/CommandRegistry.h"
#include "app/HelpWindow.h"
#include "app/OutputDirectory.h"
#include "app/RibbonBuilder.h"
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
#include "platform/Registry.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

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
    currentEquipmentPage = nullptr;
    parameterTabs = nullptr;

    initWindow();
    registerCommand();
}

MainWindow::~MainWindow()
{
    delete ui;
}

QAction* MainWindow::createAction(const QString& text, const QString& iconPath)
{
    auto* action = new QAction(this);
    action->setText(text);
    action->setIcon(QIcon(iconPath));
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
    status->addPermanentWidget(nameLabel, 1);
    auto* line = new QFrame(status);
    line->setFrameShape(QFrame::VLine);
    status->addPermanentWidget(line, 0);
    status->addPermanentWidget(new QLabel(QString::fromLatin1(versionText), status), 0);

    SARibbonBar* bar = ribbonBar();
    bar->setRibbonStyle(SARibbonBar::RibbonStyles(18)); // compact, three rows
    bar->setEnableWordWrap(false);
    bar->setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));

    QAbstractButton* appButton = bar->applicationButton();
    appButton->setVisible(true);
    appButton->setText(tr(" Project "));
    if (auto* button = qobject_cast<SARibbonApplicationButton*>(appButton))
        connect(button, &QAbstractButton::clicked, this, &MainWindow::onApplicationButtonClicked);

    loadRibbon();
    actionsManager = new SARibbonActionsManager(bar);
    QTimer::singleShot(0, this, &MainWindow::applyRibbonTheme);

    // The window's handler must run before the bar's own one, which is connected again after it.
    SARibbonTabBar* tabs = bar->ribbonTabBar();
    disconnect(tabs, &QTabBar::tabBarClicked, nullptr, nullptr);
    connect(tabs, &QTabBar::tabBarClicked, this, &MainWindow::onRibbonTabBarClicked);
    connect(tabs, &QTabBar::tabBarClicked, bar, &SARibbonBar::onCurrentRibbonTabClicked);
}

void MainWindow::loadRibbon()
{
    RibbonBuilder builder(
        ribbonBar(), [this](const QString& text, const QString& icon) { return createAction(text, icon); },
        [this](const QString& commandId, bool checked) { runRibbonCommand(commandId, checked); });
    // A missing or malformed file leaves the ribbon empty, but the language menu is always made
    // so that the language switch has its two actions.
    const QJsonObject ribbon = RibbonBuilder::readDefinition(QString::fromLatin1(ribbonDefinitionPath));
    builder.addCategories(ribbon.value(QStringLiteral("categorys")).toArray());
    createLanguageMenu();
    builder.addContextCategories(ribbon.value(QStringLiteral("context_category")).toArray());
}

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

void MainWindow::runRibbonCommand(const QString& commandId, bool checked)
{
    qDebug().noquote() << QStringLiteral("on ribbon cmd: ") + commandId;
    CommandRegistry::instance().execute(commandId, checked);
}

void MainWindow::registerCommand()
{
    // The registry outlives the window, so every action checks that the window still exists.
    const QPointer<MainWindow> self(this);
    auto run = [self](void (MainWindow::*operation)()) {
        return [self, operation](bool) {
            if (self)
                (self.data()->*operation)();
        };
    };
    auto notBuilt = [self](const QString& feature) {
        return [self, feature](bool) {
            if (self)
                self->notBuiltYet(feature);
        };
    };

    CommandRegistry& registry = CommandRegistry::instance();
    registry.registerCommand(QStringLiteral("show_yibiao"), [self](bool) {
        if (self)
            self->setContextCategoryVisible(tr("Equip"), true);
    });
    registry.registerCommand(QStringLiteral("hide_yibiao"), [self](bool) {
        if (self)
            self->setContextCategoryVisible(tr("Equip"), false);
    });
    registry.registerCommand(QStringLiteral("CountCode"), notBuilt(tr("source-line counter")));
    registry.registerCommand(QStringLiteral("vie_layout_default"), run(&MainWindow::stackDocks));
    registry.registerCommand(QStringLiteral("vie_layout_tile"), run(&MainWindow::tileDocks));
    registry.registerCommand(QStringLiteral("vie_layout_stacking"), run(&MainWindow::stackDocks));
    registry.registerCommand(QStringLiteral("equ_display_numericalview"), [self](bool) {
        // Only a focused device page has a data view to show or hide.
        if (self && self->currentEquipmentPage)
            self->notBuiltYet(tr("device data view"));
    });
    registry.registerCommand(QStringLiteral("show_porp_equip"), [self](bool) {
        if (self)
            self->showParameterTab(0, 1);
    });
    registry.registerCommand(QStringLiteral("show_porp_channel"), [self](bool) {
        if (self)
            self->showParameterTab(1, 0);
    });
    registry.registerCommand(QStringLiteral("connect_all_equip"), notBuilt(tr("device pages")));
    registry.registerCommand(QStringLiteral("deconnect_all_equip"), notBuilt(tr("device pages")));
    registry.registerCommand(QStringLiteral("equ_control_collectbegin"), notBuilt(tr("device pages")));
    registry.registerCommand(QStringLiteral("equ_control_collectstop"), notBuilt(tr("device pages")));
    registry.registerCommand(QStringLiteral("equ_apply_view"), run(&MainWindow::openConsolidationView));
    registry.registerCommand(QStringLiteral("equ_apply_input"), run(&MainWindow::openCsv));
    registry.registerCommand(QStringLiteral("equ_apply_inlerp"), run(&MainWindow::openCsvLerp));
    registry.registerCommand(QStringLiteral("equ_apply_inharm"), run(&MainWindow::openCsvHarm));
    registry.registerCommand(QStringLiteral("tol_tool_wordpad"), notBuilt(tr("word-pad editor")));
    registry.registerCommand(QStringLiteral("tol_tool_outputpath"), run(&MainWindow::selectOutputDirectory));
    registry.registerCommand(QStringLiteral("tol_tool_spreadsheet"), notBuilt(tr("spreadsheet editor")));
    registry.registerCommand(QStringLiteral("sta_operate_newequipment"), run(&MainWindow::newEquipment));
    registry.registerCommand(QStringLiteral("sta_operate_newtest"), run(&MainWindow::newTest));
    registry.registerCommand(QStringLiteral("equ_multi_view"), run(&MainWindow::openAggregationView));
    registry.registerCommand(QStringLiteral("equ_multi_view2"), run(&MainWindow::openConfigurationView));
    registry.registerCommand(QStringLiteral("hlp_about_statement"), run(&MainWindow::openHelpWindow));
    registry.registerCommand(QStringLiteral("hlp_about_homepage"), run(&MainWindow::openHomepage));

    connect(languageChinese, &QAction::triggered, this, [this] { switchLanguage(QStringLiteral("cn")); });
    connect(languageEnglish, &QAction::triggered, this, [this] { switchLanguage(QStringLiteral("en")); });

    qApp->installEventFilter(this);
}

void MainWindow::applyRibbonTheme()
{
    setRibbonTheme(SARibbonTheme::RibbonThemeDark);
    ribbonBar()->setStyleSheet(loadStyleSheet(QString::fromLatin1(ribbonStyleSheetPath)));
    ribbonBar()->updateRibbonGeometry();
}

void MainWindow::switchLanguage(const QString& language)
{
    Registry::setValue(QStringLiteral("Lang"), language);
    QMessageBox::information(this, tr("Prompt"), tr("Restart software to take effect"));
}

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
        bar->setCurrentIndex(bar->categoryIndex(found));
        bar->resizeAll();
        qDebug().noquote() << QString::fromUtf8("显示:") + name;
    } else {
        bar->hideCategory(found);
        qDebug().noquote() << QString::fromUtf8("隐藏:") + name;
    }
}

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
    ribbonBar()->updateRibbonGeometry();
}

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

void MainWindow::onRibbonTabBarClicked(int index)
{
    Q_UNUSED(index);
    if (centralPageIndex() != 0)
        return;
    ribbonBar()->setMinimumMode(false);
    slideToCentralPage(1, 1);
}

// The sliding central stack arrives with the docking layout; until then only the page that
// would be showing is recorded, so the application button and the tabs keep their rhythm.
int MainWindow::centralPageIndex() const
{
    return centralPage;
}

void MainWindow::slideToCentralPage(int index, int direction)
{
    Q_UNUSED(direction);
    centralPage = index;
}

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
    if (dir.isEmpty())
        return;
    if (output.isWritableDir(dir)) {
        output.setPath(dir);
        QMessageBox::information(this, tr("Output Directory"), tr("Output files will be saved to:") + "\n" + dir);
    } else {
        QMessageBox::warning(this, tr("Output Directory"), tr("The selected directory is not available:") + "\n" + dir);
    }
}

void MainWindow::openHelpWindow()
{
    HelpWindow help;
    help.exec();
}

void MainWindow::openHomepage()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(homepageUrl)));
}

// Operations whose windows and pages are not part of the program yet. Each says so plainly
// instead of pretending to work.
void MainWindow::newEquipment()
{
    notBuiltYet(tr("equipment wizard"));
}

void MainWindow::newTest()
{
    notBuiltYet(tr("test wizard"));
}

void MainWindow::stackDocks()
{
    notBuiltYet(tr("dock layouts"));
}

void MainWindow::tileDocks()
{
    notBuiltYet(tr("dock layouts"));
}

void MainWindow::openConsolidationView()
{
    notBuiltYet(tr("consolidation view"));
}

void MainWindow::openAggregationView()
{
    notBuiltYet(tr("aggregation view"));
}

void MainWindow::openConfigurationView()
{
    notBuiltYet(tr("configuration view"));
}

void MainWindow::openCsv()
{
    notBuiltYet(tr("CSV curve viewer"));
}

void MainWindow::openCsvLerp()
{
    notBuiltYet(tr("interpolating CSV curve viewer"));
}

void MainWindow::openCsvHarm()
{
    notBuiltYet(tr("harmonic CSV curve viewer"));
}

void MainWindow::notBuiltYet(const QString& feature)
{
    qDebug().noquote() << QStringLiteral("Not built yet: ") + feature;
    QMessageBox::information(this, tr("Prompt"), tr("Not built yet: %1").arg(feature));
}
