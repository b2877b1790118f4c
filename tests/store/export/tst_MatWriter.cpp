/*
 * Writes events as a MATLAB 7.3 file, which is HDF5 behind a MATLAB header, and checks both
 * layers: the leading bytes directly, the variables through H5TestRead. Two helpers turn stored
 * data back into text, one for char matrices and one for script lines. Three events with a full, a
 * shorter and an empty window exercise padding and NaN filling, with and without compression. The
 * last tests check the plot script that goes with the data file, above all how a file name is
 * quoted in it.
 */
#include "store/MatEventRecord.h"
#include "store/MatWriter.h"
#include "tests/store/export/ExportFixtures.h"
#include "tests/store/export/H5TestRead.h"
#include "tests/support/TestPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace ExportFixtures;

namespace {

constexpr int kChannels = 24;

QStringList channelNames()
{
    QStringList names;
    for (int c = 0; c < kChannels; ++c)
        names << QStringLiteral("%1%2").arg(c % 2 ? "I" : "U").arg(c / 2 + 1);
    names[0] = QStringLiteral("U\u03b11"); // a name outside Latin-1
    names[13] = QStringLiteral("RMS I1");
    return names;
}

// Samples follow one another with 24 channel values each, the value being base + 10 * sample +
// channel. Values can repeat, as 10 is both sample 1 of channel 0 and sample 0 of channel 10, but
// swapped axes still show: sample 7 of channel 5 is 75, the reverse 57.
QList<float> window(int samples, float base)
{
    QList<float> v;
    for (int k = 0; k < samples; ++k)
        for (int c = 0; c < kChannels; ++c)
            v << base + float(k) * 10.0f + float(c);
    return v;
}

QList<MatEventRecord> threeEvents()
{
    MatEventRecord dip;
    dip.type = QStringLiteral("DIP");
    dip.severity = 2;
    dip.startSample = 3560;
    dip.windowStartSample = 1000;
    dip.durMs = 212.5;
    dip.f1 = 61.25;
    dip.f2 = 38.75;
    dip.timeStr = QStringLiteral("2026-12-16 15:37:37.123");
    dip.sampleCount = 100;
    dip.samples = window(100, 0.0f);

    // Copied from dip, so duration, f1 and f2 stay the same and appear twice in the expected
    // lists.
    MatEventRecord swell = dip;
    swell.type = QStringLiteral("SWELL");
    swell.severity = 1;
    swell.startSample = 20000;
    swell.windowStartSample = 20000;
    // With 16 characters this text has to be padded in evTimeStr, while the 26 of the next event
    // have to be cut.
    swell.timeStr = QStringLiteral("2026-12-16 15:38");
    swell.sampleCount = 60;
    swell.samples = window(60, 5000.0f);

    // Type and samples stay empty but the count is 100: expected are UNKNOWN, valid 0, a full time
    // axis and no data.
    MatEventRecord lost;
    lost.timeStr = QStringLiteral("2026-12-16 15:40:00.000+08");
    lost.sampleCount = 100;
    return {dip, swell, lost};
}

// The texts of a MATLAB char matrix [rows x width], stored column-major as HDF5 [width, rows].
QStringList charMatrix(const H5TestRead& f, const QString& name)
{
    const QList<quint64> dims = f.dims(name);
    const QList<qint64> units = f.integers(name);
    QStringList rows;
    for (quint64 r = 0; r < dims[1]; ++r) {
        QString text;
        // HDF5 runs the last dimension fastest, so character c of row r is at c * rows + r. With
        // dims [6, 24], row 1 starts at 1 and its next character is at 25.
        for (quint64 c = 0; c < dims[0]; ++c)
            text += QChar(char16_t(units[qsizetype(c * dims[1] + r)]));
        rows << text;
    }
    return rows;
}

QStringList scriptLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Dropped without a look at its content: a script lacking the final line feed would lose a
    // real line here and fail the count of 49.
    lines.removeLast(); // after the final line feed
    return lines;
}

} // namespace

class TestMatWriter : public QObject
{
    Q_OBJECT

private slots:
    void headerBytes();
    void variables_data();
    void variables();
    void refusesEmptyExports_data();
    void refusesEmptyExports();
    void replacesEarlierFileOnlyWhenComplete();
    void plotScript();
    void plotScriptQuotesFileName_data();
    void plotScriptQuotesFileName();
};

