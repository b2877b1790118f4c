/*
 * Maps page class names to the functions that build the pages. The map is created on first use, so
 * static initialisers can register in whatever order they run.
 */
#include "app/services/TestPageRegistry.h"

#include <QMap>

namespace {

QMap<QString, TestPageRegistry::Factory>& factories()
{
    static QMap<QString, TestPageRegistry::Factory> map;
    return map;
}

}

bool TestPageRegistry::registerPage(const QString& pageClass, Factory factory)
{
    if (pageClass.isEmpty() || !factory)
        return false;
    // A second registration under the same name replaces the first.
    factories().insert(pageClass, std::move(factory));
    return true;
}

TestPageRegistry::Factory TestPageRegistry::factory(const QString& pageClass)
{
    // An unknown name gives an empty function.
    return factories().value(pageClass);
}

bool TestPageRegistry::contains(const QString& pageClass)
{
    return factories().contains(pageClass);
}

QStringList TestPageRegistry::pageClasses()
{
    return factories().keys();
}

void TestPageRegistry::unregisterPage(const QString& pageClass)
{
    factories().remove(pageClass);
}
