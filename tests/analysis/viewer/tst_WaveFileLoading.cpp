/*
 * Loads COMTRADE pairs and CSV tables from real files into a viewer and checks the channels,
 * header fields and status messages that result; one test goes the other way and reads an exported
 * pair back. The input comes from the project's own writer or from byte arrays spelled out here,
 * among them cfg dialects and damaged files. init() connects the viewer's signals, so m_status and
 * m_loaded record what a load reported, and load() clears both before it starts. In the data
 * tables, a "-" or an empty name list marks a missing file, a missing message or a refused table.
 */
#include "ViewerFixtures.h"

#include "analysis/ComtradeFileReader.h"
#include "analysis/WavePlotWidget.h"
#include "store/ComtradeCffWriter.h"
#include "store/ComtradeChannel.h"
#include "store/ComtradeHeader.h"
#include "tests/store/export/ComtradeTestReader.h"

#include <QtTest>

#include <cmath>

using namespace ViewerFixtures;

namespace {

// The checks leave this helper, not the test that called it: after a failed write the test is
// marked as failed but runs on to its next line.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The cfg of a hand-written pair: two analog channels scaled by a and b, three digital ones,
// two sampling rates, ASCII data.
const QByteArray kHandCfg =
    "Substation North,REL-7,1999\r\n"
    "5,2A,3D\r\n"
    "1,Ua,A,,kV,2.0,1.0,0,-100,100,1,1,P\r\n"
    "2,Ia,A,,A,0.5,0,0,-100,100,1,1,P\r\n"
    "1,Trip,,,0\r\n"
    "2,Close,,,0\r\n"
    "3,Alarm,,,0\r\n"
    "60\r\n"
    "2\r\n"
    "1000,4\r\n"
    "500,8\r\n"
    "01/02/2024,10:00:00.000000\r\n"
    "01/02/2024,10:00:00.002000\r\n"
    "ASCII\r\n";

// Columns are sample number, time in microseconds, two raw analog values and three digital states.
// The blank line must be skipped and not counted as a sample. The cfg names sample 8 as the last
// one, but four rows are present, and the number of rows decides.
const QByteArray kHandDat =
    "1,0,10,4,0,1,0\r\n"
    "2,1000,20,-4,1,1,0\r\n"
    "\r\n"
    "3,2000,-5,8,1,0,1\r\n"
    "4,3000,0,0,0,0,1\r\n";

} // namespace

// The viewer's COMTRADE and CSV loading and its ASCII COMTRADE writing, on real files.
class TestWaveFileLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesOfOurWriter_data();
    void filesOfOurWriter();
    void handWrittenAsciiPair();
    void cfgDialects_data();
    void cfgDialects();
    void damagedPairsAreRefused_data();
    void damagedPairsAreRefused();
    void announcedSampleCountIsHeldToTheData();
    void csvTables_data();
    void csvTables();
    void asciiExportReadsBack();

private:
    // An empty keep list loads all channels; otherwise the names in it select them.
    bool load(const QString& cfgPath, const QStringList& keep = {});

    WavePlotWidget* m_viewer = nullptr;
    QString m_dir;
    // The status messages in the order they came; tests compare the whole list to show that
    // nothing else was reported.
    QStringList m_status;
    // Counts dataLoaded signals: 1 after a load that worked, 0 after a refused one.
    int m_loaded = 0;
};

void TestWaveFileLoading::init()
{
    m_viewer = new WavePlotWidget;
    m_viewer->resize(900, 600);
    m_status.clear();
    m_loaded = 0;
    // The connections belong to the viewer made above and end when cleanup() deletes it, so a
    // message is not counted twice in the next test.
    connect(m_viewer, &WavePlotWidget::statusMessage, this, [this](const QString& s) { m_status << s; });
    connect(m_viewer, &WavePlotWidget::dataLoaded, this, [this] { ++m_loaded; });
    m_dir = QDir::current().absoluteFilePath(QTest::currentTestFunction());
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
}

void TestWaveFileLoading::cleanup()
{
    delete m_viewer;
    m_viewer = nullptr;
}

