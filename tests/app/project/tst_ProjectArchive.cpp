/*
 * Checks that packing a folder into a project archive and unpacking it either succeeds whole or
 * leaves what was there untouched. Well-formed archives come from ProjectArchive::compress; the
 * bad ones are built with QuaZip directly, because their entry names, link attributes and sizes
 * have to be forged. A refused extraction must return false, fill the error text and keep the open
 * project's tmp.ini. The hostile and oversized cases also list the parent folder, to catch
 * anything left beside the project. The test functions work in folders of their own from
 * TestPaths::freshDir.
 */
#include "app/ProjectArchive.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile::open does not create missing folders, so the parent path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    // A missing file and an empty one both give an empty array, so a check that a file survived
    // needs non-empty expected content.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive written entry by entry, so names no honest writer would produce can be tried.
void writeCraftedArchive(const QString& path, const QList<QPair<QString, QByteArray>>& files, bool asLink = false)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& file : files) {
        QuaZipFile out(&zip);
        QuaZipNewInfo info(file.first);
        // The upper 16 bits of the external attributes hold the Unix mode: 0120000 marks a
        // symbolic link, 0777 its permissions. The flag goes on every entry of the archive, and
        // the entry's bytes then stand for the link's target.
        if (asLink)
            info.externalAttr = (0120777u << 16);
        QVERIFY(out.open(QIODevice::WriteOnly, info));
        out.write(file.second);
        out.close();
    }
    // Closing writes the central directory, which a reader needs to find the entries.
    zip.close();
}

// An entry stored as given, compressed, under a declared size that need not be true.
void writeDeclaredEntry(const QString& path, const QByteArray& content, qulonglong declaredSize)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    QuaZipFile out(&zip);
    QuaZipNewInfo info(QStringLiteral("big.csv"));
    info.uncompressedSize = declaredSize;
    // qCompress gives a zlib stream: 4 bytes of length, 2 of header, the raw deflate data, 4 of check sum.
    const QByteArray zlib = qCompress(content, 9);
    // Starts after the 4 + 2 leading bytes and leaves out the last 4, so 10 go in all: a 100-byte
    // result gives 90 bytes from offset 6.
    const QByteArray deflated = zlib.mid(6, zlib.size() - 10);
    // Taken over the real content, so that in a forged entry the size alone is untrue.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
    // The final true opens the entry raw: QuaZip stores the bytes as given and takes size and
    // check sum from the caller, which is what lets declaredSize differ from the content.
    QVERIFY(out.open(QIODevice::WriteOnly, info, nullptr, crc, Z_DEFLATED, 9, true));
    out.write(deflated);
    out.close();
    zip.close();
}

} // namespace

class TestProjectArchive : public QObject
{
    Q_OBJECT

private slots:
    void roundTripReplacesTheFolder()
    {
        const QString root = TestPaths::freshDir("roundtrip");
        writeFile(root + "/tmp/tmp.ini", "doc");
        writeFile(root + "/tmp/" + QString(32, 'a') + ".csv", "a,b");
        const QString archive = root + "/project.mv";
        QVERIFY(ProjectArchive::compress(archive, root + "/tmp"));
        QStringList names = ProjectArchive::entries(archive);
        // The order of entries in the archive is not part of the check, so both sides are compared
        // sorted.
        names.sort();
        QCOMPARE(names, QStringList({QString(32, 'a') + ".csv", "tmp.ini"}));

        // Extraction replaces the folder rather than merging into it, so this file must be gone
        // afterwards.
        writeFile(root + "/open/stale.txt", "from another project");
        QString error;
        QVERIFY2(ProjectArchive::extract(archive, root + "/open", &error), qPrintable(error));
        QCOMPARE(readFile(root + "/open/tmp.ini"), QByteArray("doc"));
        QVERIFY(!QFile::exists(root + "/open/stale.txt"));
    }

    void failedCompressionKeepsThePreviousArchive()
    {
        const QString root = TestPaths::freshDir("keep");
        writeFile(root + "/tmp/tmp.ini", "v1");
        const QString archive = root + "/project.mv";
        QVERIFY(ProjectArchive::compress(archive, root + "/tmp"));
        const QByteArray before = readFile(archive);
        QString error;
        QVERIFY(!ProjectArchive::compress(archive, root + "/missing", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(archive), before);
        // Hidden files are listed too, so a half-written temporary archive left beside the old one
        // would fail here.
        QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList({"project.mv"}));
    }

