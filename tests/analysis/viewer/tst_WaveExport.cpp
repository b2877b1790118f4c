/*
 * Exports images and CSV files through a real viewer widget and reads them back to check format,
 * size, rows and file names. init() gives a test or data row a fresh viewer and an empty folder.
 * exportCsv() returns the paths it wrote; an empty list stands for a failure, a cancel or a viewer
 * without channels, and the scene's exportCancelRequested flag tells a cancel from a failure. An
 * export blocks its caller but lets timers run, which is how CancelAt acts in the middle of one.
 * Dialogs are answered by a ModalAnswerer, which has to exist before the export starts.
 */
#include "ModalAnswerer.h"
#include "ViewerFixtures.h"

#include "analysis/WavePlotWidget.h"

#include <QImageReader>
#include <QtTest>

#include <cmath>

using namespace ViewerFixtures;

namespace {

// Returns an empty list when the file cannot be opened. The newline at the end of the last row
// would give one more, empty piece after the split; it is removed so that the size is the header
// plus the rows.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// With from at 0 a value equals its index, so a CSV row read back shows which sample it came from.
QList<double> ramp(int count, double from = 0)
{
    QList<double> out(count);
    for (int i = 0; i < count; ++i)
        out[i] = from + i;
    return out;
}

// Presses Esc on the viewer once the export has reached the given progress text.
class CancelAt : public QObject
{
public:
    CancelAt(WavePlotWidget* viewer, const QString& progressPrefix)
    {
        // The timer is a child of this object and ends with it, so a CancelAt that goes out of
        // scope no longer touches the viewer. Interval 0 makes it fire whenever the export lets
        // events run.
        auto* timer = new QTimer(this);
        timer->setInterval(0);
        // The copying capture matters for progressPrefix: it is a reference parameter, and the
        // text it refers to may be gone by the time the timer fires.
        connect(timer, &QTimer::timeout, this, [=] {
            const WaveScene& scene = viewer->scene();
            if (!scene.exporting || !scene.exportProgressText.startsWith(progressPrefix))
                return;
            // Stopped before the grab and the key press, so the values are recorded once, for the
            // first progress text that matches.
            timer->stop();
            seenText = scene.exportProgressText;
            seenDone = scene.exportRowsDone;
            // The picture has to be taken before Esc, while the export is still running and its
            // progress box is on screen.
            duringExport = viewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
            QTest::keyClick(viewer, Qt::Key_Escape);
        });
        timer->start();
    }
    QString seenText;
    qint64 seenDone = 0;
    QImage duringExport;
};

// Counts pixels whose three channels are within 7 of 66, 170 and 120: a red of 73 counts, 74 does
// not. The tolerance allows for small colour shifts in rendering.
int greenBarPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - 66) < 8 && std::abs(qGreen(p) - 170) < 8 && std::abs(qBlue(p) - 120) < 8;
        }
    return count;
}

} // namespace

// Image and CSV export of the viewer, with the files read back.
class TestWaveExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imageFormatFollowsTheSuffix_data();
    void imageFormatFollowsTheSuffix();
    void imageIsScaledWithItsAspect();
    void csvRowsFollowTime_data();
    void csvRowsFollowTime();
    void csvSplitsIntoNumberedFiles_data();
    void csvSplitsIntoNumberedFiles();
    void escInTheSecondFileLeavesNoFile();
    void largeExportAsksAndSplits();
    void cancelledFlowShowsNoMessage();
    void failedWriteKeepsNothing();

private:
    WavePlotWidget* m_viewer = nullptr;
    QString m_dir;
};

// Runs before each test and each data row. The folder is named after the test function, and what
// an earlier run or row left there is removed first, since several tests check that no file
// remains.
void TestWaveExport::init()
{
    m_viewer = new WavePlotWidget;
    // The 1000 x 600 size is the base of the scaled size expected in imageIsScaledWithItsAspect().
    m_viewer->resize(1000, 600);
    m_dir = QDir::current().absoluteFilePath(QTest::currentTestFunction());
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
}

void TestWaveExport::cleanup()
{
    delete m_viewer;
    m_viewer = nullptr;
}

