/*
 * Builds the two-event report from a synthetic recording and checks the PDF text, the HTML and the
 * plot pictures. Bare QCustomPlot widgets and the hooks set in initTestCase take the page's part:
 * the builder calls the hooks while it draws a picture, and they log their calls in m_hookCalls.
 * Plots, marks and log are shared by the tests, so a test that examines the log clears it first.
 * The picture test calls the builder's methods directly, without a template, to see sizes and
 * restoring step by step.
 */
#include "tests/libs/report/PdfText.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"

#include "libs/report/DataSetInfo.h"
#include "libs/report/QtRPT.h"
#include "libs/report/ReportDocument.h"
#include "libs/report/ReportPainter.h"
#include "libs/report/RptFieldObject.h"
#include "store/LvrtStoreWorker.h"
#include "ui/test/ridethrough/LvrtReportBuilder.h"
#include "ui/test/ridethrough/LvrtReportSource.h"
#include "ui/test/ridethrough/session/LvrtRecordingReads.h"

#include <QPainter>
#include <QtTest>
#include <qcustomplot.h>

// The LVRT template report of a recording with two dips: the PDF and HTML files, and the plot
// pictures with the plots given back as they were.
class TstLvrtReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pdfAndHtmlOfTwoEvents();
    void imagesTakeTheTemplateSizeAndRestoreThePlots();
    void missingTemplateGivesNoReport();

private:
    LvrtReportSource source() const;
    // Needs the recorded store and the three plots, so it runs after both are made.
    void fillPlots();

    LvrtStoreWorker* m_store = nullptr;
    SyntheticRecording m_recording;
    QCustomPlot* m_main = nullptr;
    QCustomPlot* m_axis = nullptr;
    QCustomPlot* m_zoom = nullptr;
    // The lines belong to m_main, and removeItem deletes them. The list must therefore be cleared
    // whenever its lines are removed, or it would hold dangling pointers.
    QList<QCPItemStraightLine*> m_marks;
    LvrtReportPlots m_plots;
    QStringList m_hookCalls;
};

void TstLvrtReportOutput::initTestCase()
{
    m_recording.dips = SyntheticRecording::reportDips();
    m_store = new LvrtStoreWorker;
    // Recording comes before fillPlots, which reads its curves back from the store.
    QVERIFY(m_recording.recordInto(m_store, TestPaths::freshDir(QStringLiteral("rec")) + QStringLiteral("/LVRT.h5"), 64000));

    m_main = new QCustomPlot;
    // The widgets are never shown, so they get their sizes by hand. The picture sizes checked
    // below do not follow from these.
    m_main->resize(900, 500);
    m_axis = new QCustomPlot;
    m_axis->resize(900, 50);
    m_zoom = new QCustomPlot;
    m_zoom->resize(900, 300);
    fillPlots();

    m_plots.mainPlot = m_main;
    m_plots.axisPlot = m_axis;
    m_plots.zoomPlot = m_zoom;
    m_plots.hideSelectRange = [this] { m_hookCalls << QStringLiteral("hideSelectRange"); };
    m_plots.hasEventMarks = [this] { return !m_marks.isEmpty(); };
    // value(i) gives null for an index outside the list, so a missing mark reads as 0 instead of
    // failing on access.
    m_plots.eventMarkKey = [this](int i) { return m_marks.value(i) ? m_marks[i]->point1->key() : 0.0; };
    // Replaces whatever marks exist, so there are either four or none. The order t0 to t3 matters:
    // eventMarkKey finds a mark by its index.
    m_plots.setEventMarks = [this](double t0, double t1, double t2, double t3) {
        m_hookCalls << QStringLiteral("setEventMarks %1 %2 %3 %4").arg(t0).arg(t1).arg(t2).arg(t3);
        for (QCPItemStraightLine* line : std::as_const(m_marks))
            m_main->removeItem(line);
        m_marks.clear();
        for (double t : {t0, t1, t2, t3}) {
            auto* line = new QCPItemStraightLine(m_main);
            line->setPen(QPen(QColor(255, 140, 0), 2));
            // Two points with the same key make the line vertical, and the key of point1 is what
            // eventMarkKey reads back.
            line->point1->setCoords(t, 0);
            line->point2->setCoords(t, 1);
            m_marks.append(line);
        }
    };
    m_plots.clearEventMarks = [this] {
        m_hookCalls << QStringLiteral("clearEventMarks");
        for (QCPItemStraightLine* line : std::as_const(m_marks))
            m_main->removeItem(line);
        m_marks.clear();
    };
    m_plots.createZoomMarkItems = [this](QCustomPlot*) { m_hookCalls << QStringLiteral("createZoomMarkItems"); };
    m_plots.updateZoomMarks = [this](QCustomPlot* plot, double t0, double, double, double t3) {
        m_hookCalls << QStringLiteral("updateZoomMarks %1 %2").arg(t0).arg(t3);
        auto* text = new QCPItemText(plot);
        text->position->setCoords(t0, 100);
        text->setText(QStringLiteral("T0"));
    };
    m_plots.redrawFromRecording = [this] { m_hookCalls << QStringLiteral("redraw"); };
    // These marks of the selected event differ from those of both report events, so the log shows
    // whether the zoom plot was given them back.
    m_plots.selectedEventMarks = [](double marks[4]) {
        marks[0] = 100;
        marks[1] = 200;
        marks[2] = 300;
        marks[3] = 400;
        return true;
    };
}

