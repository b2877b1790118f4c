/*
 * Builds a report from rpt/lvrt.xml with handlers that note each value and image name the template
 * requests. Both sets must equal the page's names exactly, so a missing name fails as surely as a
 * surplus one. The resulting document is then checked for its pages and data bands, and its first
 * page is painted into a PNG.
 */
#include "tests/support/TestPaths.h"

#include "libs/report/DataSetInfo.h"
#include "libs/report/QtRPT.h"
#include "libs/report/ReportDocument.h"
#include "libs/report/ReportPainter.h"

#include <QPainter>
#include <QtTest>

// The delivered LVRT template asks for every value and image the LVRT page answers.
class TstLvrtTemplate : public QObject
{
    Q_OBJECT

private slots:
    void usesEveryNameOfThePage();
};

void TstLvrtTemplate::usesEveryNameOfThePage()
{
    QSet<QString> expected{QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                           QStringLiteral("V_dip"), QStringLiteral("Iq_inj"), QStringLiteral("Ur"), QStringLiteral("Pr"),
                           QStringLiteral("Fr"), QStringLiteral("Iq_eff")};
    // Gives names such as Urms1_t0: 4 kinds x 6 channels x 4 marks = 96.
    for (const char* kind : {"Urms", "Irms", "P", "Iq"})
        for (int channel = 1; channel <= 6; ++channel)
            for (int mark = 0; mark < 4; ++mark)
                expected.insert(QStringLiteral("%1%2_t%3").arg(QLatin1String(kind)).arg(channel).arg(mark));
    // Gives names such as U2U1_g2_t3: 7 quantities x 2 groups x 4 marks = 56.
    for (const char* quantity : {"U0", "U1", "U2", "I0", "I1", "I2", "U2U1"})
        for (int group = 1; group <= 2; ++group)
            for (int mark = 0; mark < 4; ++mark)
                expected.insert(QStringLiteral("%1_g%2_t%3").arg(QLatin1String(quantity)).arg(group).arg(mark));
    // A set drops duplicates, so the full 162 also shows that no two generated names coincide.
    QCOMPARE(expected.size(), 10 + 96 + 56);

    QtRPT report;
    QVERIFY2(report.loadReport(TestPaths::sourceDir() + QStringLiteral("/rpt/lvrt.xml")), qPrintable(report.errorString()));
    QSet<QString> asked;
    QSet<QString> images;
    // The handlers must be connected before buildDocument(), which is where the names are
    // collected. Two records are what give the two pages and two data bands checked below.
    connect(&report, &QtRPT::setDSInfo, this, [](DataSetInfo& info) { info.recordCount = 2; });
    connect(&report, &QtRPT::setValue, this, [&](const int recNo, const QString name, QVariant& value, const int) {
        asked.insert(name);
        value = 100.0 * (recNo + 1) + 1.0 / 3.0;
    });
    connect(&report, &QtRPT::setValueImage, this, [&](const int, const QString name, QImage& image, const int) {
        images.insert(name);
        image = QImage(400, 200, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
    });
    const ReportDocument document = report.buildDocument();
    QCOMPARE(asked, expected);
    QCOMPARE(images, (QSet<QString>{QStringLiteral("plot_main"), QStringLiteral("plot_axis"), QStringLiteral("plot_zoom")}));
    // One page per event.
    QCOMPARE(document.pages.size(), 2);
    QCOMPARE(document.bandCount(ReportBandKind::Data), 2);

    // A picture of the first page, for a look at the layout.
    QImage page(794 * 2, 1123 * 2, QImage::Format_RGB32);
    // 794 x 1123 is A4 at 96 dpi, doubled here to match the paint scale of 2.0; 192 dpi comes to
    // 7559 dots per metre.
    page.setDotsPerMeterX(qRound(96 * 2 / 0.0254));
    page.setDotsPerMeterY(qRound(96 * 2 / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    ReportPainter::paintPage(painter, document.pages.first(), 2.0);
    painter.end();
    QVERIFY(page.save(QStringLiteral("lvrt-template-page1.png")));
}

QTEST_MAIN(TstLvrtTemplate)
#include "tst_LvrtTemplate.moc"