void TestWaveExport::imageFormatFollowsTheSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "a.png" << QByteArray("png");
    QTest::newRow("bmp") << "a.bmp" << QByteArray("bmp");
    QTest::newRow("jpg") << "a.jpg" << QByteArray("jpeg");
    QTest::newRow("JPG upper case") << "b.JPG" << QByteArray("jpeg");
    QTest::newRow("jpeg") << "a.jpeg" << QByteArray("jpeg");
    QTest::newRow("tif gets PNG data") << "a.tif" << QByteArray("png");
    QTest::newRow("no suffix gets PNG data") << "a" << QByteArray("png");
}

void TestWaveExport::imageFormatFollowsTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    m_viewer->addChannel(channel("U1", "V", sine(12800, 12800, 325, 0), 12800));
    const QString path = m_dir + "/" + name;
    QVERIFY(m_viewer->exportImage(path, QSize(), false));
    QImageReader reader(path);
    // Without this the reader would go by the suffix, and the rows where PNG data stand under
    // another name or none could not be told apart.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // The image is in device pixels: at a pixel ratio of 2 the 1000 x 600 widget gives 2000 x
    // 1200. An invalid QSize asks for no scaling.
    QCOMPARE(image.size(), m_viewer->size() * m_viewer->devicePixelRatioF());
    QVERIFY(!m_viewer->exportImage(m_dir + "/missing/folder/x.png", QSize(), false));
}

void TestWaveExport::imageIsScaledWithItsAspect()
{
    m_viewer->addChannel(channel("U1", "V", sine(12800, 12800, 325, 0), 12800));
    const QString path = m_dir + "/small.png";
    // The 500 x 500 request is a box to fit into: 1000 x 600 is halved to 500 x 300.
    QVERIFY(m_viewer->exportImage(path, QSize(500, 500), true));
    QCOMPARE(QImage(path).size(), QSize(500, 300));
    QVERIFY(m_viewer->exportImage(path, m_viewer->size(), true)); // same size: as rendered
    QCOMPARE(QImage(path).size(), m_viewer->size() * m_viewer->devicePixelRatioF());
}

void TestWaveExport::csvRowsFollowTime_data()
{
    QTest::addColumn<QList<WaveChannel>>("channels");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a shorter channel leaves its field empty")
        << QList<WaveChannel>{channel("U1", "V", {1, 2, 3, 4}, 10), channel("I1", "A", {5, 6}, 10)}
        << QStringList{"Time(s),U1(V),I1(A)", "0.000000,1.000000,5.000000", "0.100000,2.000000,6.000000",
                       "0.200000,3.000000,", "0.300000,4.000000,"};
    // With a rate of 0 there is no time to compute, so the row number stands in the time column:
    // 0, 1.
    QTest::newRow("a first channel without a rate counts rows")
        << QList<WaveChannel>{channel("U1", "V", {1.5, -2.25}, 0), channel("I1", "A", {7, 8}, 0)}
        << QStringList{"Time(s),U1(V),I1(A)", "0.000000,1.500000,7.000000", "1.000000,-2.250000,8.000000"};
    // Different rates: every value stands at its own sample's time.
    QTest::newRow("a slower second channel")
        << QList<WaveChannel>{channel("U1", "V", {1, 2, 3, 4}, 4), channel("Urms", "V", {10, 20}, 2)}
        << QStringList{"Time(s),U1(V),Urms(V)", "0.000000,1.000000,10.000000", "0.250000,2.000000,",
                       "0.500000,3.000000,20.000000", "0.750000,4.000000,"};
    // The faster channel sets the rows. Urms at 2 Hz has its second sample at 0.5 s, so its fields
    // at 0.25 s and 0.75 s stay empty.
    QTest::newRow("a faster second channel")
        << QList<WaveChannel>{channel("Urms", "V", {1, 2}, 2), channel("U1", "V", {10, 20, 30, 40}, 4)}
        << QStringList{"Time(s),Urms(V),U1(V)", "0.000000,1.000000,10.000000", "0.250000,,20.000000",
                       "0.500000,2.000000,30.000000", "0.750000,,40.000000"};
    WaveChannel hidden = channel("D1", "", {0, 1}, 10);
    hidden.visible = false;
    // Values are rounded to six decimals, 0.1234567 to 0.123457, and an empty unit still gets its
    // brackets in the header.
    QTest::newRow("hidden channels are written too")
        << QList<WaveChannel>{channel("U1", "V", {0.1234567, 2}, 10), hidden}
        << QStringList{"Time(s),U1(V),D1()", "0.000000,0.123457,0.000000", "0.100000,2.000000,1.000000"};
}