void TstLvrtReportOutput::cleanupTestCase()
{
    // Each plot deletes its own graphs and items, including the lines still listed in m_marks.
    delete m_main;
    delete m_axis;
    delete m_zoom;
    delete m_store;
}

void TstLvrtReportOutput::fillPlots()
{
    // The chart as the page draws it: RMS voltages of channels 1 to 3 and Iq1, one point per cycle.
    const LvrtRecordingReads reads(m_store);
    QList<float> rows;
    QVERIFY(reads.readRmsRows(0, 64000, rows));
    for (int column : {0, 2, 4, 18}) {
        QCPGraph* graph = m_main->addGraph();
        // The hue has to stay below 360: the largest column, 18, gives 342.
        graph->setPen(QPen(QColor::fromHsv(column * 19, 255, 200), 1.5));
        QVector<double> keys, values;
        // Starts one cycle in, when the one-cycle RMS window is full, and takes every 256th sample
        // up to 63744, which makes 249 points.
        for (int r = 256; r < 64000; r += 256) {
            keys.append(r);
            // The rows lie end to end in one flat list, kRmsWidth values each, hence row times
            // width plus column.
            values.append(rows[r * LvrtRecordingReads::kRmsWidth + column]);
        }
        graph->setData(keys, values);
        QCPGraph* zoomGraph = m_zoom->addGraph();
        zoomGraph->setPen(graph->pen());
        zoomGraph->setData(keys, values);
    }
    m_main->xAxis->setRange(0, 64000);
    m_main->yAxis->setRange(0, 260);
    m_zoom->xAxis->setRange(10000, 20000);
    m_zoom->yAxis->setRange(0, 260);
    m_axis->xAxis->setRange(0, 64000);
    m_axis->yAxis->setVisible(false);
}

// Marks are samples at 12.8 per ms, so the first event's t1 of 13056 prints as 1020.00 ms and its
// t3 of 16640 as 1300.00 ms.
LvrtReportSource TstLvrtReportOutput::source() const
{
    LvrtReportSource s;
    LvrtEvent a;
    a.t0 = 12800;
    a.t1 = 12800 + 256;
    a.t2 = 12800 + 2560;
    a.t3 = 12800 + 2560 + 1280;
    a.conditionIndex = 0;
    LvrtEvent b;
    b.t0 = 38400;
    b.t1 = 38400 + 256;
    b.t2 = 38400 + 3840;
    // Zero means that no recovery was found. The report prints a dash for it, not 0 ms.
    b.t3 = 0;
    b.conditionIndex = 0;
    s.events = {a, b};
    LvrtCaptureCondition condition;
    condition.Edy = 100.0;
    // The report divides this by 0.9, so 27 appears as an Iq injection of 30.00 A.
    condition.Edl = 27.0;
    s.conditions = {condition};
    s.reportedEvents = {0, 1};
    s.store = m_store;
    return s;
}