    void hostileArchivesWriteNothing_data()
    {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<bool>("asLink");
        QTest::newRow("parent folder") << "../x" << false;
        // Seen from work/tmp this is work/config/ribbon.json: the first ".." cancels "sub", the
        // second leaves tmp.
        QTest::newRow("deeper escape") << "sub/../../config/ribbon.json" << false;
        QTest::newRow("absolute path") << "/tmp/zantor-absolute-entry" << false;
        QTest::newRow("backslash path") << "..\\x" << false;
        QTest::newRow("symbolic link") << "link" << true;
    }

    void hostileArchivesWriteNothing()
    {
        QFETCH(QString, entryName);
        QFETCH(bool, asLink);
        const QString root = TestPaths::freshDir("hostile");
        writeFile(root + "/work/tmp/tmp.ini", "current project");
        const QString archive = root + "/bad.mv";
        // The harmless entry comes first: an extractor that checked names only as it wrote would
        // already have replaced tmp.ini with "evil" before reaching the bad one.
        writeCraftedArchive(archive, {{"tmp.ini", "evil"}, {entryName, "/etc/passwd"}}, asLink);

        QString error;
        QVERIFY(!ProjectArchive::extract(archive, root + "/work/tmp", &error));
        QVERIFY(error.contains("outside"));
        QCOMPARE(readFile(root + "/work/tmp/tmp.ini"), QByteArray("current project"));
        QVERIFY(!QFile::exists(root + "/work/x"));
        QVERIFY(!QFile::exists(root + "/x"));
        QVERIFY(!QFile::exists("/tmp/zantor-absolute-entry"));
        // Catches strays under any name, such as a config folder or a temporary extraction folder.
        QCOMPARE(QDir(root + "/work").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"tmp"}));
    }

    // Each case is refused before its expansion fills the disk, and the open project stays.
    void oversizedArchivesWriteNothing_data()
    {
        QTest::addColumn<int>("megabytes");     // zeros in the entry
        QTest::addColumn<qulonglong>("declared"); // its declared size; 0: the true one
        QTest::addColumn<qint64>("limit");      // -1: the default (free space, project maximum)
        QTest::addColumn<QString>("message");
        QTest::newRow("past the limit") << 2 << qulonglong(0) << qint64(1024 * 1024) << "expands to more than the 1 MB";
        // The content is only 1 MB, so it is the declared 4294967295 bytes that must cause the
        // refusal.
        QTest::newRow("declares 4 GB") << 1 << qulonglong(0xFFFFFFFFu) << qint64(-1) << "expands to more than";
        // The declared 1000 bytes pass any size limit; that 2097152 follow shows only while the
        // data is being expanded.
        QTest::newRow("holds more than it declares") << 2 << qulonglong(1000) << qint64(-1) << "damaged";
    }

    void oversizedArchivesWriteNothing()
    {
        QFETCH(int, megabytes);
        QFETCH(qulonglong, declared);
        QFETCH(qint64, limit);
        QFETCH(QString, message);
        const QString root = TestPaths::freshDir("oversized");
        writeFile(root + "/work/tmp/tmp.ini", "current project");
        const QString archive = root + "/bomb.mv";
        const QByteArray zeros(megabytes * 1024 * 1024, '\0');
        writeDeclaredEntry(archive, zeros, declared ? declared : qulonglong(zeros.size()));

        QString error;
        QVERIFY(!ProjectArchive::extract(archive, root + "/work/tmp", &error, limit));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(readFile(root + "/work/tmp/tmp.ini"), QByteArray("current project"));
        QCOMPARE(QDir(root + "/work").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"tmp"}));

        // Within its limit, the same kind of archive extracts.
        if (!declared) {
            // The limit is inclusive: 2097152 bytes are accepted under a limit of exactly 2097152.
            // The same file was refused above at 1048576, so the limit alone made the difference.
            QVERIFY2(ProjectArchive::extract(archive, root + "/work/tmp", &error, zeros.size()), qPrintable(error));
            QCOMPARE(QFileInfo(root + "/work/tmp/big.csv").size(), zeros.size());
        }
    }

    void notAZipIsRefused()
    {
        const QString root = TestPaths::freshDir("notzip");
        writeFile(root + "/tmp/tmp.ini", "current");
        writeFile(root + "/plain.mv", "this is not a zip file");
        QString error;
        QVERIFY(!ProjectArchive::extract(root + "/plain.mv", root + "/tmp", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(root + "/tmp/tmp.ini"), QByteArray("current"));
    }
};

QTEST_GUILESS_MAIN(TestProjectArchive)
#include "tst_ProjectArchive.moc"
