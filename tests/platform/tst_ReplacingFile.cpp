// The program's one writer of whole files: a file is replaced whole or left as it was, whether
// the device is full, the folder refuses the file or the writing process is killed inside the
// write; a killed writer's scratch file goes at the next write of the same file, one still being
// written stays; and a set of files is put into place all or none.
#include "platform/ReplacedFile.h"
#include "platform/ReplacingFile.h"
#include "platform/StagedFiles.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/KilledInsideTheWrite.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOld = "the file as it was before\n";

// 256 KB of text lines, in pieces as a text stream writes them.
QByteArray manyLines()
{
    QByteArray text;
    for (int i = 0; text.size() < 256 * 1024; ++i)
        text += "line " + QByteArray::number(i) + ", measured value " + QByteArray::number(i * 0.25) + "\n";
    return text;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The three ways a file is written: through the device, as bytes held in memory, and by a
// "library" that opens the temporary path itself (and checks its writes, as HDF5 does).
bool writeBy(const QString& how, const QString& path, const QByteArray& bytes, QString* reason)
{
    if (how == QLatin1String("bytes"))
        return ReplacedFile::writeBytes(path, bytes, reason);
    ReplacingFile file(path);
    if (how == QLatin1String("stream")) {
        if (!file.open(reason, QIODevice::Text))
            return false;
        QTextStream out(file.device());
        for (qsizetype at = 0; at < bytes.size(); at += 1000)
            out << QString::fromLatin1(bytes.mid(at, 1000));
        out.flush();
        return file.commit(reason);
    }
    if (!file.reservePath(reason))
        return false;
    QFile library(file.temporaryPath());
    if (!library.open(QIODevice::WriteOnly) || library.write(bytes) != bytes.size() || !library.flush()) {
        *reason = file.shortWriteReason();
        return false;
    }
    library.close();
    return file.commit(reason);
}

// The child of killedInsideTheWrite: the write of a file larger than the limit.
int writeUntilKilled(const QString& how, const QString& path)
{
    KilledInsideTheWrite::limitFilesTo(16 * 1024);
    QString reason;
    writeBy(how, path, manyLines(), &reason);
    return 3;
}

}

