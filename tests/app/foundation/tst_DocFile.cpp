/*
 * Checks the binary project file: its exact bytes, the round trip through save and load, record
 * order, older records and the refusal of damaged input. A file holds a leading 32-bit number, a
 * counted list of devices, a counted list of tests and three byte arrays, all in QDataStream form.
 * Helpers build such streams by hand, so that tests can load files that save() itself would not
 * write. Comparing saved files byte for byte shows whether two documents hold the same content.
 */
#include "app/DocFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Ids in the form that load() accepts: 32 lower-case characters that are also hex digits. The
// damaged cases below show a path and an upper-case id being refused.
const QString idA = QString(32, 'a');
const QString idB = QString(32, 'b');
const QString idC = QString(32, 'c');

QByteArray readAll(const QString& path)
{
    // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
    // instead of stopping the run.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // QVERIFY returns from the function it stands in, so this helper has to return void, and a
    // failure leaves only the helper, not the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A layout of splitters nested levels deep, compressed the way the docking layer stores it.
QByteArray nestedLayout(int levels)
{
    QByteArray xml = "<DockingState version=\"0\" format=\"1\">";
    for (int i = 0; i < levels; ++i)
        xml += "<Splitter orientation=\"h\" sizes=\"\">";
    for (int i = 0; i < levels; ++i)
        xml += "</Splitter>";
    xml += "</DockingState>";
    // qCompress writes the uncompressed length in four bytes ahead of the zlib data.
    return qCompress(xml, 9);
}

QByteArray documentWithLayout(const QByteArray& layout)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // No devices and no tests, then the three byte arrays; the middle one is loaded as dockState.
    out << qint32(2) << qint64(0) << qint64(0) << QByteArray() << layout << QByteArray();
    return bytes;
}

void fillSample(DocFile& doc)
{
    doc.addEquipment(idA, 4, "Bench-192.168.1.10", "192.168.1.10", "30000", 12.5);
    doc.addEquipment(idB, 0, "Field", "10.0.0.2", "30001", 20.0);
    doc.addTest(idC, 0, "VRT-LVRT", "192.168.1.10", "30000");
    doc.mainWindowState = QByteArray("main", 4);
    // Left null on purpose: QDataStream writes a null array differently from an empty one, and the
    // round trip test checks that it comes back null.
    doc.dockState = QByteArray();
    doc.centralDockState = QByteArray("c", 1);
}

} // namespace

class TestDocFile : public QObject
{
    Q_OBJECT

private slots:
    void emptyDocumentIsExactly32Bytes()
    {
        DocFile doc;
        const QString path = QDir::current().absoluteFilePath("empty.ini");
        QVERIFY(doc.save(path));
        // 4 bytes for the leading number, 8 for each of the two counts and 4 for each null array:
        // 4 + 16 + 12 = 32. QDataStream marks a null QByteArray with the length ffffffff.
        const QByteArray expected = QByteArray::fromHex("00000002"
                                                        "0000000000000000"
                                                        "0000000000000000"
                                                        "ffffffff"
                                                        "ffffffff"
                                                        "ffffffff");
        QCOMPARE(readAll(path), expected);
    }

    void saveLoadSaveGivesIdenticalBytes()
    {
        DocFile doc;
        fillSample(doc);
        const QString first = QDir::current().absoluteFilePath("first.ini");
        const QString second = QDir::current().absoluteFilePath("second.ini");
        QVERIFY(doc.save(first));

        DocFile loaded;
        QVERIFY(loaded.load(first));
        QCOMPARE(loaded.projectPath, first);
        QCOMPARE(loaded.equipments.size(), 2);
        QCOMPARE(loaded.equipments.orderedKeys(), QStringList({idA, idB}));
        QCOMPARE(loaded.equipments.value(idA)->value, 12.5);
        QCOMPARE(loaded.equipments.value(idA)->modelIndex, 4);
        QCOMPARE(loaded.tests.value(idC)->name, QString("VRT-LVRT"));
        QVERIFY(loaded.dockState.isNull());
        QVERIFY(loaded.save(second));
        // Equal bytes cover each saved field and the record order, also those not compared one by
        // one above.
        QCOMPARE(readAll(second), readAll(first));
    }

