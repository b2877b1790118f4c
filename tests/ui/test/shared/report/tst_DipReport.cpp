#include "tests/libs/report/PdfText.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/shared/PageTestSupport.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/ChartReportPrinter.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "ui/test/extraction/session/DipScan.h"
#include "ui/test/shared/report/DipReport.h"
#include "ui/test/shared/report/DipReportFiles.h"
#include "ui/test/fast/store/SampleStoreFiles.h"
#include "ui/test/fast/store/WriterThread.h"

#include <QDateTime>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

// The dip report of the fast pages: its table for the cases a dip result can be in, the curve
// rows from a page's tree, and the whole report of a fast-sampling recording (an SQLite sample
// store) printed to PDF as the fast-sampling page would call it.
class TstDipReport : public QObject
{
    Q_OBJECT

private slots:
    void tableOfADipResult_data();
    void tableOfADipResult();
    void meanIsTakenOverTheKeysOfTheInjection();
    void curveRowsComeFromTickedLeaves();
    void reportOfAFastSamplingRecording();
};

namespace {
using Curve = QList<QPointF>;

DipReport::CurveData curve(const Curve& points)
{
    auto data = DipReport::CurveData::create();
    for (const QPointF& p : points)
        data->add(QCPGraphData(p.x(), p.y()));
    return data;
}

// A curve tree as the fast pages build it: 12 channel leaves, then derived leaves numbered on.
QTreeWidgetItem* addLeaf(QTreeWidgetItem* group, const QString& name, int number, Qt::CheckState state)
{
    auto* leaf = new QTreeWidgetItem(group, {name}, 2);
    leaf->setCheckState(0, state);
    leaf->setWhatsThis(0, QStringLiteral("%1 ff00ff00 %1").arg(number));
    return leaf;
}
}

void TstDipReport::tableOfADipResult_data()
{
    QTest::addColumn<DipResult>("result");
    QTest::addColumn<Curve>("reactive");
    QTest::addColumn<QStringList>("rows");
    DipResult none;
    none.dropToVoltage = 46;
    none.ratedVoltage = 230;
    none.injectionThreshold = 13.5;
    QTest::newRow("no dip found") << none << Curve{{0, 20}}
                                  << QStringList{"<tr><td>Occurrence time (t0)</td><td>0.0ms</td></tr>",
                                                 "<tr><td>Drop depth U1</td><td>20.00%</td></tr>",
                                                 "<tr><td>Reactive current injection Iq1</td><td>0.0</td></tr>",
                                                 "<tr><td>Dynamic response time</td><td>0.0ms</td><td>&lt;100ms </td></tr>",
                                                 "<tr><td>Keep connected?</td><td>0.0ms</td><td>&gt;625ms</td></tr>",
                                                 "<td>Iq1=0.0&lt;1.0p.u.</td><td>>≥1.0p.u.</td>"};
    DipResult dip = none;
    dip.markT0 = 1280;
    dip.markT1 = 1920;
    dip.markT2 = 9600;
    QTest::newRow("a dip") << dip << Curve{{0, 7}, {1900, 20}}
                           << QStringList{"<tr><td>Occurrence time (t0)</td><td>100.0ms</td></tr>",
                                          "<tr><td>Continuous injection start time (t1)</td><td>150.0ms</td></tr>",
                                          "<tr><td>End time of continuous injection (t2)</td><td>750.0ms</td></tr>",
                                          "<td>Dynamic response time</td><td>50.0ms</td>",
                                          "<td>Keep connected?</td><td>650.0ms</td>",
                                          "<td>Reactive current injection Iq1</td><td>20.0</td>",
                                          "<td>Iq1=20.0≥1.0p.u.</td>"};
    DipResult broken = dip;
    broken.markT2 = 1500; // after t0, before t1
    QTest::newRow("t2 not after t1") << broken << Curve{{0, 20}}
                                     << QStringList{"<td>Reactive current injection Iq1</td><td>0.0</td>",
                                                    "<td>Keep connected?</td><td>17.2ms</td>"};
    DipResult atThreshold = dip;
    atThreshold.injectionThreshold = 20.0;
    QTest::newRow("mean at the threshold") << atThreshold << Curve{{0, 20}} << QStringList{"<td>Iq1=20.0≥1.0p.u.</td>"};
    DipResult noRated = none;
    noRated.ratedVoltage = 0;
    QTest::newRow("rated voltage 0") << noRated << Curve{} << QStringList{"<td>Drop depth U1</td><td>inf%</td>"};
    noRated.dropToVoltage = 0;
    QTest::newRow("both 0") << noRated << Curve{} << QStringList{"<td>Drop depth U1</td><td>nan%</td>"};
}