void TestWaveExport::csvRowsFollowTime()
{
    QFETCH(QList<WaveChannel>, channels);
    QFETCH(QStringList, lines);
    for (const WaveChannel& ch : channels)
        m_viewer->addChannel(ch);
    const QString path = m_dir + "/rows.csv";
    QCOMPARE(m_viewer->exportCsv(path, 0), QStringList{path});
    QCOMPARE(readLines(path), lines);
    // The row count leaves out the header line.
    QCOMPARE(m_viewer->csvRowCount(), qint64(lines.size() - 1));
    QVERIFY(!m_viewer->scene().exporting && !m_viewer->scene().exportCancelRequested);
}

void TestWaveExport::csvSplitsIntoNumberedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("maxRows");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("rows");

    // The number goes before the last suffix, so the dots inside the name do no harm. Ten rows at
    // four per file make 4, 4 and 2.
    QTest::newRow("three files") << "Events_0.000_9.000.csv" << qint64(4)
                                 << QStringList{"Events_0.000_9.000_1.csv", "Events_0.000_9.000_2.csv",
                                                "Events_0.000_9.000_3.csv"}
                                 << QList<int>{4, 4, 2};
    // A split name without a suffix gets .csv after its number.
    QTest::newRow("no suffix") << "data" << qint64(5) << QStringList{"data_1.csv", "data_2.csv"}
                               << QList<int>{5, 5};
    // Ten rows just fit a limit of ten, so there is one file and its name gets no number.
    QTest::newRow("limit at the row count: one file") << "all.csv" << qint64(10) << QStringList{"all.csv"}
                                                      << QList<int>{10};
    QTest::newRow("no limit") << "all.csv" << qint64(0) << QStringList{"all.csv"} << QList<int>{10};
}

void TestWaveExport::csvSplitsIntoNumberedFiles()
{
    QFETCH(QString, name);
    QFETCH(qint64, maxRows);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, rows);
    // At 1 Hz the time equals the sample number and so does the value, which makes both columns
    // show the row.
    m_viewer->addChannel(channel("U1", "V", ramp(10), 1));
    QStringList expected;
    for (const QString& f : files)
        expected << m_dir + "/" + f;
    QCOMPARE(m_viewer->exportCsv(m_dir + "/" + name, maxRows), expected);
    int first = 0;
    for (int k = 0; k < expected.size(); ++k) {
        const QStringList lines = readLines(expected[k]);
        // Must come before first() and lines[1]: a failed QCOMPARE leaves the function, so a
        // missing file is not indexed.
        QCOMPARE(lines.size(), rows[k] + 1);
        QCOMPARE(lines.first(), QStringLiteral("Time(s),U1(V)"));
        // The second file of the three starts with 4.000000,4.000000: the header is repeated,
        // while time and values go on from the file before.
        QCOMPARE(lines[1], QStringLiteral("%1.000000,%1.000000").arg(first)); // rows continue
        first += rows[k];
    }
}

