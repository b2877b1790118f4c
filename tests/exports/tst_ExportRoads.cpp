// Every road by which the program writes an export or a file the user keeps, each through the
// writer its button calls: a device that takes no more and a kill inside the write leave the files
// that were there before whole (or none), the failure gives the system's reason, and the next
// write with room gives files that open again, with nothing left beside them.
#include "analysis/ComtradeAsciiWriter.h"
#include "analysis/WaveChannel.h"
#include "analysis/WaveCsvExporter.h"
#include "iec/flicker/PowerTest.h"
#include "iec/report/IecReport.h"
#include "instrument/TableCsv.h"
#include "libs/report/PrintedPdf.h"
#include "libs/xlsx/Document.h"
#include "store/ComtradeCffWriter.h"
#include "store/ComtradeChannel.h"
#include "store/ComtradeHeader.h"
#include "store/EventCsvRow.h"
#include "store/EventCsvWriter.h"
#include "store/Hdf5EventRecord.h"
#include "store/Hdf5EventWriter.h"
#include "store/MatEventRecord.h"
#include "store/MatWriter.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/KilledInsideTheWrite.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "tests/views/paramtree/ParameterTrees.h"
#include "toolkit/plot/PlotPicture.h"
#include "ui/test/fast/session/StoreCsvExport.h"
#include "ui/test/shared/session/LvrtDataExport.h"
#include "viewers/TableCsvExport.h"
#include "views/configuration/ConfigTemplateFile.h"
#include "views/consolidation/ConsolidationCsv.h"
#include "views/paramtree/ParamTreeXml.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

#include <qcustomplot.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>