void TstLvrtReportOutput::pdfAndHtmlOfTwoEvents()
{
    const QString dir = TestPaths::freshDir(QStringLiteral("out"));
    const QString templatePath = TestPaths::sourceDir() + QStringLiteral("/rpt/lvrt.xml");
    LvrtReportBuilder builder;
    builder.setPlots(m_plots);

    QtRPT pdfReport;
    QVERIFY(builder.buildQtRpt(&pdfReport, source(), templatePath));
    QCOMPARE(pdfReport.resolution(), QPrinter::HighResolution);
    QVERIFY2(pdfReport.printPDF(dir + QStringLiteral("/report.pdf"), false), qPrintable(pdfReport.errorString()));
    // Each output gets its own report object, while one builder fills them all in turn.
    QtRPT htmlReport;
    QVERIFY(builder.buildQtRpt(&htmlReport, source(), templatePath));
    QVERIFY(htmlReport.printHTML(dir + QStringLiteral("/report.html"), false));

    QString error;
    const QList<PdfText::Page> pages = PdfText::readFile(dir + QStringLiteral("/report.pdf"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 2);
    QFile htmlFile(dir + QStringLiteral("/report.html"));
    QVERIFY(htmlFile.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(htmlFile.readAll());
    // One data band for each reported event.
    QCOMPARE(html.count(QStringLiteral("class=\"band band-data\"")), 2);

    const QList<QStringList> expected{
        {QStringLiteral("Event 1"), QStringLiteral("t0 (dip onset): 1000.00 ms"), QStringLiteral("t1 (Iq response): 1020.00 ms"),
         QStringLiteral("t3 (power recovered): 1300.00 ms"), QStringLiteral("Drop-to voltage: 100.00 V"),
         QStringLiteral("Iq injection: 30.00 A"), QStringLiteral("Urms (V) at t1")},
        {QStringLiteral("Event 2"), QStringLiteral("t0 (dip onset): 3000.00 ms"), QStringLiteral("t3 (power recovered): \u2014 ms")}};
    for (int p = 0; p < 2; ++p) {
        for (const QString& text : expected[p]) {
            QVERIFY2(pages[p].lines.contains(text), qPrintable(QStringLiteral("page %1: %2 not in\n%3")
                                                                   .arg(p + 1).arg(text, pages[p].lines.mid(0, 14).join(QLatin1Char('\n')))));
            // The HTML holds escaped text, so the expected string is escaped the same way before
            // the search.
            QVERIFY2(html.contains(text.toHtmlEscaped()), qPrintable(text));
        }
        QCOMPARE(pages[p].imageCount, 3);
    }
    // The voltage of channel 1 one cycle into the first dip (0.2 pu) and the second (0.5 pu).
    QVERIFY(pages[0].lines.contains(QStringLiteral("46.00")) || pages[0].lines.contains(QStringLiteral("45.99"))
            || pages[0].lines.contains(QStringLiteral("46.01")));
    // Half of 230 V is 115 V. The pattern stops after the first decimal, so a small difference in
    // the second does not matter.
    QVERIFY(html.contains(QStringLiteral("<span>115.0")));
    // Three plot pictures for each of the two events, embedded in the file itself.
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 6);

    // Pictures of the pages as the PDF paints them, to look at.
    QtRPT pictureReport;
    QVERIFY(builder.buildQtRpt(&pictureReport, source(), templatePath));
    const ReportDocument document = pictureReport.buildDocument();
    for (int p = 0; p < document.pages.size(); ++p) {
        // An A4 page at 96 dpi is 794 by 1123 pixels. The doubled size goes with the scale of 2.0
        // given to paintPage and with the 192 dpi set below, about 7559 dots per metre.
        QImage page(794 * 2, 1123 * 2, QImage::Format_RGB32);
        page.setDotsPerMeterX(qRound(96 * 2 / 0.0254));
        page.setDotsPerMeterY(qRound(96 * 2 / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        ReportPainter::paintPage(painter, document.pages[p], 2.0);
        // The painter has to let go of the image before it is saved.
        painter.end();
        QVERIFY(page.save(dir + QStringLiteral("/report-page%1.png").arg(p + 1)));
    }
}

void TstLvrtReportOutput::imagesTakeTheTemplateSizeAndRestoreThePlots()
{
    LvrtReportBuilder builder;
    builder.setPlots(m_plots);
    // Fills the records without loading a template, so no field sizes are known yet and the first
    // pictures get the default size.
    builder.m_records.build(source());

    // Ranges that match neither event, so a view left at the picture's range would be noticed.
    m_main->xAxis->setRange(500, 900);
    m_zoom->xAxis->setRange(1000, 2000);
    // This call is logged too. The log is emptied after it so that its first entry comes from the
    // builder.
    m_plots.clearEventMarks();
    m_hookCalls.clear();

    QImage main;
    builder.setValueImage(0, QStringLiteral("plot_main"), main, 0);
    // No field is set for this plot, so the default size applies.
    QCOMPARE(main.size(), QSize(4000, 2500));
    QCOMPARE(m_main->xAxis->range(), QCPRange(500, 900));
    QVERIFY(m_marks.isEmpty());
    QCOMPARE(m_main->toPixmap(50, 50).toImage().pixelColor(0, 0).alpha(), 0); // background transparent again
    // Marks of the first event, normalised, drawn for the picture, then taken away again.
    QCOMPARE(m_hookCalls.first(), QStringLiteral("setEventMarks 12800 13056 15360 16640"));
    QVERIFY(m_hookCalls.contains(QStringLiteral("hideSelectRange")));
    QCOMPARE(m_hookCalls.last(), QStringLiteral("redraw"));
    QVERIFY(m_hookCalls.contains(QStringLiteral("clearEventMarks")));

    RptFieldObject field;
    field.name = QStringLiteral("plot_main");
    field.rect = QRect(10, 20, 600, 400);
    // Only the field's size is kept, not its position.
    builder.setField(field);
    QCOMPARE(builder.m_rptFieldSizes.value(QStringLiteral("plot_main")), QSize(600, 400));
    // The other case: marks are present before the picture, so the builder has to put the same
    // four back instead of clearing them.
    m_plots.setEventMarks(1, 2, 3, 4);
    builder.setValueImage(1, QStringLiteral("plot_main"), main, 0);
    // A picture is five times the field in each direction: 600 by 400 becomes 3000 by 2000.
    QCOMPARE(main.size(), QSize(3000, 2000));
    QCOMPARE(m_marks.size(), 4);
    QCOMPARE(m_marks[2]->point1->key(), 3.0);

    QImage axis;
    builder.setValueImage(0, QStringLiteral("plot_axis"), axis, 0);
    QCOMPARE(axis.size(), QSize(4000, 250));

    m_hookCalls.clear();
    QImage zoom;
    builder.setValueImage(1, QStringLiteral("plot_zoom"), zoom, 0);
    QCOMPARE(zoom.size(), QSize(4000, 1500));
    QCOMPARE(m_zoom->xAxis->range(), QCPRange(1000, 2000));
    QCOMPARE(m_zoom->toPixmap(50, 50).toImage().pixelColor(0, 0).alpha(), 0);
    // t3 missing: normalised to t0 + 5120 for the picture; the selected event's marks come back.
    QCOMPARE(m_hookCalls.value(1), QStringLiteral("updateZoomMarks 38400 43520"));
    // 100 and 400 come from the selectedEventMarks hook.
    QCOMPARE(m_hookCalls.last(), QStringLiteral("updateZoomMarks 100 400"));

    // Out of range records picture the current view; unknown names leave the image alone.
    m_hookCalls.clear();
    // Only records 0 and 1 exist. With no event to show, not a single hook is called.
    builder.setValueImage(5, QStringLiteral("plot_zoom"), zoom, 0);
    QVERIFY(m_hookCalls.isEmpty());
    // An odd size that no plot picture has, so any write to the image would show.
    QImage untouched(3, 3, QImage::Format_RGB32);
    builder.setValueImage(0, QStringLiteral("plot_other"), untouched, 0);
    QCOMPARE(untouched.size(), QSize(3, 3));

    DataSetInfo info;
    builder.setDSInfo(info);
    // The record count given to the report equals the number of records built from the two
    // reported events.
    QCOMPARE(info.recordCount, 2);
}

void TstLvrtReportOutput::missingTemplateGivesNoReport()
{
    LvrtReportBuilder builder;
    QtRPT report;
    // A failed build returns false and leaves the report with nothing to print, so printPDF fails
    // as well and creates no file.
    QVERIFY(!builder.buildQtRpt(&report, source(), QStringLiteral("rpt/none.xml")));
    QVERIFY(!report.printPDF(QStringLiteral("nothing.pdf"), false));
    QVERIFY(!QFile::exists(QStringLiteral("nothing.pdf")));
}

QTEST_MAIN(TstLvrtReportOutput)
#include "tst_LvrtReportOutput.moc"