    void orderAndReplacement()
    {
        DocFile doc;
        fillSample(doc);
        doc.addEquipment(idA, 1, "Replaced", "1.1.1.1", "1", 20.0);
        // Adding under a known id replaces the record but keeps its place, so idA stays first.
        QCOMPARE(doc.equipments.orderedKeys(), QStringList({idA, idB}));
        QCOMPARE(doc.equipments.value(idA)->name, QString("Replaced"));

        // An update changes the connection data and keeps the name.
        QVERIFY(doc.updateEquipment(idA, "2.2.2.2", "2", 5.0));
        QCOMPARE(doc.equipments.value(idA)->name, QString("Replaced"));
        // value() gives access to the stored record itself, so this renames the device inside the
        // document.
        doc.equipments.value(idB)->name = "Bench-A";
        doc.updateEquipment(idB, "10.0.0.3", "3", 1.0);
        QCOMPARE(doc.equipments.value(idB)->name, QString("Bench-A")); // the alias is not cut at "-"
        QCOMPARE(doc.equipments.value(idB)->ip, QString("10.0.0.3"));
        QVERIFY(doc.containsEquipmentIp("10.0.0.3"));
        QVERIFY(!doc.containsEquipmentIp("10.0.0.2"));

        // idA belongs to a device, and tests are looked up in their own list, so the update finds
        // nothing and reports false.
        QVERIFY(!doc.updateTest(idA, "x", "y"));
        QVERIFY(doc.updateTest(idC, "9.9.9.9", "9"));
        QCOMPARE(doc.tests.value(idC)->name, QString("VRT-LVRT"));
        QVERIFY(doc.containsTestName("VRT-LVRT"));
        // Removing an unknown id counts as success, unlike updating one.
        QVERIFY(doc.removeTest("nothing"));
        QVERIFY(doc.removeEquipment(idA));
        QCOMPARE(doc.equipments.orderedKeys(), QStringList({idB}));
    }

    void versionOneRecordAndRepeatedKey()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The count is the number of records in the stream, not of distinct ids: three records
        // here give two devices.
        out << qint32(2) << qint64(3);
        // The number after the key is the record's version. A version 1 record ends with the port,
        // while version 2 adds a double after it.
        out << idA << qint32(1) << idA << qint32(2) << QString("Old") << QString("1.2.3.4") << QString("30000");
        out << idB << qint32(2) << idB << qint32(3) << QString("B") << QString("5.6.7.8") << QString("1") << 7.5;
        out << idA << qint32(2) << idA << qint32(4) << QString("New") << QString("1.2.3.4") << QString("2") << 1.0;
        out << qint64(0) << QByteArray() << QByteArray() << QByteArray();
        const QString path = QDir::current().absoluteFilePath("v1.ini");
        writeAll(path, bytes);

        DocFile doc;
        QVERIFY(doc.load(path));
        // The later record for idA wins and also moves to the end, giving B, A. This differs from
        // addEquipment, which keeps the old place.
        QCOMPARE(doc.equipments.orderedKeys(), QStringList({idB, idA}));
        QCOMPARE(doc.equipments.value(idA)->name, QString("New"));
        QCOMPARE(doc.equipments.value(idB)->value, 7.5);