namespace {

// Must not exceed the number of names in channelNames(): comtradeChannels() picks a name by index
// for each of these channels.
constexpr int kChannels = 4;
// Samples per channel, not in total: with four channels an event carries 4000 * 4 = 16000 values.
constexpr int kEventSamples = 4000;

// The files of a road in its folder, the road's writer, and how each file is read back.
struct Road
{
    // Serves as test row tag, as the key road() looks up and as an argument to the killed child.
    // It has to be unique, since the lookup stops at the first match.
    QString name;
    // The complete set of files the writer leaves. The tests compare the folder's listing with it,
    // so one file more or fewer is a failure.
    QStringList files;
    // Returns true when all is written and puts the reason for a failure in *reason. It builds its
    // own input, because the child process runs it too. An empty function marks a road that road()
    // did not find.
    std::function<bool(const QString& dir, QString* reason)> write;
    // Empty when the file opens; else what is wrong with it.
    std::function<QString(const QString& path)> opens;
    // Whether a full device is told with the system's own words (the workbook writer says which
    // part came out short).
    bool systemReason = true;
};

// Readers of the written files, each independent of the writer.
QString csvOpens(const QString& path)
{
    const QByteArray text = FileContents::read(path);
    // A file cut inside a line lacks its last newline, so this check comes before the lines are
    // counted.
    if (text.isEmpty() || !text.endsWith('\n'))
        return QStringLiteral("not a whole text file");
    const QList<QByteArray> lines = text.trimmed().split('\n');
    // trimmed() has taken the last newline away, so no empty line is counted at the end. The
    // single line that oldContent() gives is too short to pass for an export.
    return lines.size() > 10 && lines.first().contains(',') ? QString() : QStringLiteral("too few lines");
}

QString toolOpens(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // The exit code means something only after a normal exit, hence the order. A program that
    // cannot be started also ends here, and the message is then little more than its name.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(tool.readAllStandardError());
    return QString();
}

QString hdf5Opens(const QString& path)
{
    return toolOpens(QStringLiteral("h5ls"), {QStringLiteral("-r"), path});
}

QString pdfOpens(const QString& path)
{
    // The "-" sends the text to standard output. Without it pdftotext would put a text file beside
    // the PDF, and the later check of the folder's files would fail.
    return toolOpens(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

QString workbookOpens(const QString& path)
{
    // The path goes in as an argument, not inside the script, so it needs no quoting. An exception
    // in openpyxl ends Python with a code other than 0 and its traceback on standard error, which
    // becomes the message.
    return toolOpens(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QStringLiteral("import openpyxl, sys; openpyxl.load_workbook(sys.argv[1])"), path});
}

QString pngOpens(const QString& path)
{
    return QImage(path, "PNG").isNull() ? QStringLiteral("not a picture") : QString();
}

QString xmlOpens(const QString& path)
{
    QTreeWidget tree;
    ParamTreeXml reader;
    return reader.loadXml(&tree, path, false) ? QString() : reader.errorString();
}

// The files whose contents the writers' own tests read field by field.
QString anyOpens(const QString& path)
{
    // QFileInfo gives size 0 for a file that does not exist, so a missing file is reported here as
    // well.
    return QFileInfo(path).size() > 0 ? QString() : QStringLiteral("empty");
}

// The contents of the exports: a few thousand samples of four channels.
QList<float> samples(int count, int channels)
{
    QList<float> values;
    values.reserve(count * channels);
    // The values are interleaved: channel c of sample k stands at k * channels + c, so with four
    // channels sample 2 of channel 1 is at index 9. The wave is 50 Hz at 12800 samples a second,
    // 256 samples a cycle, and each channel is shifted by one radian from the one before.
    for (int k = 0; k < count; ++k)
        for (int c = 0; c < channels; ++c)
            values << float(230.0 * std::sin(2 * M_PI * 50 * k / 12800.0 + c));
    return values;
}

QStringList channelNames()
{
    return {QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"), QStringLiteral("I1")};
}

QList<ComtradeChannel> comtradeChannels()
{
    QList<ComtradeChannel> list(kChannels);
    for (int c = 0; c < kChannels; ++c)
        list[c].chId = channelNames().at(c);
    return list;
}

ComtradeHeader comtradeHeader()
{
    ComtradeHeader h;
    // A fixed time and not the clock: largestFile() measures one run and the limit derived from it
    // cuts another, so both should write the same contents.
    h.startTime = QDateTime(QDate(2026, 12, 16), QTime(12, 0, 0));
    h.triggerTime = h.startTime.addMSecs(100);
    h.dataType = ComtradeAscii;
    return h;
}

// Serves the MATLAB and the HDF5 record alike, which need to share the field names used here. The
// three events differ only in their start sample: 1000, 1001 and 1002.
template <typename Record>
QList<Record> events()
{
    QList<Record> list;
    for (int k = 0; k < 3; ++k) {
        Record e;
        e.type = QStringLiteral("DIP");
        e.startSample = 1000.0 + k;
        e.windowStartSample = 0;
        e.timeStr = QStringLiteral("2026-12-16 12:00:00.000");
        e.sampleCount = kEventSamples;
        // The list has to hold sampleCount times the number of channels, in the interleaved order
        // of samples().
        e.samples = samples(kEventSamples, kChannels);
        list << e;
    }
    return list;
}

QList<WaveChannel> waveChannels()
{
    QList<WaveChannel> list;
    // With one channel the interleaved list is a plain series in time. Both wave channels get the
    // same 4000 values.
    const QList<float> values = samples(kEventSamples, 1);
    for (int c = 0; c < 2; ++c) {
        WaveChannel channel;
        channel.name = channelNames().at(c);
        channel.group = QStringLiteral("V");
        channel.sampleRate = 12800;
        for (float v : values)
            channel.samples << v;
        list << channel;
    }
    return list;
}

void fillTable(QTableWidget* table)
{
    table->setColumnCount(4);
    // The size has to be set before the items, because a QTableWidget does not take an item for a
    // cell outside its rows and columns.
    table->setRowCount(2000);
    table->setHorizontalHeaderLabels(channelNames());
    // The table owns the items. The steps of 0.125 fit three decimals exactly: row 3, column 2
    // shows 2.375.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            table->setItem(r, c, new QTableWidgetItem(QString::number(r * 0.125 + c, 'f', 3)));
}

// A chart of two curves of 5000 points.
void fillPlot(QCustomPlot* plot)
{
    for (int g = 0; g < 2; ++g) {
        QCPGraph* graph = plot->addGraph();
        graph->setName(channelNames().at(g));
        for (int k = 0; k < 5000; ++k)
            graph->addData(k, std::sin(k / 50.0 + g));
    }
    // Without this the axes keep their small default range, and a picture would show almost
    // nothing of the 5000 points.
    plot->rescaleAxes();
}

// The drawing callback that PrintedPdf::write runs on its printer. It gives false when painting
// cannot begin, for instance when the printer's file cannot be opened.
bool printPages(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 0; page < 20; ++page) {
        // The printer starts on its first page, so a new page is asked for only from the second
        // on. Otherwise the document would open with a blank page.
        if (page > 0)
            printer.newPage();
        for (int line = 0; line < 40; ++line)
            painter.drawText(QPointF(50, 50 + 20 * line), QStringLiteral("page %1, measured value %2").arg(page).arg(line * 0.5));
    }
    // Ending the painter finishes the document, so its answer belongs to the result.
    return painter.end();
}

// Absolute, but built from the current directory: the child finds the sources its parent made only
// if it runs in the same directory.
QString recordingPath()
{
    return QDir::current().absoluteFilePath(QStringLiteral("roads-recording/LVRT.h5"));
}

QString storePath()
{
    return QDir::current().absoluteFilePath(QStringLiteral("roads-store/samples.db"));
}

// The recording and the sample store the CSV exports read, made once for the test and its
// children.
bool makeSources()
{
    QDir().mkpath(QFileInfo(recordingPath()).absolutePath());
    SyntheticRecording recording;
    recording.liveChannels = 1;
    // A recording that is already there is used as it stands. After a change to its contents here,
    // the old file has to be deleted by hand.
    if (!QFileInfo::exists(recordingPath()) && !recording.writeFile(recordingPath(), 64000))
        return false;
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    // The store is built anew each time, as CREATE TABLE would fail on one left by an earlier run.
    QFile::remove(storePath());
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(storePath()).constData(), &db) != SQLITE_OK)
        return false;
    // One transaction round all the inserts spares SQLite a commit for each of the 20000 rows.
    QByteArray sql = "CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y TEXT); BEGIN;";
    // The text column holds a finished CSV line that matches the header "Time,U1,U2": k = 3 gives
    // x = 3 and y = '2026-12-16 12:00:00,3,1.5'.
    for (int k = 0; k < 20000; ++k)
        sql += "INSERT INTO data_points (x, y) VALUES (" + QByteArray::number(k) + ", '2026-12-16 12:00:00," + QByteArray::number(k)
               + "," + QByteArray::number(k * 0.5) + "');";
    sql += "COMMIT;";
    // sqlite3_exec stops at the first statement that fails, so this one result covers the table,
    // the rows and the commit.
    const bool made = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// The one table behind both tests and the child. It is built afresh on each call and the roads
// share no widgets or lists, so a road can run in any order or alone. A new road needs its own
// name, the exact list of its files and a largest file big enough that half its size cuts the
// write.
QList<Road> roads()
{
    QList<Road> list;
    // A pair has to change together. When the smaller file fits under the limit and the larger
    // does not, the smaller must keep its earlier contents too.
    list << Road{QStringLiteral("COMTRADE cfg and dat"), {QStringLiteral("e.cfg"), QStringLiteral("e.dat")},
                 [](const QString& dir, QString* reason) {
                     return ComtradeCffWriter::writeCfgDat(dir + "/e.cfg", dir + "/e.dat", comtradeHeader(), comtradeChannels(),
                                                           samples(kEventSamples, kChannels), kEventSamples, reason);
                 },
                 anyOpens};
    list << Road{QStringLiteral("COMTRADE cff"), {QStringLiteral("e.cff")},
                 [](const QString& dir, QString* reason) {
                     return ComtradeCffWriter::writeCff(dir + "/e.cff", comtradeHeader(), comtradeChannels(),
                                                        samples(kEventSamples, kChannels), kEventSamples, reason);
                 },
                 anyOpens};
    list << Road{QStringLiteral("MATLAB 7.3"), {QStringLiteral("e.mat")},
                 [](const QString& dir, QString* reason) {
                     return MatWriter::write(dir + "/e.mat", 12800, channelNames(), {}, events<MatEventRecord>(), false, reason);
                 },
                 hdf5Opens};
    // The writer is given the name e.mat, but no such file is made: the folder may hold nothing
    // except the script.
    list << Road{QStringLiteral("MATLAB viewer script"), {QStringLiteral("plot_events.m")},
                 [](const QString& dir, QString* reason) {
                     return MatWriter::writePlotScript(dir + "/plot_events.m", QStringLiteral("e.mat"), reason);
                 },
                 anyOpens};
    list << Road{QStringLiteral("HDF5 events"), {QStringLiteral("e.h5")},
                 [](const QString& dir, QString* reason) {
                     return Hdf5EventWriter::write(dir + "/e.h5", 12800, channelNames(), {}, 100, 200,
                                                   events<Hdf5EventRecord>(), false, reason);
                 },
                 hdf5Opens};
    list << Road{QStringLiteral("CSV event waveform"), {QStringLiteral("wave.csv")},
                 [](const QString& dir, QString* reason) {
                     return EventCsvWriter::writeEventWaveform(dir + "/wave.csv", channelNames(), 12800,
                                                               QDateTime(QDate(2026, 12, 16), QTime(12, 0)), 1000, 0,
                                                               samples(kEventSamples, kChannels), kChannels, kEventSamples, reason);
                 },
                 csvOpens};
    list << Road{QStringLiteral("CSV event list"), {QStringLiteral("events.csv")},
                 [](const QString& dir, QString* reason) {
                     QList<EventCsvRow> rows(400);
                     for (int i = 0; i < rows.size(); ++i) {
                         rows[i].type = QStringLiteral("DIP");
                         rows[i].triggerTime = QStringLiteral("2026-12-16 12:00:00.000");
                         rows[i].triggerSample = i * 100;
                     }
                     return EventCsvWriter::writeEventList(dir + "/events.csv", rows, 100, 200, 12800, reason);
                 },
                 csvOpens};
    list << Road{QStringLiteral("LVRT CSV in parts"),
                 {QStringLiteral("run.csv"), QStringLiteral("run-0001.csv"), QStringLiteral("run-0002.csv")},
                 [](const QString& dir, QString* reason) {
                     LvrtDataExport job;
                     job.h5Path = recordingPath();
                     job.basePath = dir + "/run";
                     job.graphNames = {QStringLiteral("U1")};
                     job.end = 60000;
                     // Taken from 0, a range of 60000 rows at 25000 a file makes 25000 + 25000 +
                     // 10000, hence the three names above. A change of either number has to be
                     // matched there.
                     job.rowsPerFile = 25000;
                     const LvrtDataExport::Result result = job.run();
                     *reason = result.message;
                     // Any other status counts as a failure, and the message is handed on in each
                     // case.
                     return result.status == LvrtDataExport::Status::Done;
                 },
                 csvOpens};
    list << Road{QStringLiteral("sample store CSV in parts"), {QStringLiteral("fast.csv"), QStringLiteral("fast-0001.csv")},
                 [](const QString& dir, QString* reason) {
                     StoreCsvExport::Options options;
                     options.storePath = storePath();
                     // Far above the largest x in the store, 19999, so all 20000 rows are taken.
                     // At 12000 a file they make 12000 + 8000, the two files named above.
                     options.upper = 1e9;
                     options.rowsPerFile = 12000;
                     options.base = dir + "/fast";
                     options.header = QStringLiteral("Time,U1,U2");
                     const StoreCsvExport::Result result = StoreCsvExport::write(options);
                     *reason = result.error;
                     return result.ok;
                 },
                 csvOpens};
    // This writer answers with a status and not a bool, so each outcome other than Written counts
    // as a failure.
    list << Road{QStringLiteral("viewer COMTRADE"), {QStringLiteral("w.cfg"), QStringLiteral("w.dat")},
                 [](const QString& dir, QString* reason) {
                     return ComtradeAsciiWriter::write(dir + "/w.cfg", dir + "/w.dat", waveChannels(), QStringLiteral("X"), 1999,
                                                       50, nullptr, nullptr, reason)
                         == ComtradeAsciiWriter::Written;
                 },
                 anyOpens};
    list << Road{QStringLiteral("viewer CSV"), {QStringLiteral("wave_1.csv"), QStringLiteral("wave_2.csv")},
                 [](const QString& dir, QString* reason) {
                     QStringList files;
                     // The writer is given wave.csv but the files are wave_1.csv and wave_2.csv. A
                     // wave.csv beside them would fail the comparison of the folder's files.
                     return WaveCsvExporter(waveChannels()).write(dir + "/wave.csv", 2500, {}, &files, reason)
                         == WaveCsvExporter::Written;
                 },
                 csvOpens};
    list << Road{QStringLiteral("data table CSV"), {QStringLiteral("table.csv")},
                 [](const QString& dir, QString* reason) {
                     QTableWidget table;
                     fillTable(&table);
                     return TableCsv::save(&table, dir + "/table.csv", reason);
                 },
                 csvOpens};
    list << Road{QStringLiteral("viewer table CSV"), {QStringLiteral("shown.csv")},
                 [](const QString& dir, QString* reason) {
                     QTableWidget table;
                     fillTable(&table);
                     return exportTableToCsv(table.model(), dir + "/shown.csv", reason);
                 },
                 csvOpens};
    list << Road{QStringLiteral("flicker table CSV"), {QStringLiteral("flicker.csv")},
                 [](const QString& dir, QString* reason) {
                     QTableWidget table;
                     fillTable(&table);
                     return PowerTest::exportTableCsv(&table, dir + "/flicker.csv", reason);
                 },
                 csvOpens};
    list << Road{QStringLiteral("consolidation CSV"), {QStringLiteral("band.csv")},
                 [](const QString& dir, QString* reason) {
                     // The graphs passed to the writer belong to this plot, so it has to live
                     // until the write is done. The range 0 to 5000 takes in all the keys, 0 to
                     // 4999.
                     QCustomPlot plot;
                     fillPlot(&plot);
                     return ConsolidationCsv::write(dir + "/band.csv", {plot.graph(0), plot.graph(1)}, 0, 5000, reason);
                 },
                 csvOpens};
    list << Road{QStringLiteral("chart picture"), {QStringLiteral("chart.png")},
                 [](const QString& dir, QString* reason) {
                     QCustomPlot plot;
                     fillPlot(&plot);
                     return PlotPicture::savePng(&plot, dir + "/chart.png", reason);
                 },
                 pngOpens};
    list << Road{QStringLiteral("printed PDF report"), {QStringLiteral("report.pdf")},
                 [](const QString& dir, QString* reason) {
                     return PrintedPdf::write(dir + "/report.pdf", QPrinter::ScreenResolution, printPages, reason);
                 },
                 pdfOpens};
    list << Road{QStringLiteral("IEC report PDF"), {QStringLiteral("iec.pdf")},
                 [](const QString& dir, QString* reason) {
                     QTextDocument doc;
                     QString html;
                     for (int i = 0; i < 600; ++i)
                         html += QStringLiteral("<p>Harmonic %1: measured value %2</p>").arg(i).arg(i * 0.25);
                     doc.setHtml(html);
                     return IecReport::printPdf(&doc, dir + "/iec.pdf", reason);
                 },
                 pdfOpens};
    list << Road{QStringLiteral("parameter file"), {QStringLiteral("Meter.xml")},
                 [](const QString& dir, QString* reason) {
                     QTreeWidget tree;
                     ParameterTrees::fill(&tree, 300, 3);
                     ParamTreeXml writer;
                     // This writer keeps its error text in itself, so it is copied out before the
                     // object goes away.
                     const bool written = writer.saveXml(&tree, dir + "/Meter.xml");
                     *reason = writer.errorString();
                     return written;
                 },
                 xmlOpens};
    list << Road{QStringLiteral("Excel workbook"), {QStringLiteral("book.xlsx")},
                 [](const QString& dir, QString* reason) {
                     QXlsx::Document book;
                     // Rows and columns of a workbook count from 1. The 80000 numbers make the
                     // file large enough to be cut in the middle.
                     for (int r = 1; r <= 20000; ++r)
                         for (int c = 1; c <= 4; ++c)
                             book.write(r, c, r * 0.5 + c);
                     const bool saved = book.saveAs(dir + "/book.xlsx");
                     *reason = book.saveError();
                     return saved;
                 },
                 workbookOpens, false};
    list << Road{QStringLiteral("configuration template"), {QStringLiteral("a.mod")},
                 [](const QString& dir, QString* reason) {
                     QTreeWidget tree;
                     ParameterTrees::fill(&tree, 300, 3);
                     // The scratch file lies in the current directory, outside the road's folder,
                     // so the listing of that folder does not count it.
                     return ConfigTemplateFile::save(dir + "/a.mod", 9, QStringLiteral("Meter"), &tree,
                                                     QDir::current().absoluteFilePath(QStringLiteral("template-scratch.xml")), reason);
                 },
                 anyOpens};
    return list;
}

Road road(const QString& name)
{
    for (const Road& r : roads())
        if (r.name == name)
            return r;
    // An unknown name gives a road whose write is empty. Calling that would throw, so
    // writeUntilKilled() tests it first.
    return Road{};
}

QStringList filesIn(const QString& dir)
{
    // Hidden files are included because scratch files begin with a dot and would otherwise go
    // unseen. The sorting by name lets the result be compared with a sorted list.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The file's own name is part of the text, so contents swapped between two files of a road would
// show up.
QByteArray oldContent(const QString& file)
{
    return "the earlier " + file.toUtf8() + "\n";
}

// The size that the road's largest file has: a limit below it cuts the road's write.
qint64 largestFile(const Road& r)
{
    const QString dir = TestPaths::freshDir(QStringLiteral("measure"));
    QString reason;
    // Runs without a limit and in a folder of its own. A road that fails even with room gives -1,
    // and one that wrote nothing gives 0; the callers refuse both.
    if (!r.write(dir, &reason))
        return -1;
    qint64 largest = 0;
    for (const QString& file : r.files)
        largest = qMax(largest, QFileInfo(dir + QLatin1Char('/') + file).size());
    return largest;
}

// The child of killedInsideTheWrite.
int writeUntilKilled(const QString& name, const QString& dir, qint64 limit)
{
    const Road r = road(name);
    if (!r.write)
        return 2;
    // Set after the lookup and right before the write, so that nothing except the road's own
    // writing meets the limit. There is no way back, but the process is meant to end here.
    KilledInsideTheWrite::limitFilesTo(rlim_t(limit));
    QString reason;
    r.write(dir, &reason);
    // Reached when the write came back, with or without success, so the kernel did not end the
    // process. The code differs from the 2 for an unknown road.
    return 3;
}

} // namespace

class TestExportRoads : public QObject
{
    Q_OBJECT

private slots:
    // Must come before any row: the CSV roads read these sources, and the child does not make them
    // itself. If this fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(makeSources()); }

