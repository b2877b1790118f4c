/*
 * Checks where settings are stored, how the output directory is worked out from its stored value,
 * and two small helpers. The settings object is shared by all tests and keeps its values between
 * them, so each output directory test first stores the value it depends on. Reading path() can
 * have side effects: it may create the directory and rewrite or clear the setting, which is why
 * tests look at stored() after it.
 */
#include "app/services/AppHelpers.h"
#include "app/services/AppSettings.h"
#include "app/services/OutputDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestAppSettings : public QObject
{
    Q_OBJECT

private:
    QString appDir() const { return QCoreApplication::applicationDirPath(); }
    void store(const QString& value)
    {
        AppSettings::instance().setValue(OutputDirectory::settingsKey(), value);
        AppSettings::instance().sync();
    }
    QString stored() const { return AppSettings::instance().value(OutputDirectory::settingsKey()).toString(); }

private slots:
    void settingsFileLivesBesideTheExecutable()
    {
        // The environment variable, when set, takes the place of the default file in config beside
        // the executable.
        const QString expected = qEnvironmentVariable("ZANTOR_SETTINGS_FILE",
                                                      QDir(appDir()).absoluteFilePath("config/app.ini"));
        QCOMPARE(QFileInfo(AppSettings::instance().fileName()).absoluteFilePath(), expected);
        AppSettings::instance().setValue("ui_main/lwidth", 260);
        QCOMPARE(AppSettings::instance().value("ui_main/lwidth").toInt(), 260);
        QCOMPARE(AppSettings::instance().value("no/such", 7).toInt(), 7);
    }

    void emptyOutputUsesTheApplicationDirectory()
    {
        store(QString());
        QCOMPARE(OutputDirectory::instance().path(), appDir());
        QCOMPARE(OutputDirectory::instance().filePath("report.pdf"), appDir() + "/report.pdf");
        QCOMPARE(OutputDirectory::instance().filePath("/abs/x.csv"), QString("/abs/x.csv"));
    }

    void relativeOutputIsResolvedCreatedAndWrittenBack()
    {
        const QString expected = QDir::cleanPath(appDir() + "/exports-test");
        // Leftovers of an earlier run are removed first, so that the directory found below must
        // have been made by path().
        QDir(expected).removeRecursively();
        store("exports-test");
        QCOMPARE(OutputDirectory::instance().path(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(stored(), expected);
        QDir(expected).removeRecursively();
    }

    void absoluteOutputIsCleanedNotWrittenBack()
    {
        QTemporaryDir dir;
        store(dir.path() + "/");
        QCOMPARE(OutputDirectory::instance().path(), dir.path());
        // Only the returned path loses its trailing slash; the setting keeps the text as it was
        // entered.
        QCOMPARE(stored(), dir.path() + "/");
    }

    void unusableOutputIsDropped()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("plain-file");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // A regular file cannot serve as a directory, so path() falls back to the application
        // directory and empties the setting.
        store(file);
        QCOMPARE(OutputDirectory::instance().path(), appDir());
        QCOMPARE(stored(), QString());
    }

    void setPathAcceptsOneMissingLevelOnly()
    {
        QTemporaryDir dir;
        OutputDirectory::instance().setPath(dir.filePath("new"));
        QCOMPARE(stored(), dir.filePath("new"));
        // setPath only stores the value; the directory is made on the next path() call.
        QVERIFY(!QFileInfo::exists(dir.filePath("new")));
        QCOMPARE(OutputDirectory::instance().path(), dir.filePath("new"));
        QVERIFY(QFileInfo(dir.filePath("new")).isDir());

        // Here both "a" and "b" are missing. One missing level is accepted, two are not, and the
        // setting ends up empty instead of keeping the earlier path.
        OutputDirectory::instance().setPath(dir.filePath("a/b"));
        QCOMPARE(stored(), QString());
        QVERIFY(!OutputDirectory::instance().isWritableDir("  "));
    }

    void toIntList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("margins") << "9,9,9,9" << QList<int>{9, 9, 9, 9};
        QTest::newRow("empty part dropped") << "1,,2" << QList<int>{1, 2};
        // A part that is not a number counts as 0, while an empty part is left out, so the result
        // can be shorter than the list of parts.
        QTest::newRow("not a number") << "a,3" << QList<int>{0, 3};
        QTest::newRow("empty") << "" << QList<int>{};
    }

    void toIntList()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::toIntList(text), expected);
    }

    void compactUuidIs32LowerHexDigits()
    {
        const QRegularExpression pattern("^[0-9a-f]{32}$");
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString id = compactUuid();
            QVERIFY2(pattern.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // A set drops duplicates, so 50 entries mean that no id came twice.
        QCOMPARE(seen.size(), 50);
    }
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_AppSettings.moc"