void TestMatWriter::headerBytes()
{
    // The time is an argument, so the whole text can be compared here, whereas variables can just
    // match its form.
    const QByteArray h = MatWriter::matHeader(QDateTime(QDate(2026, 12, 16), QTime(15, 37, 37)));
    QCOMPARE(h.size(), 128);
    const QByteArray text = "MATLAB 7.3 MAT-file, Platform: VodEvu, Created on: Wed Dec 16 "
                            "15:37:37 2026 HDF5 schema 1.00 .";
    QCOMPARE(h.left(text.size()), text);
    // Blanks fill the text up to byte 116; 8 zero bytes, the version and the byte order mark then
    // complete the 128.
    QCOMPARE(h.mid(text.size(), 116 - text.size()), QByteArray(116 - text.size(), ' '));
    QCOMPARE(h.mid(116, 8), QByteArray(8, '\0'));
    // The length is given because the bytes begin with a NUL. The hex escape ends before I, which
    // is not a hex digit.
    QCOMPARE(h.mid(124, 4), QByteArray("\x00\x02IM", 4));
}

void TestMatWriter::variables_data()
{
    QTest::addColumn<bool>("compress");
    QTest::newRow("contiguous") << false;
    QTest::newRow("compressed") << true;
}

// Shapes read here are the reverse of those in MATLAB, which stores matrices column by column
// while HDF5 stores them row by row: an [M x N] matrix appears as [N, M].
void TestMatWriter::variables()
{
    QFETCH(bool, compress);
    const QString dir = TestPaths::freshDir(QStringLiteral("vars"));
    const QString path = dir + (compress ? "/Events_z.mat" : "/Events_1.mat");
    QString error;
    QVERIFY2(MatWriter::write(path, 12800, channelNames(), {QStringLiteral("V"), QStringLiteral("A")},
                              threeEvents(), compress, &error),
             qPrintable(error));
    QCOMPARE(hiddenFiles(dir), QStringList());

    // The MATLAB header in a 512-byte user block.
    const QByteArray bytes = readFile(path);
    QVERIFY(QRegularExpression(QStringLiteral(
                                   "^MATLAB 7\\.3 MAT-file, Platform: VodEvu, Created on: "
                                   "[A-Z][a-z]{2} [A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4} "
                                   "HDF5 schema 1\\.00 \\. *$"))
                .match(QString::fromLatin1(bytes.left(116)))
                .hasMatch());
    QCOMPARE(bytes.mid(116, 12), QByteArray("\0\0\0\0\0\0\0\0\x00\x02IM", 12));
    // 128 header bytes and 384 zeros fill the user block, so the HDF5 signature must follow at
    // 512, one of the offsets where HDF5 looks for it.
    QCOMPARE(bytes.mid(128, 384), QByteArray(384, '\0'));
    QCOMPARE(bytes.mid(512, 8), QByteArray("\x89HDF\r\n\x1a\n"));

    H5TestRead f(path);
    QVERIFY(f.isOpen());
    QCOMPARE(f.userBlockSize(), 512u);
    const QStringList names = f.rootNames();
    // Four scalars, chNames and chUnits, ten event lists, tRelMs and data.
    QCOMPARE(names.size(), 18);
    const QString doubleClass = QStringLiteral("double");
    // MATLAB takes the type of a variable from its MATLAB_class attribute, so that must agree with
    // the stored element type. Texts are unsigned 16-bit units, marked as such by
    // MATLAB_int_decode.
    for (const QString& name : names) {
        QVERIFY2(f.attrIsScalar(name, "MATLAB_class"), qPrintable(name));
        const QByteArray cls = f.attrString(name, "MATLAB_class");
        // The class name is stored with a closing NUL, which chopped(1) removes before the
        // comparison.
        QVERIFY2(cls.endsWith('\0'), qPrintable(name));
        const QByteArray want = name == "data" ? "single"
            : (name == "chNames" || name == "chUnits" || name == "evType" || name == "evTimeStr")
            ? "char"
            : "double";
        QCOMPARE(cls.chopped(1), want);
        if (want == "char") {
            QCOMPARE(f.typeOf(name), QStringLiteral("integer2"));
            QVERIFY(!f.isSigned(name));
            QCOMPARE(f.attrInteger(name, "MATLAB_int_decode"), 2);
        } else if (want == "double") {
            QCOMPARE(f.typeOf(name), QStringLiteral("float8"));
        }
    }

    // A MATLAB scalar is a 1 x 1 matrix, so even single numbers need two dimensions.
    for (const char* scalar : {"fs", "nEvents", "nChannels", "maxSamples"})
        QCOMPARE(f.dims(scalar), (QList<quint64>{1, 1}));
    QCOMPARE(f.doubles("fs"), QList<double>{12800});
    QCOMPARE(f.doubles("nEvents"), QList<double>{3});
    QCOMPARE(f.doubles("nChannels"), QList<double>{kChannels});
    QCOMPARE(f.doubles("maxSamples"), QList<double>{100});

    // chNames is [N x w] in MATLAB, each row blank-padded to the longest name.
    QCOMPARE(f.dims("chNames"), (QList<quint64>{6, kChannels}));
    const QStringList ch = charMatrix(f, "chNames");
    QCOMPARE(ch[0], QStringLiteral("U\u03b11   "));
    QCOMPARE(ch[1], QStringLiteral("I1    "));
    QCOMPARE(ch[13], QStringLiteral("RMS I1"));
    // Units were given for two channels; the other 22 must still get a row, filled with a blank.
    const QStringList units = charMatrix(f, "chUnits");
    QCOMPARE(units.size(), kChannels);
    QCOMPARE(units.mid(0, 3), (QStringList{"V", "A", " "}));

    // Event lists are 1 x n row vectors.
    QCOMPARE(f.dims("evSeq"), (QList<quint64>{3, 1}));
    QCOMPARE(f.doubles("evSeq"), (QList<double>{1, 2, 3}));
    QCOMPARE(f.doubles("evSeverity"), (QList<double>{2, 1, 0}));
    QCOMPARE(f.doubles("evStartSample"), (QList<double>{3560, 20000, 0}));
    QCOMPARE(f.doubles("evDurMs"), (QList<double>{212.5, 212.5, 0}));
    QCOMPARE(f.doubles("evF1"), (QList<double>{61.25, 61.25, 0}));
    QCOMPARE(f.doubles("evF2"), (QList<double>{38.75, 38.75, 0}));
    QCOMPARE(f.doubles("evSampleCount"), (QList<double>{100, 60, 100}));
    QCOMPARE(f.doubles("evValid"), (QList<double>{1, 1, 0}));
    // Seven columns, the length of UNKNOWN, which replaces the empty type of the third event.
    QCOMPARE(charMatrix(f, "evType"), (QStringList{"DIP    ", "SWELL  ", "UNKNOWN"}));
    QCOMPARE(charMatrix(f, "evTimeStr"),
             (QStringList{"2026-12-16 15:37:37.123", "2026-12-16 15:38       ",
                          "2026-12-16 15:40:00.000"}));

    // tRelMs is [M x n]: column k is event k's time axis.
    QCOMPARE(f.dims("tRelMs"), (QList<quint64>{3, 100}));
    const QList<double> t = f.doubles("tRelMs");
    // (1000 - 3560) * 1000 / 12800 is -200 ms.
    QCOMPARE(t[0], -200.0);
    QCOMPARE(t[99], -200.0 + 99 * 1000.0 / 12800);
    QCOMPARE(t[100 + 59], 59 * 1000.0 / 12800);
    // SWELL ends after 60 samples, so the rest of its column is NaN.
    QVERIFY(std::isnan(t[100 + 60]) && std::isnan(t[100 + 99]));
    // The third event has no samples, but its count of 100 still gives it a time axis, starting at
    // 0.
    QCOMPARE(t[200 + 99], 99 * 1000.0 / 12800);

    // data is [M x N x n] single: data(j, c, k) lies at HDF5 [k, c, j].
    QCOMPARE(f.dims("data"), (QList<quint64>{3, kChannels, 100}));
    QCOMPARE(f.typeOf("data"), QStringLiteral("float4"));
    const QList<double> d = f.doubles("data");
    // Sample j runs fastest, then channel c, then event k: at(1, 3, 59) reads index (24 + 3) * 100
    // + 59 = 2759.
    auto at = [&](int k, int c, int j) { return d[(k * kChannels + c) * 100 + j]; };
    QCOMPARE(at(0, 0, 0), 0.0);
    QCOMPARE(at(0, 5, 7), 75.0);
    QCOMPARE(at(0, 23, 99), 1013.0);
    // 5000 + 59 * 10 + 3, in the last real sample of the shorter event; the next place is already
    // NaN.
    QCOMPARE(at(1, 3, 59), 5593.0);
    QVERIFY(std::isnan(at(1, 3, 60)) && std::isnan(at(1, 23, 99)));
    for (int c = 0; c < kChannels; ++c)
        for (int j = 0; j < 100; ++j)
            QVERIFY(std::isnan(at(2, c, j)));

    if (compress) {
        // A data chunk is one channel of one event, so its 100 values are consecutive samples of
        // the same signal.
        QCOMPARE(f.chunkDims("tRelMs"), (QList<quint64>{1, 100}));
        QCOMPARE(f.chunkDims("data"), (QList<quint64>{1, 1, 100}));
        QCOMPARE(f.filters("data"), (QList<int>{2, 1})); // shuffle, then deflate
    } else {
        QVERIFY(!f.isChunked("tRelMs") && !f.isChunked("data"));
    }
}