bool TestWaveFileLoading::load(const QString& cfgPath, const QStringList& keep)
{
    // Drops what earlier loads in the same test reported, so the checks see this load alone.
    m_status.clear();
    m_loaded = 0;
    return m_viewer->loadComtrade(cfgPath, keep);
}

void TestWaveFileLoading::filesOfOurWriter_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("format");
    QTest::newRow("ASCII") << int(ComtradeAscii) << "ASCII";
    QTest::newRow("BINARY") << int(ComtradeBinary) << "BINARY";
    QTest::newRow("FLOAT32") << int(ComtradeFloat32) << "FLOAT32";
}

void TestWaveFileLoading::filesOfOurWriter()
{
    QFETCH(int, dataType);
    QFETCH(QString, format);
    // 1280 samples at 12800 Hz last 0.1 s, the length expected in the message and as the end of
    // the view.
    constexpr int samples = 1280;
    ComtradeHeader header;
    header.stationName = "Station 7";
    header.recDevId = "Rec-1";
    header.lineFreq = 60;
    header.sampleRate = 12800;
    header.dataType = dataType;
    header.startTime = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12, 345), Qt::UTC);
    header.triggerTime = header.startTime.addMSecs(20);
    QList<ComtradeChannel> channels(3);
    channels[0].chId = "U1";
    channels[0].uu = "V";
    channels[1].chId = "I1";
    channels[1].uu = "A";
    channels[2].chId = "U2";
    channels[2].uu = "kV";
    const QList<double> u = sine(samples, 12800, 325, 0);
    const QList<double> i = sine(samples, 12800, 12.5, -30);
    // The writer takes the values sample by sample: the three channels of sample 0, then those of
    // sample 1, so channel c of sample k is at 3 * k + c.
    QList<float> rows;
    for (int k = 0; k < samples; ++k)
        rows << float(u[k]) << float(i[k]) << float(0.4 + k * 1e-4);
    const QString cfg = m_dir + "/record.cfg";
    const QString dat = m_dir + "/record.dat";
    QString error;
    QVERIFY2(ComtradeCffWriter::writeCfgDat(cfg, dat, header, channels, rows, samples, &error),
             qPrintable(error));

    QVERIFY(load(cfg));
    QCOMPARE(m_loaded, 1);
    QCOMPARE(m_status, QStringList{"COMTRADE loaded: 3 channels, 0.100s, format: " + format});
    const WaveScene& scene = m_viewer->scene();
    QCOMPARE(scene.comtradeHeader.stationName, QStringLiteral("Station 7"));
    QCOMPARE(scene.comtradeHeader.deviceId, QStringLiteral("Rec-1"));
    QCOMPARE(scene.comtradeHeader.revisionYear, 2013);
    QCOMPARE(scene.comtradeHeader.totalChannels, 3);
    QCOMPARE(scene.comtradeHeader.analogCount, 3); // written "3A"
    QCOMPARE(scene.comtradeHeader.digitalCount, 0);
    QCOMPARE(scene.comtradeHeader.fileLineFrequency, 60.0);
    // The cfg writes the day before the month and six decimals of the second, so 4 May and 345 ms
    // become 04/05 and 12.345000.
    QCOMPARE(scene.comtradeHeader.firstSampleTime, QStringLiteral("04/05/2026,10:11:12.345000"));
    QCOMPARE(scene.viewStart, 0.0);
    QCOMPARE(scene.viewEnd, 0.1);

    // Values as an independent reader of the standard decodes them (a * x + b) ...
    ComtradeRecord record;
    // Reading the same pair with a second reader separates the two sides: a disagreement here
    // points to the loader, a mismatch with the written values further down to the writer or to
    // rounding.
    QVERIFY2(ComtradeTestReader::readPair(cfg, dat, record, error), qPrintable(error));
    const QStringList names{"U1", "I1", "U2"};
    const QStringList units{"V", "A", "kV"};
    QCOMPARE(scene.channels.size(), 3);
    for (int c = 0; c < 3; ++c) {
        const WaveChannel& ch = scene.channels[c];
        QCOMPARE(ch.name, names[c]);
        QCOMPARE(ch.group, units[c]);
        QCOMPARE(ch.sampleRate, 12800.0);
        QVERIFY(ch.visible && !ch.isDigital && ch.manualRange);
        // The sizes must agree before the loop indexes the samples.
        QCOMPARE(ch.samples.size(), samples);
        for (int k = 0; k < samples; ++k) {
            const double expected = record.values[k][c];
            // The tolerance is relative for large values and absolute below 1: for 325 it is
            // 3.25e-7, for 0.4 it is 1e-9.
            if (std::abs(ch.samples[k] - expected) > 1e-9 * std::max(1.0, std::abs(expected)))
                QFAIL(qPrintable(QStringLiteral("%1[%2]: %3 against %4").arg(ch.name).arg(k).arg(ch.samples[k]).arg(expected)));
        }
    }
    // ... and close to what was written: exact floats, six decimals, or one 16-bit step.
    const double step = dataType == ComtradeBinary ? 325.0 / 32767 : dataType == ComtradeAscii ? 1e-6 : 1e-12;
    // The sine values go through float first because the writer was given floats; comparing with
    // the double would add an error the file is not to blame for. A 16-bit step for this amplitude
    // is 325 / 32767, about 0.0099.
    for (int k = 0; k < samples; ++k)
        QVERIFY(std::abs(scene.channels[0].samples[k] - double(float(u[k]))) <= step);
}

