/*
 * Chooses the interface language at start-up and, for Chinese, loads and installs two translators
 * that the caller owns. The caller must keep them alive as long as the application uses them.
 */
#include "app/Language.h"

#include "app/StartupSteps.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

QString Language::install(QTranslator& appTranslator, QTranslator& qtTranslator)
{
    const QString stored = Registry::value(QStringLiteral("Lang"), QString()).toString();
    qDebug() << stored;
    const QString lang =
        StartupSteps::chooseLanguage(stored, QLocale::system().language() == QLocale::English ||
                                                 QLocale::system().language() == QLocale::C);
    if (lang == QLatin1String("en")) {
        qDebug() << "English system";
    } else if (lang == QLatin1String("cn")) {
        qDebug() << "中文系统";
        (void)appTranslator.load(QStringLiteral("./Zantor_zh_CN.qm"));
        QCoreApplication::installTranslator(&appTranslator);
        (void)qtTranslator.load(QStringLiteral("./qtbase_zh_CN.qm"));
        // Qt searches the translator installed last first, so Qt's own catalogue is asked before
        // the program's.
        QCoreApplication::installTranslator(&qtTranslator);
    }
    return lang;
}