void TstDipReport::tableOfADipResult()
{
    QFETCH(DipResult, result);
    QFETCH(Curve, reactive);
    QFETCH(QStringList, rows);
    const QString html = DipReport("FastExtraction").html(result, curve(reactive), {{"Urms1", curve({{0, 230}})}});
    QVERIFY(html.startsWith("<table width='100%' border='1'"));
    QVERIFY(html.endsWith("</table>"));
    for (const QString& row : rows)
        QVERIFY2(html.contains(row), qPrintable(row + "\nnot in\n" + html));
    // The curve row: a value at every mark found, nothing where none is.
    const QString cell = result.markT0 > 0 ? QStringLiteral("230.000") : QString();
    QVERIFY2(html.contains("<tr><td>Urms1</td><td>" + cell + "</td>"), qPrintable(html));
}

void TstDipReport::meanIsTakenOverTheKeysOfTheInjection()
{
    // One point every 64 keys (a thinned curve): the value of a key is that of the last point at or
    // before it. 10 A from key 0, 20 A from key 640 on.
    Curve points;
    for (int k = 0; k <= 2560; k += 64)
        points << QPointF(k, k < 640 ? 10.0 : 20.0);
    const auto data = curve(points);
    QCOMPARE(DipReport::valueAt(*data, 639.9), 10.0);
    QCOMPARE(DipReport::valueAt(*data, 640), 20.0);
    QCOMPARE(DipReport::valueAt(*data, -5), 10.0);
    QCOMPARE(DipReport::valueAt(*data, 99999), 20.0);
    // Keys 320 .. 960: 320 keys of 10 A and 321 of 20 A, over 640 keys.
    QCOMPARE(DipReport::meanBetween(data.data(), 100, 320, 960), (320 * 10.0 + 321 * 20.0) / 640.0);
    QCOMPARE(DipReport::meanBetween(data.data(), 400, 320, 960), 0.0);
    QCOMPARE(DipReport::meanBetween(nullptr, 100, 320, 960), 0.0);
}

void TstDipReport::curveRowsComeFromTickedLeaves()
{
    QCustomPlot chart;
    QTreeWidget tree;
    auto* top = new QTreeWidgetItem(&tree, {"parameter"}, 0);
    auto* base = new QTreeWidgetItem(top, {"Base"}, 1);
    for (int k = 1; k <= 12; ++k)
        addLeaf(base, QStringLiteral("C%1").arg(k), k, Qt::Checked);
    auto* rms = new QTreeWidgetItem(top, {"RMS"}, 1);
    rms->setCheckState(0, Qt::Checked);
    addLeaf(rms, "Urms1", 13, Qt::Checked);
    addLeaf(rms, "Irms1", 14, Qt::Unchecked);
    addLeaf(rms, "Urms2", 15, Qt::PartiallyChecked);
    addLeaf(rms, "Irms2", 16, Qt::Checked)->setWhatsThis(0, "16 ff00ff00 x");
    addLeaf(rms, "P1", 99, Qt::Checked);

    for (int i = 0; i < 12; ++i)
        chart.addGraph();
    QVERIFY(DipReport::treeRows(&tree, &chart).isEmpty());
    for (int i = 12; i < 16; ++i)
        chart.addGraph()->setName(QStringLiteral("curve %1").arg(i));
    QStringList names;
    for (const DipReport::CurveRow& row : DipReport::treeRows(&tree, &chart))
        names << row.name;
    // Ticked or partly ticked, after the twelve channels, with a curve on the chart.
    QCOMPARE(names, QStringList({"Urms1", "Urms2"}));
    QVERIFY(DipReport::curveNamed(&chart, 15, "curve 15"));
    QVERIFY(!DipReport::curveNamed(&chart, 15, "Irms2"));
    QVERIFY(!DipReport::curveNamed(&chart, 16, "curve 16"));
}