void TestWaveFileLoading::handWrittenAsciiPair()
{
    const QString cfg = m_dir + "/pair.cfg";
    writeFile(cfg, kHandCfg);
    writeFile(m_dir + "/pair.DAT", kHandDat); // found under its upper-case suffix too
    QVERIFY(load(cfg));
    const WaveScene& scene = m_viewer->scene();
    QCOMPARE(scene.comtradeHeader.stationName, QStringLiteral("Substation North"));
    QCOMPARE(scene.comtradeHeader.revisionYear, 1999);
    QCOMPARE(scene.comtradeHeader.fileLineFrequency, 60.0);
    QCOMPARE(scene.comtradeHeader.triggerTime, QStringLiteral("01/02/2024,10:00:00.002000"));
    QCOMPARE(scene.channels.size(), 5);
    // Analog values are a * x + b. Ua has a 2 and b 1, so 10, 20, -5, 0 become 21, 41, -9, 1; Ia
    // has a 0.5 and b 0, so 4 becomes 2. Digital states are taken as they are.
    const QList<QList<double>> expected = {
        {21, 41, -9, 1}, {2, -2, 4, 0}, {0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}};
    const QStringList names{"Ua", "Ia", "Trip", "Close", "Alarm"};
    for (int c = 0; c < 5; ++c) {
        const WaveChannel& ch = scene.channels[c];
        QCOMPARE(ch.name, names[c]);
        QCOMPARE(ch.samples, expected[c]);
        QCOMPARE(ch.sampleRate, 1000.0); // the first of the two rates
        QCOMPARE(ch.isDigital, c >= 2);
        QCOMPARE(ch.visible, c < 2); // digital channels start hidden
        QCOMPARE(ch.color, ComtradeFileReader::paletteColor(c));
    }
    QCOMPARE(scene.channels[0].group, QStringLiteral("kV"));
    // A digital channel has no unit to be grouped by.
    QCOMPARE(scene.channels[2].group, QString());
    // The length follows from the rows found and the first rate: 4 / 1000 Hz = 0.004 s.
    QCOMPARE(m_status.last(), QStringLiteral("COMTRADE loaded: 5 channels, 0.004s, format: ASCII"));

    // Keeping two of the channels leaves exactly those, in file order.
    QVERIFY(load(cfg, {"Trip", "Ia", "Nope"}));
    // The order of the keep list does not matter and a name that no channel has is passed over.
    // The scene reference taken above belongs to the viewer, so it shows the second load as well.
    QCOMPARE(scene.channels.size(), 2);
    QCOMPARE(scene.channels[0].name, QStringLiteral("Ia"));
    QCOMPARE(scene.channels[1].name, QStringLiteral("Trip"));
}

