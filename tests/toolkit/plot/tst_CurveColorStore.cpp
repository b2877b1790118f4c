/*
 * Checks how curve colours and visibility travel between the store in memory and its JSON file.
 * The file keeps the colour groups at its top level and the visibility under "vis" beside them.
 * The store is one shared instance, so file and memory are both reset before each test; a test
 * then writes a file or fills the store, calls load() or save(), and compares the other side.
 */
#include "toolkit/plot/CurveColorStore.h"

#include "tests/support/TestPaths.h"

#include <QtTest>

// writeFile and readFile go around the store, so that a test can see what is really on disk and
// plant content that save() would not write.
class TstCurveColorStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyWithoutFile();
    void savedColourReadsBack();
    void visibilityFollowsTheVisMember();
    void nonObjectFileIsIgnored();
    void curveColorRejectsNonText();

private:
    void writeFile(const QByteArray& content);
    QJsonObject readFile();
};

void TstCurveColorStore::initTestCase()
{
    // The store lives in the per-user configuration folder; give this test its own.
    const QString folder = TestPaths::freshDir("config-home");
    // Set before the store's path is first asked for. The check at the end matters because init()
    // deletes the file at that path: should the path lie elsewhere, it fails and QtTest runs none
    // of the tests.
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QCoreApplication::setOrganizationName("ZantorTest");
    QCoreApplication::setApplicationName("colorstore");
    QVERIFY(CurveColorStore::filePath().startsWith(folder));
}

// Clears both sides, since colours left in the shared instance would otherwise reach the next
// test.
void TstCurveColorStore::init()
{
    QFile::remove(CurveColorStore::filePath());
    CurveColorStore::instance().colors = QJsonObject();
    CurveColorStore::instance().visibility = QJsonObject();
}

// The file is closed, and so flushed, when the function returns; a load() that follows sees the
// whole content.
void TstCurveColorStore::writeFile(const QByteArray& content)
{
    QFile file(CurveColorStore::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file and a file without a JSON object both come back as an empty object.
QJsonObject TstCurveColorStore::readFile()
{
    QFile file(CurveColorStore::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Loading without a file is no error: both maps stay empty and a lookup yields an invalid colour.
void TstCurveColorStore::emptyWithoutFile()
{
    CurveColorStore& store = CurveColorStore::instance();
    store.load();
    QVERIFY(store.colors.isEmpty());
    QVERIFY(store.visibility.isEmpty());
    QVERIFY(!curveColor(store.colors, "LVRT", "U1").isValid());
    QCOMPARE(CurveColorStore::filePath().section('/', -1), QString("curve_colors.json"));
}

void TstCurveColorStore::savedColourReadsBack()
{
    CurveColorStore& store = CurveColorStore::instance();
    // value() returns a copy, so the changed group has to be inserted back. The same holds for the
    // visibility below.
    QJsonObject lvrt = store.colors.value("LVRT").toObject();
    lvrt.insert("U1", QColor(255, 128, 0).name());
    store.colors.insert("LVRT", lvrt);
    QJsonObject vis = store.visibility.value("LVRT").toObject();
    vis.insert("U2", false);
    store.visibility.insert("LVRT", vis);
    store.save();

    const QJsonObject onDisk = readFile();
    // 255, 128 and 0 are ff, 80 and 00 in hexadecimal.
    QCOMPARE(onDisk.value("LVRT").toObject().value("U1").toString(), QString("#ff8000"));
    // The default of true makes a missing entry fail the comparison, which a default of false
    // would hide.
    QCOMPARE(onDisk.value("vis").toObject().value("LVRT").toObject().value("U2").toBool(true), false);
    // No temporary file of the atomic write is left behind.
    QCOMPARE(QDir(QFileInfo(CurveColorStore::filePath()).path()).entryList(QDir::Files).size(), 1);

    // Memory is emptied so that what is read next can come only from the file.
    store.colors = QJsonObject();
    store.visibility = QJsonObject();
    store.load();
    QCOMPARE(curveColor(store.colors, "LVRT", "U1"), QColor(255, 128, 0));
    // U2 has a visibility entry but no colour; the two maps do not stand in for each other.
    QVERIFY(!curveColor(store.colors, "LVRT", "U2").isValid());
    QVERIFY(!curveColor(store.colors, "HVRT", "U1").isValid());
    QCOMPARE(store.visibility.value("LVRT").toObject().value("U2").toBool(true), false);
}

// load() takes the visibility from "vis" if that is an object and otherwise leaves it empty;
// save() writes the member even when it is empty.
void TstCurveColorStore::visibilityFollowsTheVisMember()
{
    CurveColorStore& store = CurveColorStore::instance();
    writeFile(R"({"HVRT": {"Ia": "#00ff00"}})");
    store.load();
    QVERIFY(store.visibility.isEmpty());
    store.save();
    QVERIFY(readFile().value("vis").isObject());
    QVERIFY(readFile().value("vis").toObject().isEmpty());

    // Whatever "vis" the loaded document held, the saved one is the in-memory visibility.
    writeFile(R"({"vis": {"HVRT": {"Ia": true}}, "HVRT": {}})");
    store.load();
    // A group called "vis" among the colours would collide with the visibility in the file; the
    // visibility wins.
    store.colors.insert("vis", QJsonObject {{"stale", true}});
    store.visibility = QJsonObject {{"VodEvu", QJsonObject {{"Ub", false}}}};
    store.save();
    QCOMPARE(readFile().value("vis").toObject(), store.visibility);

    // The store still holds the VodEvu entry at this point, so load() has to clear the visibility
    // and not merely skip the number.
    writeFile(R"({"vis": 5})");
    store.load();
    QVERIFY(store.visibility.isEmpty());
}

// A file that holds an array, or does not parse, leaves the colours in memory as they were.
void TstCurveColorStore::nonObjectFileIsIgnored()
{
    CurveColorStore& store = CurveColorStore::instance();
    store.colors = QJsonObject {{"LVRT", QJsonObject {{"U1", "#112233"}}}};
    writeFile(R"(["#ff0000"])");
    store.load();
    QCOMPARE(curveColor(store.colors, "LVRT", "U1"), QColor("#112233"));
    writeFile("{ not json");
    store.load();
    QCOMPARE(curveColor(store.colors, "LVRT", "U1"), QColor("#112233"));
}

// An invalid colour is the answer to a number, to a text that names no colour and to a group that
// is not an object.
void TstCurveColorStore::curveColorRejectsNonText()
{
    const QJsonObject colors {{"LVRT", QJsonObject {{"U1", 42}, {"U2", "nonsense"}, {"U3", "#0000ff"}}},
                              {"HVRT", "not an object"}};
    QVERIFY(!curveColor(colors, "LVRT", "U1").isValid());
    QVERIFY(!curveColor(colors, "LVRT", "U2").isValid());
    QCOMPARE(curveColor(colors, "LVRT", "U3"), QColor(Qt::blue));
    QVERIFY(!curveColor(colors, "HVRT", "U3").isValid());
}

// Colours and JSON need no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstCurveColorStore)
#include "tst_CurveColorStore.moc"