class TestReplacingFile : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWholeFileInEveryWay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stream") << "stream";
        QTest::newRow("bytes") << "bytes";
        QTest::newRow("library") << "library";
    }

    // A new file gets the usual rights; a replaced one keeps what the old one had.
    void writesTheWholeFileInEveryWay()
    {
        QFETCH(QString, how);
        const QString dir = TestPaths::freshDir(QStringLiteral("whole-") + how);
        const QString path = dir + QStringLiteral("/out.csv");
        QString reason;
        QVERIFY2(writeBy(how, path, manyLines(), &reason), qPrintable(reason));
        QCOMPARE(FileContents::read(path), manyLines());
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY2(writeBy(how, path, kOld, &reason), qPrintable(reason));
        QCOMPARE(FileContents::read(path), kOld);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QCOMPARE(filesIn(dir), QStringList{"out.csv"});
    }

    void aFullDeviceKeepsTheOldFile_data() { writesTheWholeFileInEveryWay_data(); }

    // A device that takes no more: the write fails with the system's reason, the old file is
    // whole and nothing else is left in the folder.
    void aFullDeviceKeepsTheOldFile()
    {
        QFETCH(QString, how);
        const QString dir = TestPaths::freshDir(QStringLiteral("full-") + how);
        const QString path = dir + QStringLiteral("/out.csv");
        FileContents::write(path, kOld);
        QString reason;
        {
            FileSizeLimit limit(16 * 1024);
            QVERIFY(!writeBy(how, path, manyLines(), &reason));
        }
        QCOMPARE(reason, QStringLiteral("File too large"));
        QCOMPARE(FileContents::read(path), kOld);
        QCOMPARE(filesIn(dir), QStringList{"out.csv"});
        // Without a file before, there is none after.
        QFile::remove(path);
        {
            FileSizeLimit limit(16 * 1024);
            QVERIFY(!writeBy(how, path, manyLines(), &reason));
        }
        QCOMPARE(filesIn(dir), QStringList());
    }

    void killedInsideTheWrite_data() { writesTheWholeFileInEveryWay_data(); }

    // The writing process killed by the kernel inside the write: the old file is whole. A library
    // that writes the temporary path itself leaves its scratch file behind; the next write of the
    // same file takes it away, and one of another file stays.
    void killedInsideTheWrite()
    {
        QFETCH(QString, how);
        const QString dir = TestPaths::freshDir(QStringLiteral("killed-") + how);
        const QString path = dir + QStringLiteral("/out.csv");
        FileContents::write(path, kOld);
        FileContents::write(dir + QStringLiteral("/.other.csv.AbC123"), "another file's scratch");
        QVERIFY(KilledInsideTheWrite::runChild({QStringLiteral("--write-until-killed"), how, path}));
        QCOMPARE(FileContents::read(path), kOld);
        const QStringList left = filesIn(dir);
        if (how == QLatin1String("library")) {
            QCOMPARE(left.size(), 3);
            QVERIFY2(QRegularExpression(QStringLiteral("^\\.out\\.csv\\.[A-Za-z0-9]{6}$")).match(left.at(1)).hasMatch(),
                     qPrintable(left.join(QLatin1Char(' '))));
        } else {
            QCOMPARE(left, (QStringList{".other.csv.AbC123", "out.csv"}));
        }
        QString reason;
        QVERIFY2(writeBy(how, path, manyLines(), &reason), qPrintable(reason));
        QCOMPARE(FileContents::read(path), manyLines());
        QCOMPARE(filesIn(dir), (QStringList{".other.csv.AbC123", "out.csv"}));
    }

    // A scratch file that a live writer still writes (in this program or another) is not taken
    // for a stale one by a second writer of the same file.
    void aScratchFileInUseStays()
    {
        const QString dir = TestPaths::freshDir(QStringLiteral("in-use"));
        const QString path = dir + QStringLiteral("/book.xlsx");
        ReplacingFile first(path);
        QString reason;
        QVERIFY(first.reservePath(&reason));
        FileContents::write(first.temporaryPath(), "the first writer's workbook");
        QVERIFY2(ReplacedFile::writeBytes(path, "the second writer's workbook", &reason), qPrintable(reason));
        QVERIFY(QFileInfo::exists(first.temporaryPath()));
        QVERIFY2(first.commit(&reason), qPrintable(reason));
        QCOMPARE(FileContents::read(path), QByteArray("the first writer's workbook"));
        QCOMPARE(filesIn(dir), QStringList{"book.xlsx"});
    }

    // What the writer refuses, with the reason; the old file stays in every case.
    void failuresSayWhy()
    {
        const QString dir = TestPaths::freshDir(QStringLiteral("refused"));
        QString reason;
        QVERIFY(!ReplacedFile::writeBytes(dir + QStringLiteral("/missing/out.csv"), kOld, &reason));
        QCOMPARE(reason, QStringLiteral("No such file or directory"));
        ReplacingFile library(dir + QStringLiteral("/missing/out.h5"));
        QVERIFY(!library.reservePath(&reason));
        QCOMPARE(reason, QStringLiteral("No such file or directory"));

        // A library that wrote nothing.
        FileContents::write(dir + QStringLiteral("/out.h5"), kOld);
        ReplacingFile empty(dir + QStringLiteral("/out.h5"));
        QVERIFY(empty.reservePath(&reason));
        QVERIFY(!empty.commit(&reason));
        QCOMPARE(reason, QStringLiteral("nothing was written"));
        QCOMPARE(FileContents::read(dir + QStringLiteral("/out.h5")), kOld);

        // A folder where the file should go.
        QVERIFY(QDir(dir).mkpath(QStringLiteral("taken.csv/inside")));
        QVERIFY(!ReplacedFile::writeBytes(dir + QStringLiteral("/taken.csv"), kOld, &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(QFileInfo(dir + QStringLiteral("/taken.csv/inside")).isDir());

        // A pipe under the name is no file to replace; a link leads to the file it points to.
        const QByteArray pipe = QFile::encodeName(dir + QStringLiteral("/pipe.csv"));
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        QVERIFY(!ReplacedFile::writeBytes(dir + QStringLiteral("/pipe.csv"), kOld, &reason));
        QCOMPARE(reason, QStringLiteral("it is not a plain file"));
        QVERIFY(!ReplacingFile(dir + QStringLiteral("/pipe.csv")).reservePath(&reason));
        struct stat pipeStat {};
        QVERIFY(lstat(pipe.constData(), &pipeStat) == 0 && S_ISFIFO(pipeStat.st_mode));
        QVERIFY(::unlink(pipe.constData()) == 0);
        FileContents::write(dir + QStringLiteral("/real.csv"), kOld);
        QVERIFY(QFile::link(dir + QStringLiteral("/real.csv"), dir + QStringLiteral("/link.csv")));
        QVERIFY2(ReplacedFile::writeBytes(dir + QStringLiteral("/link.csv"), "through the link", &reason), qPrintable(reason));
        QVERIFY(QFileInfo(dir + QStringLiteral("/link.csv")).isSymLink());
        QCOMPARE(FileContents::read(dir + QStringLiteral("/real.csv")), QByteArray("through the link"));
        QVERIFY(QFile::remove(dir + QStringLiteral("/link.csv")) && QFile::remove(dir + QStringLiteral("/real.csv")));

        // Dropped without a commit.
        {
            ReplacingFile dropped(dir + QStringLiteral("/out.h5"));
            QVERIFY(dropped.open(&reason));
            dropped.device()->write("never seen");
        }
        QCOMPARE(FileContents::read(dir + QStringLiteral("/out.h5")), kOld);
        QCOMPARE(filesIn(dir), QStringList{"out.h5"});
    }

    // Files of a set are whole and on the disk before the first one is put into place: a full
    // device while the second one is written leaves both earlier files as they were.
    void aSetIsPutIntoPlaceAllOrNone()
    {
        const QString dir = TestPaths::freshDir(QStringLiteral("set"));
        FileContents::write(dir + QStringLiteral("/e.cfg"), "old cfg");
        FileContents::write(dir + QStringLiteral("/e.dat"), "old dat");
        QString reason;
        {
            StagedFiles set;
            ReplacingFile* cfg = set.stage(dir + QStringLiteral("/e.cfg"), &reason);
            QVERIFY(cfg);
            cfg->device()->write("new cfg");
            ReplacingFile* dat = set.stage(dir + QStringLiteral("/e.dat"), &reason);
            QVERIFY(dat);
            FileSizeLimit limit(16 * 1024);
            dat->device()->write(manyLines());
            QVERIFY(!set.commit(&reason));
        }
        QCOMPARE(reason, dir + QStringLiteral("/e.dat: File too large"));
        QCOMPARE(FileContents::read(dir + QStringLiteral("/e.cfg")), QByteArray("old cfg"));
        QCOMPARE(FileContents::read(dir + QStringLiteral("/e.dat")), QByteArray("old dat"));
        QCOMPARE(filesIn(dir), (QStringList{"e.cfg", "e.dat"}));

        StagedFiles set;
        set.stage(dir + QStringLiteral("/e.cfg"), &reason)->device()->write("new cfg");
        set.stage(dir + QStringLiteral("/e.dat"), &reason)->device()->write("new dat");
        QVERIFY2(set.commit(&reason), qPrintable(reason));
        QCOMPARE(FileContents::read(dir + QStringLiteral("/e.cfg")), QByteArray("new cfg"));
        QCOMPARE(FileContents::read(dir + QStringLiteral("/e.dat")), QByteArray("new dat"));
        QCOMPARE(filesIn(dir), (QStringList{"e.cfg", "e.dat"}));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--write-until-killed") == 0)
        return writeUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestReplacingFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ReplacingFile.moc"