void TestWaveFileLoading::cfgDialects_data()
{
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("dat");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("format");

    // The counts stand without the letters A and D. The lines x and y where the two time stamps
    // belong must not stop the load.
    QTest::newRow("bare counts") << QByteArray("S,D,1999\n2,1,1\n1,U,,,V\n1,T,,,0\n50\n1\n100,2\nx\ny\nASCII\n")
                                 << QByteArray("1,0,5,1\n2,10,6,0\n") << QStringList{"U", "T"} << "ASCII";
    // The second digital line is missing, so that channel is named D2 after its number. Rate,
    // sample count and file type are missing too, and the data are then read as ASCII.
    QTest::newRow("the cfg ends inside the digital lines")
        << QByteArray("S,D,1999\n3,1A,2D\n1,U,,,V\n1,T,,,0\n") << QByteArray("1,0,5,1,1\n2,10,6,0,1\n")
        << QStringList{"U", "T", "D2"} << "ASCII";
    // Lines after the file type, as the 2013 edition writes them (time factor and codes).
    QByteArray binary;
    // Writes three records of 4 + 4 + 2 + 2 = 12 bytes: sample number, time, one analog value and
    // one status word. The bytes are copied as they lie in memory, which matches the little-endian
    // order of the format on a little-endian machine.
    for (int r = 0; r < 3; ++r) {
        const qint32 head[2] = {r + 1, r * 1000};
        binary.append(reinterpret_cast<const char*>(head), 8);
        const qint16 value = qint16(100 * (r + 1));
        binary.append(reinterpret_cast<const char*>(&value), 2);
        // Bit 0 is set in the middle record, so channel T must read 0, 1, 0.
        const quint16 status = r == 1 ? 0x0001 : 0x0000;
        binary.append(reinterpret_cast<const char*>(&status), 2);
    }
    // The file type is written in lower case and must still be recognised; the message reports it
    // as BINARY. The raw values 100, 200, 300 with a factor of 0.5 become 50, 100, 150.
    QTest::newRow("2013 lines after the type, one status word")
        << QByteArray("S,D,2013\n2,1A,1D\n1,U,,,V,0.5,0,0,-32767,32767,1,1,S\n1,T,,,0\n50\n1\n1000,3\n"
                      "01/01/2024,00:00:00.000000\n01/01/2024,00:00:00.000000\nbinary\n1\n0,0\n0,0\n")
        << binary << QStringList{"U", "T"} << "BINARY";

    // 3 analog and 17 digital channels: records of 4 + 4 + 3 x 2 + 2 x 2 = 18 bytes; bit 0 of the
    // second status word is digital channel 17.
    QByteArray cfg17 = "S,D,1999\n20,3A,17D\n1,A1,,,V\n2,A2,,,V\n3,A3,,,V\n";
    QStringList names17{"A1", "A2", "A3"};
    for (int k = 1; k <= 17; ++k) {
        cfg17 += QByteArray::number(k) + ",D" + QByteArray::number(k) + ",,,0\n";
        names17 << QStringLiteral("D%1").arg(k);
    }
    // The channel lines stop after the unit, so no factor is given and the raw values are expected
    // unchanged.
    cfg17 += "50\n1\n1000,2\nx\ny\nBINARY\n";
    QByteArray records;
    // The first record sets bit 0 of the second word, which is D17. The second sets bits 0 and 15
    // of the first word, 0x8001, which are D1 and D16.
    const quint16 words[2][2] = {{0x0000, 0x0001}, {0x8001, 0x0000}};
    for (int r = 0; r < 2; ++r) {
        const qint32 head[2] = {r + 1, r * 1000};
        records.append(reinterpret_cast<const char*>(head), 8);
        for (qint16 a : {qint16(1), qint16(2), qint16(3)})
            records.append(reinterpret_cast<const char*>(&a), 2);
        // Both status words go in together, 2 x 2 bytes.
        records.append(reinterpret_cast<const char*>(words[r]), 4);
    }
    QTest::newRow("17 digital channels in two status words") << cfg17 << records << names17 << "BINARY";
}