        QByteArray v1only;
        QDataStream o2(&v1only, QIODevice::WriteOnly);
        o2 << qint32(2) << qint64(1) << idA << qint32(1) << idA << qint32(2) << QString("Old") << QString("ip")
           << QString("p") << qint64(0) << QByteArray() << QByteArray() << QByteArray();
        writeAll(path, v1only);
        QVERIFY(doc.load(path));
        // A version 1 record has no value of its own, so it gets 20.0. The same document held 1.0
        // for this id from the load before, so the result also shows that loading replaces the old
        // record.
        QCOMPARE(doc.equipments.value(idA)->value, 20.0);
    }

    void damagedFilesAreRefusedAndLeaveTheDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        DocFile sample;
        fillSample(sample);
        const QString path = QDir::current().absoluteFilePath("sample.ini");
        sample.save(path);
        const QByteArray good = readAll(path);

        QByteArray hugeCount;
        QDataStream a(&hugeCount, QIODevice::WriteOnly);
        // Announces one record but supplies only four bytes for it.
        a << qint32(2) << qint64(1) << 40;
        QByteArray negativeCount;
        QDataStream b(&negativeCount, QIODevice::WriteOnly);
        b << qint32(2) << qint64(-5);
        QByteArray pathId;
        QDataStream c(&pathId, QIODevice::WriteOnly);
        // The key and the id inside the record agree and the rest of the stream is complete, so
        // only the form of the id can cause the refusal.
        c << qint32(2) << qint64(1) << QString("../../etc") << qint32(2) << QString("../../etc") << qint32(0)
          << QString("n") << QString("i") << QString("p") << 1.0 << qint64(0) << QByteArray() << QByteArray()
          << QByteArray();
        QByteArray upperId;
        QDataStream d(&upperId, QIODevice::WriteOnly);
        // The same idea in the list of tests: no devices, then one test whose id differs from a
        // valid one only in letter case.
        d << qint32(2) << qint64(0) << qint64(1) << QString(32, 'A') << qint32(1) << QString(32, 'A') << qint32(0)
          << QString("t") << QString("i") << QString("p") << QByteArray() << QByteArray() << QByteArray();

        QByteArray otherKey;
        QDataStream e(&otherKey, QIODevice::WriteOnly);
        // Both ids are well formed, but the record is filed under idA and names idB.
        e << qint32(2) << qint64(1) << idA << qint32(2) << idB << qint32(0) << QString("n") << QString("i")
          << QString("p") << 1.0 << qint64(0) << QByteArray() << QByteArray() << QByteArray();
        QByteArray otherTestKey;
        QDataStream f(&otherTestKey, QIODevice::WriteOnly);
        f << qint32(2) << qint64(0) << qint64(1) << idC << qint32(1) << idA << qint32(0) << QString("t")
          << QString("i") << QString("p") << QByteArray() << QByteArray() << QByteArray();
        // A few kilobytes each: a layout nested 20 000 deep, and one that expands to 4 MB of blanks.
        const QByteArray deep = nestedLayout(20000);
        // 4 << 20 is 4194304 blanks, four times the 1048576 bytes that a layout may expand to.
        const QByteArray blanks = qCompress("<DockingState version=\"0\" format=\"1\">" +
                                                QByteArray(4 << 20, ' ') + "</DockingState>",
                                            9);
        // Both stay under 10000 bytes when compressed, so the size of the file alone would not
        // give them away.
        QVERIFY(deep.size() < 10000 && blanks.size() < 10000);

        // An empty reason means that only the start of the error text is checked; the rows with a
        // reason compare the whole message.
        QTest::newRow("truncated in a record") << good.left(good.size() / 2) << QString();
        // Three bytes less leave the last byte array incomplete while everything before it is
        // still readable.
        QTest::newRow("truncated layouts") << good.left(good.size() - 3) << QString();
        QTest::newRow("count larger than the file") << hugeCount << QString();
        QTest::newRow("negative count") << negativeCount << QString();
        QTest::newRow("path as device id") << pathId << QString();
        QTest::newRow("upper-case test id") << upperId << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("device filed under another id")
            << otherKey << QString("a device record is filed under another id");
        QTest::newRow("test filed under another id") << otherTestKey << QString("a test record is filed under another id");
        QTest::newRow("layout nested too deep")
            << documentWithLayout(deep) << QString("the dock layout nests deeper than 32 levels");
        QTest::newRow("layout expanding too far")
            << documentWithLayout(blanks) << QString("the dock layout expands to more than 1048576 bytes");
    }

    void damagedFilesAreRefusedAndLeaveTheDocument()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString bad = QDir::current().absoluteFilePath("bad.ini");
        writeAll(bad, bytes);

        DocFile doc;
        fillSample(doc);
        const QString before = QDir::current().absoluteFilePath("before.ini");
        // The document is saved before and after the refused load. Equal files show that nothing
        // from the bad file was taken over, not even the records read before the damage.
        QVERIFY(doc.save(before));
        QVERIFY(!doc.load(bad));
        QVERIFY(doc.lastError().startsWith("file load failed"));
        if (!reason.isEmpty())
            QCOMPARE(doc.lastError(), "file load failed: " + reason);
        const QString after = QDir::current().absoluteFilePath("after.ini");
        QVERIFY(doc.save(after));
        QCOMPARE(readAll(after), readAll(before));
        // A successful load sets projectPath. A refused one must not, and the two saves leave it
        // empty as well.
        QVERIFY(doc.projectPath.isEmpty());
    }

    void layoutsWithinTheLimitsLoad()
    {
        // The deepest layout allowed, and a saved one of the usual kind, plain or compressed.
        const QByteArray plain = "<DockingState version=\"0\" format=\"1\"><Splitter orientation=\"h\" "
                                 "sizes=\"10,20\"><Area><Dock name=\"a\" closed=\"0\"/></Area></Splitter>"
                                 "</DockingState>";
        // nestedLayout(32) has 32 splitters inside the DockingState element, so that outer element
        // does not count towards the limit of 32.
        for (const QByteArray& layout : {nestedLayout(32), plain, qCompress(plain)}) {
            const QString path = QDir::current().absoluteFilePath("layout.ini");
            writeAll(path, documentWithLayout(layout));
            DocFile doc;
            QVERIFY2(doc.load(path), qPrintable(doc.lastError()));
            // The layout is kept exactly as it was in the file: a compressed one stays compressed
            // after the check.
            QCOMPARE(doc.dockState, layout);
        }
    }

    void missingFileAndUnwritablePath()
    {
        DocFile doc;
        fillSample(doc);
        QVERIFY(!doc.load(QDir::current().absoluteFilePath("does-not-exist.ini")));
        // A missing file leaves the loaded devices in place, just like a damaged one.
        QCOMPARE(doc.equipments.size(), 2);
        // save() does not create missing folders; it returns false and sets the error text.
        QVERIFY(!doc.save(QDir::current().absoluteFilePath("no-such-folder/tmp.ini")));
        QVERIFY(doc.lastError().startsWith("file save failed"));
    }
};

QTEST_GUILESS_MAIN(TestDocFile)
#include "tst_DocFile.moc"
