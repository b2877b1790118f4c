/*
 * Turns the JSON ribbon definition into live ribbon widgets. readDefinition yields the "ribbon"
 * object; the two add methods walk their arrays, create the pages on the bar and hand each page's
 * panel list to addPannels, which makes the buttons. Actions come from the factory given to the
 * constructor, and a click ends in the command handler given there, with the button's "cmd"
 * string.
 */
#include "app/RibbonBuilder.h"

#include "libs/ribbon/SARibbonBar.h"
#include "libs/ribbon/SARibbonCategory.h"
#include "libs/ribbon/SARibbonContextCategory.h"
#include "libs/ribbon/SARibbonPannel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The title in the JSON is itself the lookup key, so a title without a translation is shown as
// written.
QString translatedTitle(const QJsonObject& object)
{
    // The UTF-8 bytes need a named variable because translate() takes a raw pointer into them.
    const QByteArray title = object.value(QStringLiteral("title")).toString().toUtf8();
    return QCoreApplication::translate("MainWindow", title.constData());
}

}

RibbonBuilder::RibbonBuilder(SARibbonBar* ribbonBar, ActionFactory actionFactory, CommandHandler commandHandler)
    : bar(ribbonBar)
    , createAction(std::move(actionFactory))
    , runCommand(std::move(commandHandler))
{
}

QJsonObject RibbonBuilder::readDefinition(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << QString::fromUtf8("json 格式错误！");
        return QJsonObject();
    }
    // Valid JSON whose root is no object, or that has no "ribbon" member, also ends as an empty
    // object here.
    return document.object().value(QStringLiteral("ribbon")).toObject();
}

void RibbonBuilder::addCategories(const QJsonArray& categories)
{
    for (const QJsonValue& value : categories) {
        const QJsonObject object = value.toObject();
        auto* category = new SARibbonCategory();
        category->setCategoryName(translatedTitle(object));
        bar->addCategoryPage(category);
        addPannels(category, object.value(QStringLiteral("pannels")).toArray(), false);
        // Hiding comes last, when the bar already holds the category and its panels are filled. A
        // category without "visible" is shown.
        if (!object.value(QStringLiteral("visible")).toBool(true))
            bar->hideCategory(category);
    }
}

void RibbonBuilder::addContextCategories(const QJsonArray& contextCategories)
{
    for (const QJsonValue& value : contextCategories) {
        const QJsonObject object = value.toObject();
        // A missing or unreadable colour name gives an invalid QColor, which is passed on as it
        // is.
        const QColor color = QColor::fromString(object.value(QStringLiteral("color")).toString());
        SARibbonContextCategory* context =
            bar->addContextCategory(translatedTitle(object), color, object.value(QStringLiteral("id")).toInt(0));
        for (const QJsonValue& pageValue : object.value(QStringLiteral("pages")).toArray()) {
            const QJsonObject page = pageValue.toObject();
            SARibbonCategory* category = context->addCategoryPage(translatedTitle(page));
            addPannels(category, page.value(QStringLiteral("pannels")).toArray(), true);
        }
        bar->showContextCategory(context);
    }
}

void RibbonBuilder::addPannels(SARibbonCategory* category, const QJsonArray& pannels, bool contextButtons)
{
    for (const QJsonValue& pannelValue : pannels) {
        const QJsonObject pannelObject = pannelValue.toObject();
        SARibbonPannel* pannel = category->addPannel(translatedTitle(pannelObject));
        for (const QJsonValue& actionValue : pannelObject.value(QStringLiteral("actions")).toArray()) {
            const QJsonObject object = actionValue.toObject();
            // The factory must return a real action: the pointer is used below without a check.
            QAction* action = createAction(translatedTitle(object), object.value(QStringLiteral("icon")).toString());
            // A standard action (connect, start, stop, help) names its icon in the program's icon
            // theme; the picture file stays for a theme that lacks it.
            const QString themeIcon = object.value(QStringLiteral("themeIcon")).toString();
            if (!themeIcon.isEmpty() && QIcon::hasThemeIcon(themeIcon))
                action->setIcon(QIcon::fromTheme(themeIcon));
            action->setCheckable(object.value(QStringLiteral("checkable")).toBool(false));
            action->setVisible(object.value(QStringLiteral("visible")).toBool(true));
            // "disable" is the inverse of the enabled state, so an action without it is enabled.
            action->setEnabled(!object.value(QStringLiteral("disable")).toBool(false));
            pannel->addLargeAction(action);
            const QString commandId = object.value(QStringLiteral("cmd")).toString();
            // The lambda holds its own copy of the handler instead of this, so the buttons keep
            // working after the builder is gone.
            const CommandHandler handler = runCommand;
            QObject::connect(action, &QAction::triggered, action, [handler, commandId, contextButtons](bool checked) {
                // A click on a button that is not checkable reports false. An ordinary button
                // passes that false on, while a context button turns it into true.
                handler(commandId, contextButtons ? true : checked);
            });
        }
    }
}