void TestWaveFileLoading::cfgDialects()
{
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, dat);
    QFETCH(QStringList, names);
    QFETCH(QString, format);
    writeFile(m_dir + "/d.cfg", cfg);
    writeFile(m_dir + "/d.dat", dat);
    // On a failure the status messages are printed, as they tell why the load was refused.
    QVERIFY2(load(m_dir + "/d.cfg"), qPrintable(m_status.join('|')));
    QStringList got;
    for (const WaveChannel& ch : m_viewer->scene().channels)
        got << ch.name;
    QCOMPARE(got, names);
    QVERIFY(m_status.last().endsWith("format: " + format));
    const QList<WaveChannel>& channels = m_viewer->scene().channels;
    // The row is recognised by its number of channels and its format: two channels in BINARY is
    // the 2013 row, twenty channels the one with two status words. For the ASCII rows the names
    // and the format are the whole check.
    if (names.size() == 2 && format == "BINARY") {
        QCOMPARE(channels[0].samples, (QList<double>{50, 100, 150}));
        QCOMPARE(channels[1].samples, (QList<double>{0, 1, 0}));
    } else if (names.size() == 20) {
        QCOMPARE(channels[2].samples, (QList<double>{3, 3}));
        QCOMPARE(channels[3].samples, (QList<double>{0, 1}));  // D1: bit 0 of word 1
        QCOMPARE(channels[18].samples, (QList<double>{0, 1})); // D16: bit 15 of word 1
        QCOMPARE(channels[19].samples, (QList<double>{1, 0})); // D17: bit 0 of word 2
        // Indices 4 to 17 are D2 to D15, whose bits are set in neither record; a shifted bit order
        // would show up here.
        for (int k = 4; k < 18; ++k)
            QCOMPARE(channels[k].samples, (QList<double>{0, 0}));
    }
}

