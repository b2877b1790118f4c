#pragma once

#include "app/DocFile.h"
#include "libs/ribbon/SARibbonMainWindow.h"

#include <QStringList>

class QAction;
class QTabWidget;
class SARibbonActionsManager;
class SARibbonMenu;
class UiEquipment;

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
    void openConsolidationView();
    void openAggregationView();
    void openConfigurationView();
    void openCsv();
    void openCsvLerp();
    void openCsvHarm();
    void selectOutputDirectory();

    DocFile doc;
    QStringList recentFiles;
    const int maxRecentFiles = 10;
    UiEquipment* currentEquipmentPage = nullptr;
    QTabWidget* parameterTabs = nullptr;
    SARibbonMenu* m_menuLanguage = nullptr;

public slots:
    void onActionVisibleAllTriggered(bool on);

private:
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

    void showParameterTab(int shown, int hidden);
    void openHelpWindow();
    void openHomepage();
    void notBuiltYet(const QString& feature);

    Ui::MainWindow* ui;
    SARibbonActionsManager* actionsManager = nullptr;
    QAction* languageEnglish = nullptr;
    QAction* languageChinese = nullptr;
    int centralPage = 1;
};
