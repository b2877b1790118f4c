#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class QAction;
class SARibbonBar;
class SARibbonCategory;

// Builds ribbon categories, panels and buttons from the ribbon definition file (object "ribbon"
// with "categorys" and "context_category"). Every title goes through the translation catalogue
// in the context "MainWindow". A member of the wrong JSON type reads as its default. An action's
// "themeIcon", a freedesktop icon name, takes the place of its "icon" file where the application's
// icon theme holds that icon.
class RibbonBuilder
{
public:
    using ActionFactory = std::function<QAction*(const QString& text, const QString& iconPath)>;
    // Called on a click with the button's command id and checked state.
    using CommandHandler = std::function<void(const QString& commandId, bool checked)>;

    RibbonBuilder(SARibbonBar* bar, ActionFactory createAction, CommandHandler runCommand);

    // The "ribbon" object of the file at path. A file that cannot be opened gives an empty object;
    // one that is not valid JSON also writes "json 格式错误！" to the debug output.
    static QJsonObject readDefinition(const QString& path);

    void addCategories(const QJsonArray& categories);
    // Context buttons always hand true to their command, whatever their own state.
    void addContextCategories(const QJsonArray& contextCategories);

private:
    void addPannels(SARibbonCategory* category, const QJsonArray& pannels, bool contextButtons);

    SARibbonBar* bar;
    ActionFactory createAction;
    CommandHandler runCommand;
};