void TestWaveFileLoading::damagedPairsAreRefused_data()
{
    QTest::addColumn<QByteArray>("cfg");  // "-": no cfg file
    QTest::addColumn<QByteArray>("dat");  // "-": no data file
    QTest::addColumn<QString>("message");

    // The rest of a valid cfg and a valid data file, so that a row fails for the one thing it
    // damages.
    const QByteArray tail = "50\n1\n1000,3\nx\ny\nASCII\n";
    const QByteArray dat = "1,0,1\n2,1,2\n3,2,3\n";
    QTest::newRow("no cfg") << QByteArray("-") << dat << "Failed to parse the COMTRADE cfg! Cannot open";
    QTest::newRow("no channels counted")
        << QByteArray("S,D,1999\n0,0A,0D\n") + tail << dat
        << "Failed to parse the COMTRADE cfg! Line 2 counts no analog and no digital channel.";
    // The count has to be refused before anything is sized by it; the file itself lists a single
    // channel.
    QTest::newRow("counts beyond the standard")
        << QByteArray("S,D,1999\n3000000,3000000A,0D\n1,U,,,V\n") << dat
        << "Failed to parse the COMTRADE cfg! Line 2 counts more channels than the standard allows";
    QTest::newRow("cfg ends inside the analog lines")
        << QByteArray("S,D,1999\n2,2A,0D\n1,U,,,V\n") << dat
        << "Failed to parse the COMTRADE cfg! The cfg ends inside the analog channel lines (channel 2 of 2).";
    // A usual text to number conversion accepts inf, so a check for a failed conversion would not
    // be enough.
    QTest::newRow("sampling rate not a number")
        << QByteArray("S,D,1999\n1,1A,0D\n1,U,,,V\n50\n1\ninf,3\nx\ny\nASCII\n") << dat
        << "Failed to parse the COMTRADE cfg! The sampling rate inf is not a number.";
    QTest::newRow("a line of 2 MB")
        << QByteArray("S,D,1999\n1,1A,0D\n1,U,,,") + QByteArray(2 << 20, 'V') + "\n" + tail << dat
        << "Failed to parse the COMTRADE cfg! Line 3 of the cfg is too long.";
    QTest::newRow("no data file") << QByteArray("S,D,1999\n1,1A,0D\n1,U,,,V\n") + tail << QByteArray("-")
                                  << "Failed to parse the COMTRADE dat! Format: ASCII (The data file";
    // Missing digital lines are allowed, as the dialect rows show, so this cfg passes. The size of
    // the data file sets the bound instead: three lines of 6 bytes are 18 bytes, too few for
    // 900000 channels.
    QTest::newRow("900 000 digital channels without lines for a 18-byte data file")
        << QByteArray("S,D,1999\n900000,0A,900000D\n") << dat
        << "Failed to parse the COMTRADE dat! Format: ASCII (The cfg counts 900000 channels, more than the 18 bytes";
    // A record takes 4 + 4 + 2 x 2 = 12 bytes; the file is one byte short of it.
    QTest::newRow("binary record longer than the data file")
        << QByteArray("S,D,1999\n2,2A,0D\n1,U,,,V\n2,I,,,A\n50\n1\n1000,3\nx\ny\nBINARY\n") << QByteArray(11, '\0')
        << "Failed to parse the COMTRADE dat! Format: BINARY (The data file (11 bytes) holds no complete record of 2 analog and 0 digital channels (12 bytes each).)";
    // A line holding just a space counts as blank too.
    QTest::newRow("data file of blank lines")
        << QByteArray("S,D,1999\n1,1A,0D\n1,U,,,V\n") + tail << QByteArray("\n\n \n\n\n")
        << "Failed to parse the COMTRADE dat! Format: ASCII (The data file holds no sample.)";
    // 1 << 20 digits in a single value; the limit on the line length applies to the data file as
    // well as to the cfg.
    QTest::newRow("a data line of 1 MB")
        << QByteArray("S,D,1999\n1,1A,0D\n1,U,,,V\n") + tail << QByteArray("1,0,") + QByteArray(1 << 20, '7') + "\n"
        << "Failed to parse the COMTRADE dat! Format: ASCII (Line 1 of the data file is too long.)";
}

void TestWaveFileLoading::damagedPairsAreRefused()
{
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, dat);
    QFETCH(QString, message);
    // The file is left out for "-". init() has emptied the folder, so it is really absent and not
    // left over from the row before.
    if (cfg != "-")
        writeFile(m_dir + "/bad.cfg", cfg);
    if (dat != "-")
        writeFile(m_dir + "/bad.dat", dat);
    QVERIFY(!load(m_dir + "/bad.cfg"));
    // A refusal gives exactly one message.
    QCOMPARE(m_status.size(), 1);
    // Compared by its beginning, because some messages go on with details that the table leaves
    // out.
    QVERIFY2(m_status.first().startsWith(message), qPrintable(m_status.first()));
    QCOMPARE(m_loaded, 0);
    // Channels may remain from the cfg that was read, but none may hold samples.
    for (const WaveChannel& ch : m_viewer->scene().channels)
        QVERIFY(ch.samples.isEmpty());
}

void TestWaveFileLoading::announcedSampleCountIsHeldToTheData()
{
    // The cfg announces two billion samples; the data file holds three.
    writeFile(m_dir + "/big.cfg", "S,D,1999\n1,1A,0D\n1,U,,,V\n50\n1\n1000,2000000000\nx\ny\nASCII\n");
    writeFile(m_dir + "/big.dat", "1,0,1\n2,1,2\n3,2,3\n");
    QVERIFY(load(m_dir + "/big.cfg"));
    const WaveChannel& ch = m_viewer->scene().channels.first();
    QCOMPARE(ch.samples, (QList<double>{1, 2, 3}));
    // Memory must follow the data and not the announcement: two billion doubles would take 16 GB.
    // Three samples may leave a little spare room from growing the list, hence 8 and not 3.
    QVERIFY2(ch.samples.capacity() <= 8, qPrintable(QString::number(ch.samples.capacity())));
}