    void aFullDeviceKeepsTheEarlierFiles_data()
    {
        QTest::addColumn<QString>("name");
        for (const Road& r : roads())
            QTest::newRow(qPrintable(r.name)) << r.name;
    }

    void aFullDeviceKeepsTheEarlierFiles()
    {
        QFETCH(QString, name);
        const Road r = road(name);
        const qint64 largest = largestFile(r);
        QVERIFY(largest > 0);
        const QString dir = TestPaths::freshDir(QStringLiteral("full"));
        // Put there before the limit is set, so that the failing write has something to destroy.
        for (const QString& file : r.files)
            FileContents::write(dir + QLatin1Char('/') + file, oldContent(file));
        QString reason;
        bool written = true;
        {
            // Half of the largest file is sure to be too little: 90000 bytes measured would give a
            // limit of 45000. The block ends the limit before the checks and the second write,
            // which need room.
            FileSizeLimit full(rlim_t(largest / 2));
            written = r.write(dir, &reason);
        }
        QVERIFY(!written);
        // "File too large" is the system's English text for EFBIG, the error of a write past the
        // file size limit. The workbook road has only to give some reason.
        QVERIFY2(r.systemReason ? reason.contains(QStringLiteral("File too large")) : !reason.isEmpty(), qPrintable(reason));
        for (const QString& file : r.files)
            QCOMPARE(FileContents::read(dir + QLatin1Char('/') + file), oldContent(file));
        QStringList expected = r.files;
        expected.sort();
        // A failed write must also clear away its own scratch files, unlike a killed one, which
        // gets no chance to.
        QCOMPARE(filesIn(dir), expected);

        // With room the same road writes files that open again, and nothing else.
        QVERIFY2(r.write(dir, &reason), qPrintable(reason));
        for (const QString& file : r.files) {
            const QString wrong = r.opens(dir + QLatin1Char('/') + file);
            QVERIFY2(wrong.isEmpty(), qPrintable(file + QStringLiteral(": ") + wrong));
        }
        QCOMPARE(filesIn(dir), expected);
    }

