/*
 * Checks that Registry keeps its values in an INI file, chosen either by setFilePath or by an
 * environment variable that must be set before the program starts. The chosen path is shared by
 * both tests.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void valuesRoundTripThroughTheRedirectedFile()
    {
        const QString path = QDir::current().absoluteFilePath("reg/redirected.ini");
        QFile::remove(path);
        Registry::setFilePath(path);
        QCOMPARE(Registry::filePath(), path);

        QVERIFY(!Registry::contains("Lang"));
        QCOMPARE(Registry::value("Lang", "").toString(), QString());
        Registry::setValue("Lang", "cn");
        // The file must exist as soon as setValue returns, not at some later flush.
        QVERIFY(QFile::exists(path));
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("Lang").toString(), QString("cn"));
        QCOMPARE(Registry::value("Lang").toString(), QString("cn"));

        Registry::remove("Lang");
        QVERIFY(!Registry::contains("Lang"));
        // Ends the redirection, because the next test expects the path from the environment.
        Registry::setFilePath(QString());
    }

    void environmentChoosesTheFileAndNoFileIsNamedAfterTheKey()
    {
        QVERIFY(!qEnvironmentVariable("ZANTOR_REGISTRY_FILE").isEmpty());
        QCOMPARE(Registry::filePath(), qEnvironmentVariable("ZANTOR_REGISTRY_FILE"));
        // In an INI file a bare comma separates list items, so this text must come back as one
        // string.
        Registry::setValue("LVRT", "1,2;3");
        QCOMPARE(Registry::value("LVRT").toString(), QString("1,2;3"));
        QVERIFY(QDir::current().entryList({"HKEY*"}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_Registry.moc"