void TestWaveFileLoading::csvTables_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("timeColumn");
    QTest::addColumn<int>("skipLines");
    QTest::addColumn<QStringList>("names");     // empty: refused
    QTest::addColumn<double>("rate");
    QTest::addColumn<QList<double>>("first");   // samples of the first channel
    QTest::addColumn<QString>("status");

    // The row 0.002,7,8 has three fields for four columns and is left out, while the time with a
    // space behind it is accepted, so four samples remain. The last two times give the rate: 1 /
    // (0.004 - 0.002) = 500. CH2 carries the column index counted from 0.
    QTest::newRow("empty header field is named by its column")
        << QByteArray("t, U1, , I1\n0.000,1,2,3\n0.001,4,5,6\n0.002,7,8\n0.002 ,7,8,9\n0.004,1,1,1\n") << 0 << 0
        << QStringList{"U1", "CH2", "I1"} << 500.0 << QList<double>{1, 4, 7, 1}
        << "CSV loaded: 3 channels, 4 samples";
    // The two lines are skipped before the header is read. The time column may stand anywhere and
    // does not become a channel; 1 / 0.5 s gives 2 Hz.
    QTest::newRow("time in the second column, two lines skipped")
        << QByteArray("# export\n# by hand\nU1,time,I1\n5,0.0,6\n7,0.5,8\n") << 1 << 2
        << QStringList{"U1", "I1"} << 2.0 << QList<double>{5, 7} << "CSV loaded: 2 channels, 2 samples";
    // One time stamp gives no difference, so the rate falls back to 1.
    QTest::newRow("one row: 1 sample per second")
        << QByteArray("t,U1\n3.5,9\n") << 0 << 0 << QStringList{"U1"} << 1.0 << QList<double>{9}
        << "CSV loaded: 1 channels, 1 samples";
    QTest::newRow("equal last time stamps are refused")
        << QByteArray("t,U1\n0.001,1\n0.002,2\n0.002,3\n") << 0 << 0 << QStringList{} << 0.0 << QList<double>{}
        << "CSV file refused: The last two rows have the time stamps 0.002 s and 0.002 s: no sampling rate follows from them.";
    // The difference here is positive but infinite, and 1 / infinity is 0, so a check for a
    // positive step alone would let it through.
    QTest::newRow("an infinite time stamp gives no rate and is refused")
        << QByteArray("t,U1\n-inf,1\n-1e12,2\n") << 0 << 0 << QStringList{} << 0.0 << QList<double>{}
        << "CSV file refused: The last two rows have the time stamps -inf s and -1e+12 s: no sampling rate follows from them.";
    QTest::newRow("falling last time stamps are refused")
        << QByteArray("t,U1\n0.002,1\n0.001,2\n") << 0 << 0 << QStringList{} << 0.0 << QList<double>{}
        << "CSV file refused: The last two rows have the time stamps 0.002 s and 0.001 s: no sampling rate follows from them.";
    // Refused without a message, which the "-" stands for.
    QTest::newRow("empty header") << QByteArray("\n1,2\n") << 0 << 0 << QStringList{} << 0.0 << QList<double>{} << "-";
}

void TestWaveFileLoading::csvTables()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, timeColumn);
    QFETCH(int, skipLines);
    QFETCH(QStringList, names);
    QFETCH(double, rate);
    QFETCH(QList<double>, first);
    QFETCH(QString, status);
    writeFile(m_dir + "/table.csv", csv);
    const bool ok = m_viewer->loadCsv(m_dir + "/table.csv", timeColumn, skipLines);
    // An empty name list in the row means that the table is to be refused.
    QCOMPARE(ok, !names.isEmpty());
    QCOMPARE(m_status, status == "-" ? QStringList() : QStringList{status});
    QCOMPARE(m_loaded, ok ? 1 : 0);
    const WaveScene& scene = m_viewer->scene();
    QStringList got;
    for (const WaveChannel& ch : scene.channels)
        got << ch.name;
    // Compared for refused tables too: they must leave no channel behind.
    QCOMPARE(got, names);
    if (!ok)
        return;
    // Compared with a tolerance, since the rate comes from a difference of decimal fractions that
    // a double does not hold exactly.
    QVERIFY(std::abs(scene.channels[0].sampleRate - rate) < 1e-6);
    QCOMPARE(scene.channels[0].samples, first);
    // The view ends one sample step after the last sample: in the first row 4 / 500 Hz = 0.008 s.
    QVERIFY(std::abs(scene.viewEnd - first.size() / rate) < 1e-9);
    QVERIFY(!m_viewer->loadCsv(m_dir + "/none.csv", 0, 0));
}