void TstDipReport::reportOfAFastSamplingRecording()
{
    // Two seconds of a fast-sampling recording in its store "data.db": 37 fields a row (the time,
    // the twelve channels, the RMS values, the powers and the reactive currents), a dip to 20 % of
    // 230 V from sample 6400 to 10240, and I2 injected at 21.2 A from 6784 to 11520.
    const QString path = TestPaths::freshDir("recording") + "/data.db";
    QVERIFY(SampleStoreFiles::prepareFastStore(path));
    const QDateTime start(QDate(2024, 3, 1), QTime(10, 0));
    const auto urms = [](qint64 x) { return x >= 6400 && x < 10240 ? 46.0 : 230.0; };
    const auto irms2 = [](qint64 x) { return x >= 6784 && x < 11520 ? 21.2 : 7.07; };
    {
        WriterThread writer(path, "report_writer");
        writer.start();
        for (qint64 x = 1; x <= 25600; ++x) {
            const double ms = x * 0.078125;
            QString y = start.addMSecs(qint64(ms)).toString("yyyy-MM-dd hh:mm:ss:zzz")
                        + QString::number(ms, 'f', 3).right(3);
            for (int k = 0; k < 36; ++k) {
                double v = 0.0;
                if (k == 12 || k == 14)
                    v = urms(x);
                else if (k == 15)
                    v = irms2(x);
                else if (k == 13)
                    v = 7.07;
                else if (k == 24)
                    v = urms(x) * 7.07 * 0.866 / 1000;
                y += ',' + QString::number(v, 'f', 3);
            }
            writer.append(x, y);
        }
        writer.stop();
    }

    // Read back as the page browses it: every 16th row, graph k holding field k + 1.
    QCPHighChart chart;
    chart.resize(900, 600);
    for (int k = 0; k < 36; ++k) {
        chart.insertRow(chart.rowCount(), true);
        chart.plot()->graph(k)->setName(k < 12 ? QStringLiteral("C%1").arg(k + 1) : QString());
    }
    const QStringList derived = {"Urms1", "Irms1", "Urms2", "Irms2"};
    for (int i = 0; i < derived.size(); ++i)
        chart.plot()->graph(12 + i)->setName(derived.at(i));
    chart.plot()->graph(24)->setName("P1");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "report_reader");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("SELECT x, y FROM data_points WHERE (CAST(x AS INTEGER) % 16) = 0 ORDER BY x"));
        int rows = 0;
        while (query.next()) {
            const double x = query.value(0).toDouble();
            const QStringList fields = query.value(1).toString().split(',');
            QCOMPARE(fields.size(), 37);
            for (int k = 0; k < 36; ++k)
                chart.plot()->graph(k)->addData(x, fields.at(k + 1).toDouble());
            ++rows;
        }
        QCOMPARE(rows, 1600);
        db.close();
    }
    QSqlDatabase::removeDatabase("report_reader");

    // The page's tree: the RMS curves it ticks, and the dip scan of its curves 13 and 16.
    QTreeWidget tree;
    auto* top = new QTreeWidgetItem(&tree, {"parameter"}, 0);
    auto* base = new QTreeWidgetItem(top, {"Base"}, 1);
    for (int k = 1; k <= 12; ++k)
        addLeaf(base, QStringLiteral("C%1").arg(k), k, Qt::Unchecked);
    auto* rms = new QTreeWidgetItem(top, {"RMS"}, 1);
    addLeaf(rms, "Urms1", 13, Qt::Checked);
    addLeaf(rms, "Irms2", 16, Qt::Checked);
    addLeaf(rms, "P1", 25, Qt::Checked);
    DipResult result;
    result.dropToVoltage = 115;
    result.ratedVoltage = 230;
    result.injectionThreshold = 0.9 * 15;
    DipScan scan(result.dropToVoltage, result.ratedVoltage, result.injectionThreshold);
    const auto voltage = chart.plot()->graph(12)->data();
    const auto current = chart.plot()->graph(15)->data();
    for (int i = 0; i < voltage->size(); ++i)
        scan.feed(voltage->at(i)->key, voltage->at(i)->value, current->at(i)->value);
    result.markT0 = scan.result().t0;
    result.markT1 = scan.result().t1;
    result.markT2 = scan.result().t2;
    QCOMPARE(result.markT0, 6400.0);
    QCOMPARE(result.markT1, 6784.0);
    QCOMPARE(result.markT2, 10240.0);

    const DipReport report("FastSampling");
    const QString html = report.html(result, DipReport::curveNamed(chart.plot(), 15, "Irms2"),
                                     DipReport::treeRows(&tree, chart.plot()));
    // Through the report's PDF action as the page calls it: the file dialog, then the print.
    // (A file left by an earlier run would make the dialog ask before replacing it.)
    QFile::remove("fast-sampling-report.pdf");
    PageTestSupport::answerFileDialog(QDir::current().absoluteFilePath("fast-sampling-report.pdf"));
    const QString pdf = DipReportFiles::savePdf(nullptr, [&](QPrinter* printer) {
        ChartReportPrinter::print(printer, QStringLiteral("FastSampling Report"), &chart, nullptr, html);
    });
    QVERIFY(!pdf.isEmpty());
    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(pdf, &error);
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first().text();
    for (const QString& expected :
         {QStringLiteral("FastSampling Report"), QStringLiteral("500.0ms"), QStringLiteral("530.0ms"),
          QStringLiteral("800.0ms"), QStringLiteral("Drop depth U1"), QStringLiteral("50.00%"),
          QStringLiteral("30.0ms"), QStringLiteral("300.0ms"), QStringLiteral("Iq1=21.2≥1.0p.u."),
          QStringLiteral("Urms1"), QStringLiteral("46.000"), QStringLiteral("230.000"), QStringLiteral("P1")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in:\n" + text));
    }
}

QTEST_MAIN(TstDipReport)
#include "tst_DipReport.moc"
