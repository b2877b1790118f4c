#pragma once

#include "app/Language.h"
#include "platform/Registry.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include <memory>

// The one way a test runs the program in a language: stores "Lang" as the language menu does
// ("en" or "cn"), puts the released catalogues beside the current folder as the build puts them
// beside the program, and installs the translators start-up installs for that value, in place of
// those of an earlier call. Windows built afterwards show their texts in that language, so a check
// of every window (the readability check among them) runs in Chinese after use("cn") and back in
// English after use("en"). (Header only: the programs that link the application call it.)
namespace TestLanguage {

// Installs the translators start-up installs for the stored "Lang", as a new start of the
// program does; returns the language chosen.
inline QString installStored()
{
    static std::unique_ptr<QTranslator> appTranslator;
    static std::unique_ptr<QTranslator> qtTranslator;
    for (auto* old : {appTranslator.get(), qtTranslator.get()})
        if (old)
            QCoreApplication::removeTranslator(old);
    appTranslator = std::make_unique<QTranslator>();
    qtTranslator = std::make_unique<QTranslator>();
    for (const char* name : {"Zantor_zh_CN.qm", "qtbase_zh_CN.qm"}) {
        const QString here = QDir::current().filePath(QLatin1String(name));
        if (!QFile::exists(here))
            QFile::link(TestPaths::runtimeDir() + QLatin1Char('/') + QLatin1String(name), here);
    }
    return Language::install(*appTranslator, *qtTranslator);
}

inline QString use(const QString& lang)
{
    Registry::setValue(QStringLiteral("Lang"), lang);
    return installStored();
}

} // namespace TestLanguage