void TestWaveFileLoading::asciiExportReadsBack()
{
    // A viewer without channels has nothing to export and says so.
    QVERIFY(!m_viewer->exportComtradeAscii(m_dir + "/e.cfg", m_dir + "/e.dat", "", 1999));
    QCOMPARE(m_status, QStringList{"No data to export!"});

    const QList<double> u = sine(256, 12800, 325, 10);
    m_viewer->addChannel(channel("U1", "V", u, 12800));
    // Digital channels are left out of this export, which is why two of the three channels added
    // are reported.
    m_viewer->addChannel(digital("Trip", QList<double>(256, 1.0), 12800));
    m_viewer->addChannel(channel("I1", "A", {1.25, -2.5}, 12800)); // shorter: padded with 0
    // Clears the message of the refused export, so the next comparison sees the new one alone.
    m_status.clear();
    QVERIFY(m_viewer->exportComtradeAscii(m_dir + "/e.cfg", m_dir + "/e.dat", "", 1999));
    QCOMPARE(m_status, QStringList{"COMTRADE exported: 2 channels, 256 samples"});
    QFile cfg(m_dir + "/e.cfg");
    QVERIFY(cfg.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(cfg.readAll()).split('\n');
    QVERIFY(lines[0].startsWith("VovaRavaVuro,REC") && lines[0].endsWith(",1999"));
    // The counts are written without letters; the loader takes that form, as the "bare counts" row
    // shows.
    QCOMPARE(lines[1], QStringLiteral("2,2,0,0,0"));
    // The factor is 1 and the offset 0: the values go into the data file unscaled.
    QCOMPARE(lines[2], QStringLiteral("1,U1,,,V,1,0,0,0,0,1,1,0"));
    QCOMPARE(lines[4], QStringLiteral("50"));
    // The rate and the number of the last sample, which is the length of the longest channel.
    QCOMPARE(lines[6], QStringLiteral("12800,256"));
    QCOMPARE(lines[9], QStringLiteral("ASCII"));

    QVERIFY(load(m_dir + "/e.cfg"));
    const WaveScene& scene = m_viewer->scene();
    QCOMPARE(scene.channels.size(), 2);
    QCOMPARE(scene.channels[0].name, QStringLiteral("U1"));
    QCOMPARE(scene.channels[1].group, QStringLiteral("A"));
    QCOMPARE(scene.channels[0].sampleRate, 12800.0);
    // The data are decimal text, so a small rounding error is allowed.
    for (int k = 0; k < 256; ++k)
        QVERIFY(std::abs(scene.channels[0].samples[k] - u[k]) < 1e-8);
    // I1 was given two samples; from the third on it is filled with 0, as a record needs a value
    // for every channel.
    QCOMPARE(scene.channels[1].samples.mid(0, 3), (QList<double>{1.25, -2.5, 0}));

    // The export does not create missing folders; the message ends with the reason the system
    // gives.
    QVERIFY(!m_viewer->exportComtradeAscii(m_dir + "/no/such/dir/e.cfg", m_dir + "/e2.dat", "X", 1999));
    QCOMPARE(m_status.last(), QStringLiteral("Cannot write the CFG file! No such file or directory"));
}

// The viewer is a widget, so a full application object is needed here.
QTEST_MAIN(TestWaveFileLoading)
#include "tst_WaveFileLoading.moc"