void TestMatWriter::refusesEmptyExports_data()
{
    QTest::addColumn<bool>("withChannels");
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("message");
    // The single event of this case has no samples either, so the message shows that channels are
    // checked before samples.
    QTest::newRow("no channels") << false << 1 << "No channels, cannot export";
    QTest::newRow("no events") << true << 0 << "No events, cannot export";
    QTest::newRow("no samples") << true << 2 << "All events have 0 samples; cannot export";
}

void TestMatWriter::refusesEmptyExports()
{
    QFETCH(bool, withChannels);
    QFETCH(int, events);
    QFETCH(QString, message);
    const QString dir = TestPaths::freshDir(QStringLiteral("refuse"));
    // Each refusal must leave this text in place, so the input has to be judged before the target
    // is replaced.
    writeFile(dir + "/e.mat", "earlier");
    QString error;
    QVERIFY(!MatWriter::write(dir + "/e.mat", 12800, withChannels ? channelNames() : QStringList(),
                              {}, QList<MatEventRecord>(events), false, &error));
    QCOMPARE(error, message);
    QCOMPARE(readFile(dir + "/e.mat"), QByteArray("earlier"));
}

void TestMatWriter::replacesEarlierFileOnlyWhenComplete()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("replace"));
    const QString missing = dir + "/nowhere/e.mat";
    QString error;
    QVERIFY(!MatWriter::write(missing, 12800, channelNames(), {}, threeEvents(), false, &error));
    QCOMPARE(error, QStringLiteral("HDF5: cannot create file %1: No such file or directory").arg(missing));

    writeFile(dir + "/e.mat", "earlier");
    // No units are passed, so chUnits must be absent altogether, not present with blanks.
    QVERIFY(MatWriter::write(dir + "/e.mat", 12800, channelNames(), {}, threeEvents(), false,
                             &error));
    H5TestRead f(dir + "/e.mat");
    QVERIFY(f.isOpen());
    QVERIFY(!f.rootNames().contains("chUnits"));
    QCOMPARE(hiddenFiles(dir), QStringList());
}

