#pragma once

#include "app/DocFile.h"
#include "libs/ribbon/SARibbonMainWindow.h"

#include <QAtomicInt>
#include <QMap>
#include <QStringList>

class QAction;
class QFileSystemWatcher;
class QMainWindow;
class QTabWidget;
class SARibbonActionsManager;
class SARibbonMenu;
class PanelEquipment;
class PanelTest;
class UiEquipment;
class equipM;
class SlidingStackedWidget;
class messgeWindow;

namespace ads {
class CDockManager;
class CDockWidget;
}

namespace Ui {
class MainWindow;
}

class MainWindow;

// The one main window of the process; set in its constructor, never cleared.
extern MainWindow* theMainWindow;

// The program's ribbon window. The ribbon comes from "./config/ribbon.json"; its buttons run
// the commands this window registers in CommandRegistry.
class MainWindow : public SARibbonMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // A new action owned by the window, with text as its text and object name.
    QAction* createAction(const QString& text, const QString& iconPath);

    // Ribbon state that follows the pages.
    void setCategoryVisible(const QString& name, bool visible);
    void setContextCategoryVisible(const QString& title, bool visible);
    void setActionChecked(const QString& text, bool checked);
    SARibbonActionsManager* ribbonActionsManager() const;

    // Operations run by the ribbon commands.
    void newEquipment();
    void newTest();
    void stackDocks();
    void tileDocks();

    // Devices: each has an instrument page in a dock of the central area, reached only through
    // the signals below (see EquipmentPageRegistry for how the page is built).
    void addEquipment(int modelIndex, const QString& name, const QString& ip, const QString& port);
    void openEquipmentPage(const QString& id, const QString& title, const QString& model);
    bool connectEquipment(const QString& id);
    bool disconnectEquipment(const QString& id);
    void updateEquipmentAddress(const QString& id, const QString& ip, const QString& port, double value);
    bool deleteEquipment(const QString& id);
    void closeEquipmentPage(const QString& id);
    QList<ads::CDockWidget*> openDockWidgets() const;
    // The page widget in a device's dock, or null.
    QWidget* equipmentPageWidget(const QString& id) const;

    // Tests: each has a UiTest workspace in a dock of the central area.
    void addTest(int testType, const QString& name, const QString& ip, const QString& port);
    void openTestPage(const QString& id, const QString& name, const QString& ip, const QString& port);
    void showTestPage(const QString& id, const QString& name);
    void closeTestPage(const QString& id, bool deleteDock);
    void deleteTest(const QString& id);
    // The one call of the test pages: the address a test works with.
    void updateTestAddress(const QString& testId, const QString& ip, const QString& port);
    // "VRT-LVRT" for type 0, entry 0; empty for a type or entry outside the lists.
    static QString testBaseName(int testType, int typeIndex);
    // base, else base(1), base(2), ... whichever the document does not hold yet.
    QString uniqueTestName(const QString& base) const;
    void openConsolidationView();
    void openAggregationView();
    void openConfigurationView();
    void openCsv();
    void openCsvLerp();
    void openCsvHarm();
    void selectOutputDirectory();

    // The aggregation view, built by its first command and kept.
    equipM* aggregationView = nullptr;

    // Project files ("*.mv", a zip archive of the working folder "./tmp").
    bool saveProject(const QString& path);
    void saveProjectAs();
    void openProject();
    bool loadProject(const QString& path);
    void addRecentFile(const QString& path);

    DocFile doc;
    QStringList recentFiles;
    const int maxRecentFiles = 10;
    UiEquipment* currentEquipmentPage = nullptr;
    QTabWidget* parameterTabs = nullptr;
    SARibbonMenu* m_menuLanguage = nullptr;

    // The docking area: the sliding central pages, the two nested dock managers, the welcome page
    // and the side panels; the watcher that reloads the theme sheets.
    void initDockManager();
    void watchStyleSheets();
    void applySplitterWidths();
    void showDockingPage();
    void showProjectPage();

    SlidingStackedWidget* slidingStack = nullptr;
    QWidget* projectPage = nullptr;
    ads::CDockManager* dockManager = nullptr;
    ads::CDockManager* centralDockManager = nullptr;
    ads::CDockWidget* welcomeDock = nullptr;
    QWidget* uiWelcomePage = nullptr;
    ads::CDockWidget* leftPanelDock = nullptr;
    QTabWidget* leftTabs = nullptr;
    PanelEquipment* panelEquipment = nullptr;
    PanelTest* panelTest = nullptr;
    ads::CDockWidget* parametersDock = nullptr;
    QMap<QString, ads::CDockWidget*> equipmentDocks;
    QMap<QString, ads::CDockWidget*> testDocks;
    messgeWindow* busyOverlay = nullptr;
    QAtomicInt busyFlag;
    QFileSystemWatcher* styleWatcher = nullptr;
    QMainWindow* wordPadWindow = nullptr;
    QMainWindow* spreadSheetWindow = nullptr;

signals:
    void recentFilesChanged(QStringList files);
    // Asked of the device page with that id: write its files into "./tmp" / read them back.
    bool equipmentSave(QString id);
    bool equipmentOpen(QString id);
    // To the instrument page of device id (direct connections; each page acts on its own id):
    // connect (ok true) or disconnect (ok false); the page writes its connection state into ok.
    void equipmentConnectChanged(QString id, bool& ok);
    // The outcome of such a request, for the device list.
    void equipmentConnectStatus(QString id, bool b);
    void AllStart(QString id, bool b);

public slots:
    void PageChanged(ads::CDockWidget* old, ads::CDockWidget* now);
    void onQssChanged(const QString& path);
    void onActionVisibleAllTriggered(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Ids of the devices whose docks are open, in ascending id order.
    QStringList openEquipmentIds() const;
    void connectAllEquipment();
    void disconnectAllEquipment();
    void startAllEquipment(bool start);
    void setCurrentDataViewVisible(bool visible);

    void buildLeftPanel();
    void buildRightPanel();
    // The two document editors: created on first use, without parent, and kept.
    QMainWindow* createEditor(bool wordPad);
    void showEditorFromShortcut(bool wordPad);
    void showEditorFromCommand(bool wordPad);
    static void placeEditor(QWidget* editor);

    void initWindow();
    void loadRibbon();
    void createLanguageMenu();
    void registerCommand();
    void runRibbonCommand(const QString& commandId, bool checked);
    void applyRibbonTheme();
    void switchLanguage(const QString& language);

    // The application button and the category tabs switch between the project page (0) and
    // the docking page (1) of the central area.
    void onApplicationButtonClicked();
    void onRibbonTabBarClicked(int index);
    int centralPageIndex() const;
    void slideToCentralPage(int index, int direction);
    // The project page, made the first time it is shown.
    void makeProjectPage();

    void showParameterTab(int shown, int hidden);
    void openHelpWindow();
    void openHomepage();
    // Project opening: rebuilds the panels, test workspaces and device pages from doc.
    void rebuildProjectPages();

    Ui::MainWindow* ui;
    SARibbonActionsManager* actionsManager = nullptr;
    QAction* languageEnglish = nullptr;
    QAction* languageChinese = nullptr;
    int centralPage = 1;
};