void TestWaveExport::escInTheSecondFileLeavesNoFile()
{
    m_viewer->addChannel(channel("U1", "V", ramp(30000), 1000));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    // Made before exportCsv(), which does not return until the export has ended.
    CancelAt cancel(m_viewer, "Exporting CSV 2/3");
    const QString path = m_dir + "/cancel.csv";
    QVERIFY(m_viewer->exportCsv(path, 10000).isEmpty());
    // Progress counts rows over the whole export in steps of 8192. The step at 8192 falls in the
    // first file; the next, 16384, falls in the second, when the first file is complete, and that
    // one has to go too.
    QCOMPARE(cancel.seenText, QStringLiteral("Exporting CSV 2/3  ·  16384 / 30000 rows"));
    QVERIFY(m_viewer->scene().exportCancelRequested);
    QVERIFY(!m_viewer->scene().exporting);
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList());
    // The progress box was on screen during the export, and never goes into an image.
    QVERIFY(greenBarPixels(cancel.duringExport) > 100);
    QCOMPARE(greenBarPixels(m_viewer->renderImage(false).convertToFormat(QImage::Format_RGB32)), 0);
}

void TestWaveExport::largeExportAsksAndSplits()
{
    // One row more than a file may hold, the smallest data set that needs a second file.
    m_viewer->addChannel(channel("U1", "V", ramp(1000001), 1000));
    {
        ModalAnswerer answerer;
        answerer.fileName = m_dir + "/large.csv";
        answerer.button = "Split (1000000 rows/file)";
        m_viewer->exportCsvWithDialog();
        // Two boxes: the question before the export and the result after it. The extra brackets
        // keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(answerer.boxTitles, (QStringList{"Export CSV", "Export CSV"}));
        QCOMPARE(answerer.boxTexts.first(), QStringLiteral("Large data set: 1000001 rows x 1 channels (about 16.2 MB)."));
        QCOMPARE(answerer.boxTexts.last(), "CSV saved: 2 files\n" + m_dir + "/large_1.csv ...");
        // The second file holds the one row left over: sample 1000000 at 1000 Hz is at 1000 s.
        QCOMPARE(readLines(m_dir + "/large_2.csv"), (QStringList{"Time(s),U1(V)", "1000.000000,1000000.000000"}));
        QCOMPARE(readLines(m_dir + "/large_1.csv").size(), 1000001);
    } // one answerer at a time

    // Cancel in the question writes nothing and says nothing more.
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
    ModalAnswerer cancelling;
    cancelling.fileName = m_dir + "/large.csv";
    cancelling.button = "Cancel";
    m_viewer->exportCsvWithDialog();
    QCOMPARE(cancelling.boxTexts.size(), 1);
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList());
}

void TestWaveExport::cancelledFlowShowsNoMessage()
{
    // 50000 rows raise no size question, so the empty box list below covers both the question and
    // a message after the cancel.
    m_viewer->addChannel(channel("U1", "V", ramp(50000), 1000));
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer));
    ModalAnswerer answerer;
    answerer.fileName = m_dir + "/cancelled.csv";
    CancelAt cancel(m_viewer, "Exporting CSV 1/1");
    m_viewer->exportCsvWithDialog();
    QCOMPARE(cancel.seenDone, qint64(8192));
    QVERIFY(answerer.boxTexts.isEmpty());
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList());

    // Without channels the flow writes nothing either way.
    WavePlotWidget empty;
    QVERIFY(empty.exportCsv(m_dir + "/none.csv", 0).isEmpty());
    QVERIFY(!QFile::exists(m_dir + "/none.csv"));
}

void TestWaveExport::failedWriteKeepsNothing()
{
    m_viewer->addChannel(channel("U1", "V", ramp(20000), 1000));
    // A device that takes no data: the write fails, the device itself is left alone.
    QVERIFY(m_viewer->exportCsv("/dev/full", 0).isEmpty());
    // A failed write must not look like a cancel by the user.
    QVERIFY(!m_viewer->scene().exportCancelRequested);
    QVERIFY(QFileInfo("/dev/full").exists());
    // A split export whose second file cannot be made removes the first one again.
    QDir().mkpath(m_dir + "/split_2.csv"); // a folder where the second file should go
    // 20000 rows make two files of 10000, so the first one is finished when the second cannot be
    // opened.
    QVERIFY(m_viewer->exportCsv(m_dir + "/split.csv", 10000).isEmpty());
    QVERIFY(!QFile::exists(m_dir + "/split_1.csv"));
}

// The viewer is a widget and needs a full application object.
QTEST_MAIN(TestWaveExport)
#include "tst_WaveExport.moc"