void TestMatWriter::plotScript()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("script"));
    const QString path = dir + "/Events_1_plot_events.m";
    QString error;
    QVERIFY(MatWriter::writePlotScript(path, QStringLiteral("Events_1.mat"), &error));
    const QByteArray bytes = readFile(path);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    const QStringList lines = scriptLines(bytes);
    QCOMPARE(lines.size(), 49);
    QCOMPARE(lines[0], QStringLiteral("function plot_events(matFile)"));
    QVERIFY(lines[1].startsWith(QLatin1String("%%")));
    // The name passed to writePlotScript becomes the default for a call without arguments.
    QCOMPARE(lines[3], QStringLiteral("if nargin < 1, matFile = 'Events_1.mat'; end"));
    QCOMPARE(lines[7], QStringLiteral("fprintf('%d event(s) (channels %d, sample rate %g Hz)\\n', n, "
                                      "S.nChannels, S.fs);"));
    QCOMPARE(lines[29], QStringLiteral("    u = 1:2:12;    %% voltage U1..U6"));
    QCOMPARE(lines[48], QStringLiteral("end"));

    QVERIFY(!MatWriter::writePlotScript(dir + "/none/x.m", QStringLiteral("x.mat"), &error));
    QCOMPARE(error, QStringLiteral("Cannot write %1: No such file or directory").arg(dir + "/none/x.m"));
}

// A quote inside a single-quoted MATLAB text is written twice. With that, a name holding quotes
// and semicolons stays one text and cannot end it early and continue as statements.
void TestMatWriter::plotScriptQuotesFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("line4");
    QTest::newRow("quote") << "O'Neil's events.mat"
                           << "if nargin < 1, matFile = 'O''Neil''s events.mat'; end";
    QTest::newRow("code after a quote") << "x'; delete('*'); '.mat"
                                        << "if nargin < 1, matFile = 'x''; delete(''*''); ''.mat'; end";
    // A single-quoted text cannot span lines, so the name is joined from two pieces around
    // char(10).
    QTest::newRow("line break") << "a\nb.mat"
                                << "if nargin < 1, matFile = ['a' char(10) 'b.mat']; end";
    QTest::newRow("non-ASCII") << QStringLiteral("\u4e8b\u4ef6.mat")
                               << QStringLiteral("if nargin < 1, matFile = '\u4e8b\u4ef6.mat'; end");
}

void TestMatWriter::plotScriptQuotesFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, line4);
    const QString dir = TestPaths::freshDir(QStringLiteral("quote"));
    QVERIFY(MatWriter::writePlotScript(dir + "/p.m", fileName, nullptr));
    const QStringList lines = scriptLines(readFile(dir + "/p.m"));
    // The count stays at 49 for all names; a raw line feed from the name would add a line and
    // shift the rest.
    QCOMPARE(lines.size(), 49);
    QCOMPARE(lines[3], line4);
}

QTEST_GUILESS_MAIN(TestMatWriter)
#include "tst_MatWriter.moc"
