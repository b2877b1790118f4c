#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The test pages the workspace can build, by page class name ("LVRT", "HVRT", "VodEvu",
// "ZeviR512", "PanelIec", ...). Each page library registers its page at start-up:
//
//   static const bool registered = TestPageRegistry::registerPage(
//       "LVRT", [](const QString& id, QString& ip, QString& port) -> QWidget* {
//           return new LVRT(id, ip, port, nullptr);
//       });
//
// A page class without a registration gets a placeholder page in the workspace.
class TestPageRegistry
{
public:
    // Builds the page for test id with the address it starts with; no parent (the workspace
    // takes it as a tab). Pages that take no id ignore it.
    using Factory = std::function<QWidget*(const QString& id, QString& ip, QString& port)>;

    static bool registerPage(const QString& pageClass, Factory factory);
    static Factory factory(const QString& pageClass);
    static bool contains(const QString& pageClass);
    static QStringList pageClasses();
    static void unregisterPage(const QString& pageClass);
};