    void killedInsideTheWriteKeepsTheEarlierFiles_data() { aFullDeviceKeepsTheEarlierFiles_data(); }

    // The writing process killed by the kernel inside the write, as a crash would end it. A
    // library that writes a path itself (HDF5, the PDF printer) leaves its scratch file, which the
    // next write of the same file takes away.
    void killedInsideTheWriteKeepsTheEarlierFiles()
    {
        QFETCH(QString, name);
        const Road r = road(name);
        const qint64 largest = largestFile(r);
        QVERIFY(largest > 0);
        const QString dir = TestPaths::freshDir(QStringLiteral("killed"));
        for (const QString& file : r.files)
            FileContents::write(dir + QLatin1Char('/') + file, oldContent(file));
        QString output;
        // Starts this program again with the four arguments that main() looks for. The limit is
        // the same half as in the test above, but here it has to end the process and not just fail
        // the write.
        QVERIFY2(KilledInsideTheWrite::runChild({QStringLiteral("--road"), name, dir, QString::number(largest / 2)}, &output),
                 qPrintable(output));
        for (const QString& file : r.files)
            QCOMPARE(FileContents::read(dir + QLatin1Char('/') + file), oldContent(file));
        QStringList expected = r.files;
        expected.sort();
        // What is left after the road's own files are taken out may be nothing at all, or scratch
        // files of the killed write.
        QStringList left = filesIn(dir);
        for (const QString& file : expected)
            left.removeOne(file);
        for (const QString& scratch : left)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$")).match(scratch).hasMatch(), qPrintable(scratch));

        QString reason;
        QVERIFY2(r.write(dir, &reason), qPrintable(reason));
        for (const QString& file : r.files) {
            const QString wrong = r.opens(dir + QLatin1Char('/') + file);
            QVERIFY2(wrong.isEmpty(), qPrintable(file + QStringLiteral(": ") + wrong));
        }
        // The comparison is exact again, so a scratch file that was allowed after the kill must be
        // gone by now.
        QCOMPARE(filesIn(dir), expected);
    }
};

int main(int argc, char** argv)
{
    // Made before the choice below because the child needs it too: several roads create widgets,
    // plots or printers.
    QApplication app(argc, argv);
    // Program name, "--road", road, folder and limit make five. With any other count the process
    // would run the whole test, so a change to the child's arguments has to be made here as well.
    if (argc == 5 && qstrcmp(argv[1], "--road") == 0)
        return writeUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                QByteArray(argv[4]).toLongLong());
    TestExportRoads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ExportRoads.moc"
