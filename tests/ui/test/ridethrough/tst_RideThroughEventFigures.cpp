#include "tests/iec/PdfToText.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/test/ridethrough/fixture/DialogAnswerer.h"
#include "tests/ui/test/ridethrough/fixture/LvrtPageFixture.h"

#include "platform/Registry.h"
#include "toolkit/plot/renderPlotWithLabels.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/ridethrough/RideThroughEventSettingsDialog.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/ridethrough/LvrtReportBlock.h"
#include "ui/test/ridethrough/RideThroughPage.h"
#include "ui/test/ridethrough/hvrt/HVRT.h"
#include "ui/test/ridethrough/lvrt/LVRT.h"
#include "ui/test/ridethrough/lvrt/session/LvrtEvent.h"
#include "ui/test/ridethrough/session/NormalizeEventTimes.h"
#include "ui/test/ridethrough/session/RideThroughEventState.h"
#include "ui/test/ridethrough/session/RideThroughSession.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QImage>
#include <QProcess>
#include <qcustomplot.h>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <complex>
#include <memory>

namespace {

constexpr qint64 kSamples = 6 * 12800;
constexpr qint64 kOnset = 3 * 12800;
constexpr qint64 kLength = 6400;  // 0.5 s

// One found mark in seconds, or NaN for a mark shown as not found.
using Marks = std::array<double, 4>;

// Mean absolute difference of two pictures' grey levels (0 .. 255), b scaled to a's size.
double pictureDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0.0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(int(p[c]) - int(q[c]));
    }
    return sum / (double(x.width()) * x.height());
}

// The time strip of page 1 of the PDF: the wide, low picture under the chart's (pdfimages, an
// outside reader).
QImage stripOf(const QString& pdf, const QString& folder)
{
    QDir().mkpath(folder);
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), pdf, folder + QStringLiteral("/img")});
    if (!images.waitForFinished(30000) || images.exitCode() != 0)
        return QImage();
    for (const QString& name : QDir(folder).entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name)) {
        QImage image(folder + QLatin1Char('/') + name);
        if (!image.isNull() && image.width() > 15 * image.height())
            return image;
    }
    return QImage();
}

// The disturbance of the recording: 0.5 s at 3 s to level (per unit) on the channels of mask, with
// 30 A of reactive current 20 ms after the onset and, after a dip, the power back 50 ms after it.
void disturbance(bool rise, double level, quint32 mask, double jumpDeg, QList<SyntheticRecording::Dip>& dips,
                 QList<SyntheticRecording::Rise>& rises)
{
    if (rise) {
        SyntheticRecording::Rise r;
        r.start = kOnset;
        r.end = kOnset + kLength;
        r.level = level;
        r.channelMask = mask;
        r.reactiveCurrent = 30.0;
        r.responseDelay = 256;
        r.phaseJumpDeg = jumpDeg;
        rises << r;
    } else {
        SyntheticRecording::Dip d;
        d.start = kOnset;
        d.end = kOnset + kLength;
        d.residual = level;
        d.channelMask = mask;
        d.reactiveCurrent = 30.0;
        d.responseDelay = 256;
        d.powerRecovery = 640;
        d.phaseJumpDeg = jumpDeg;
        dips << d;
    }
}

QString itemOf(const LvrtReportBlock& block, const QString& key)
{
    for (const auto& item : block.items)
        if (item.first == key)
            return item.second;
    return QString();
}

}

// The figures of the ride-through reports against recordings of known content: an LVRT dip to
// 20 % and an HVRT swell to 130 % of 230 V for 0.5 s at 3 s, on all three phases or on phase 1
// alone, with and without a phase-angle jump of 30 degrees. The user scans the events, opens the
// "Event Summary" and writes the template report as PDF; the summary's jump, voltage and fault type
// are the recording's, and the event list, the summary and the report show the same marks.
class TestRideThroughEventFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figuresOfTheDisturbance_data();
    void figuresOfTheDisturbance();
    void conditionAddedAfterADefaultRunIsListed_data();
    void conditionAddedAfterADefaultRunIsListed();

private:
    // conditions: the registry's value of the capture conditions (none when empty).
    std::unique_ptr<RideThroughPage> makePage(bool rise, bool conditions = true);
    QString m_dir;
};

void TestRideThroughEventFigures::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_dir = TestPaths::freshDir(QStringLiteral("event-figures"));
    QVERIFY(QDir::setCurrent(m_dir));
    QDir().mkpath(QStringLiteral("rpt"));
    for (const QString name : {QStringLiteral("lvrt.xml"), QStringLiteral("HVRT.xml")}) {
        QFile::remove(QStringLiteral("rpt/") + name);
        QVERIFY(QFile::copy(TestPaths::sourceDir() + QStringLiteral("/rpt/") + name, QStringLiteral("rpt/") + name));
    }
}

std::unique_ptr<RideThroughPage> TestRideThroughEventFigures::makePage(bool rise, bool conditions)
{
    Registry::remove(QStringLiteral("LVRT"));
    Registry::remove(QStringLiteral("HVRT"));
    Registry::remove(QStringLiteral("LVRTEvents"));
    Registry::remove(QStringLiteral("HVRTEvents"));
    // Response at 20 A, power back at 90 % of 2 kW.
    if (conditions) {
        Registry::setValue(QStringLiteral("LVRTEvents"), QStringLiteral("Dip|50.0,230.0,20.0,2.0,50.00,100.0,1"));
        Registry::setValue(QStringLiteral("HVRTEvents"), QStringLiteral("Swell|253.0,230.0,20.0,2.0,50.00,100.0,1"));
    }
    if (rise)
        return LvrtPageFixture::showHvrtPage();
    std::unique_ptr<RideThroughPage> page = LvrtPageFixture::makePage(QSize(1600, 1000));
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void TestRideThroughEventFigures::figuresOfTheDisturbance_data()
{
    QTest::addColumn<bool>("rise");
    QTest::addColumn<bool>("balanced");
    QTest::addColumn<double>("jump");
    for (const bool rise : {false, true})
        for (const bool balanced : {true, false})
            for (const double jump : {0.0, 30.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3 deg")
                                             .arg(rise ? QStringLiteral("HVRT swell to 130 %") : QStringLiteral("LVRT dip to 20 %"),
                                                  balanced ? QStringLiteral("balanced") : QStringLiteral("phase 1 only"))
                                             .arg(jump)))
                    << rise << balanced << jump;
}

void TestRideThroughEventFigures::figuresOfTheDisturbance()
{
    QFETCH(bool, rise);
    QFETCH(bool, balanced);
    QFETCH(double, jump);
    std::unique_ptr<RideThroughPage> page = makePage(rise);
    QVERIFY(page);
    const double level = rise ? 1.3 : 0.2;
    const quint32 mask = balanced ? 0x7 : 0x1;
    QList<SyntheticRecording::Dip> dips;
    QList<SyntheticRecording::Rise> rises;
    disturbance(rise, level, mask, jump, dips, rises);
    const QString recording = m_dir + (rise ? QStringLiteral("/HVRT.h5") : QStringLiteral("/LVRT.h5"));
    QVERIFY(LvrtPageFixture::recordAndDraw(page.get(), recording, kSamples, dips, true, rises));
    page->m_ratedPowerEdit->setText(QStringLiteral("2"));
    QVERIFY(LvrtPageFixture::clickButton(page.get(), QStringLiteral("Scan events")));
    QCOMPARE(page->session()->eventState().events.size(), 1);

    // The event list's row.
    QTreeWidget* tree = page->m_eventTree;
    QVERIFY(tree->topLevelItemCount() >= 1);
    QTreeWidgetItem* row = tree->topLevelItem(0);
    Marks listed;
    for (int k = 0; k < 4; ++k) {
        const QString text = row->text(2 + k);
        const QString prefix = QStringLiteral("t%1 ").arg(k);
        QVERIFY2(text.startsWith(prefix), qPrintable(text));
        const QString value = text.mid(prefix.size());
        listed[k] = value == QString(QChar(0x2014)) ? std::nan("") : value.chopped(1).toDouble();
        QVERIFY2(value == QString(QChar(0x2014)) || value.endsWith(QLatin1Char('s')), qPrintable(text));
    }

    // The summary as "Event Summary" shows it.
    DialogAnswerer answers;
    QTimer::singleShot(0, this, [] {
        QPrintPreviewDialog* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())), 10000);
        preview->reject();
    });
    QVERIFY(LvrtPageFixture::clickButton(page.get(), QStringLiteral("Event Summary")));
    QCOMPARE(page->m_reportBlocks.size(), 1);
    const LvrtReportBlock& block = page->m_reportBlocks.first();

    // Voltage during the disturbance: the positive-sequence voltage of the phases' amplitudes.
    const double a1 = level;
    const double others = balanced ? level : 1.0;
    const double u1 = 230.0 * (a1 + 2 * others) / 3.0;
    const double u2 = 230.0 * std::abs(a1 - others) / 3.0;
    const QString measuredKey = rise ? QStringLiteral("Measured rise voltage U1") : QStringLiteral("Measured dip voltage U1");
    const QString measured = itemOf(block, measuredKey);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^([0-9.]+) V \\(([0-9.]+)%\\)$")).match(measured);
    QVERIFY2(m.hasMatch(), qPrintable(measuredKey + QStringLiteral(": ") + measured));
    QVERIFY2(std::fabs(m.captured(1).toDouble() - u1) <= 0.005 * u1, qPrintable(measured));
    QVERIFY2(std::fabs(m.captured(2).toDouble() - u1 / 230.0 * 100.0) <= 0.5, qPrintable(measured));
    QCOMPARE(itemOf(block, QStringLiteral("Fault type")),
             u2 / u1 > 0.02 ? QStringLiteral("Asymmetrical (1φ/2φ fault)") : QStringLiteral("Symmetrical (3φ fault)"));
    const QString jumpText = itemOf(block, QStringLiteral("Phase-angle jump Δθ"));
    QVERIFY2(jumpText.endsWith(QStringLiteral("°")), qPrintable(jumpText));
    QVERIFY2(std::fabs(jumpText.chopped(1).toDouble() - jump) < 1.0, qPrintable(jumpText));

    // The summary's marks: the occurrence row, and t0 .. t2 among the items.
    const LvrtReportRow* occurrence = nullptr;
    for (const LvrtReportRow& r : block.rows)
        if (r.label == QStringLiteral("Occurrence time"))
            occurrence = &r;
    QVERIFY(occurrence);
    const QString itemKeys[3] = {QStringLiteral("Occurrence time (t0)"), QStringLiteral("Continuous injection start time (t1)"),
                                 QStringLiteral("End time of continuous injection (t2)")};
    for (int k = 0; k < 4; ++k) {
        const QString cell = occurrence->cells[k];
        if (std::isnan(listed[k])) {
            QCOMPARE(cell, QString(QChar(0x2014)));
            if (k < 3)
                QCOMPARE(itemOf(block, itemKeys[k]), QString(QChar(0x2014)));
            continue;
        }
        QCOMPARE(cell, QString::number(listed[k], 'f', 3) + QStringLiteral(" s"));
        if (k < 3) {
            const QString ms = itemOf(block, itemKeys[k]);
            QVERIFY2(std::fabs(ms.chopped(2).toDouble() / 1000.0 - listed[k]) < 0.0006, qPrintable(ms));
        }
    }
    // The onset heading names the direction of the event.
    const QString html = page->reportBlocksToHtml(block, 2);
    QVERIFY(html.contains(rise ? QStringLiteral("Rise onset") : QStringLiteral("Dip onset")));
    QVERIFY(!html.contains(rise ? QStringLiteral("Dip onset") : QStringLiteral("Rise onset")));

    // The template report written as PDF, read with pdftotext.
    const QString pdf = m_dir + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('%')));
    answers.run([&page] { QVERIFY(LvrtPageFixture::triggerEntry(page->m_reportMenu, QStringLiteral("PDF"))); }, pdf);
    const QStringList pages = PdfToText::pages(pdf);
    QVERIFY2(!pages.isEmpty(), qPrintable(pdf));
    const QString text = pages.first();
    const QString names[4] = {rise ? QStringLiteral("t0 (rise onset)") : QStringLiteral("t0 (dip onset)"),
                              QStringLiteral("t1 (Iq response)"), QStringLiteral("t2 (voltage recovered)"),
                              QStringLiteral("t3 (power recovered)")};
    for (int k = 0; k < 4; ++k) {
        const QRegularExpressionMatch line =
            QRegularExpression(QRegularExpression::escape(names[k]) + QStringLiteral(": (\\S+) ms")).match(text);
        QVERIFY2(line.hasMatch(), qPrintable(names[k] + QStringLiteral(" in\n") + text));
        if (std::isnan(listed[k]))
            QCOMPARE(line.captured(1), QString(QChar(0x2014)));
        else
            QVERIFY2(std::fabs(line.captured(1).toDouble() / 1000.0 - listed[k]) < 0.0006,
                     qPrintable(names[k] + QStringLiteral(": ") + line.captured(1)));
    }
    // The HVRT template's "U (V)" and "I (A)" rows: the RMS values at the marks (as the Urms and
    // Irms rows below them), never a column of zeros.
    if (rise) {
        auto rowOf = [&text](const QString& label) {
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (line.trimmed().startsWith(label))
                    return line.trimmed().mid(label.size()).simplified().split(QLatin1Char(' '));
            return QStringList();
        };
        for (int k = 0; k < 4; ++k) {
            for (const QString& quantity : {QStringLiteral("U (V)"), QStringLiteral("I (A)")}) {
                const QString rms = quantity.left(1) + QStringLiteral("rms") + quantity.mid(1);
                const QStringList values = rowOf(QStringLiteral("%1 at t%2").arg(quantity).arg(k));
                QCOMPARE(values.size(), 6);
                QCOMPARE(values, rowOf(QStringLiteral("%1 at t%2").arg(rms).arg(k)));
                QVERIFY2(values.first().toDouble() > 1.0, qPrintable(quantity + values.join(QLatin1Char(' '))));
            }
        }
    }

    // The strip under the template's picture labels the window the picture plots: around the
    // event, not the whole recording.
    if (balanced && jump == 0.0) {
        const QImage strip = stripOf(pdf, pdf.chopped(4) + QStringLiteral("-images"));
        QVERIFY(!strip.isNull());
        const LvrtEvent& e = page->session()->eventState().events.first();
        // The picture's window: its marks as the chart places them, a margin of 40 % (at least 0.2 s).
        double a[4];
        normalizeEventTimes(e.t0, e.t1, e.t2, e.t3, a[0], a[1], a[2], a[3]);
        const double end = std::max(a[3], e.recordEnd());
        const double margin = std::max(2560.0, 0.4 * (end - e.t0));
        QCustomPlot* axis = page->m_drop->widget_axis;
        const QCPRange shown = axis->xAxis->range();
        const QSize size = strip.size() / 5;
        // Rendered as the report renders its pictures: on white, 5 pixels a point, texts at half size.
        axis->setBackground(QBrush(Qt::white));
        axis->xAxis->setRange(e.t0 - margin, end + margin);
        axis->replot(QCustomPlot::rpImmediateRefresh);
        const QImage window = renderPlotWithLabels(axis, size, 5, 0.5).toImage();
        axis->xAxis->setRange(0, double(kSamples));
        axis->replot(QCustomPlot::rpImmediateRefresh);
        const QImage whole = renderPlotWithLabels(axis, size, 5, 0.5).toImage();
        axis->setBackground(QBrush(Qt::transparent));
        axis->xAxis->setRange(shown);
        axis->replot(QCustomPlot::rpImmediateRefresh);
        const double toWindow = pictureDifference(strip, window);
        const double toWhole = pictureDifference(strip, whole);
        QVERIFY2(toWindow < 0.5 * toWhole && toWindow < 2.0,
                 qPrintable(QStringLiteral("strip differs by %1 from the event window's, by %2 from the whole recording's")
                                .arg(toWindow).arg(toWhole)));
    }

    // The marks of this recording: onset within a cycle of the step, recovery within two cycles of
    // its end, the response found.
    QVERIFY2(!std::isnan(listed[0]) && std::fabs(listed[0] - 3.0) < 0.02, qPrintable(QString::number(listed[0])));
    QVERIFY2(!std::isnan(listed[1]) && listed[1] > listed[0], qPrintable(QString::number(listed[1])));
    QVERIFY2(!std::isnan(listed[2]) && std::fabs(listed[2] - 3.5) < 0.04, qPrintable(QString::number(listed[2])));
}

void TestRideThroughEventFigures::conditionAddedAfterADefaultRunIsListed_data()
{
    QTest::addColumn<bool>("rise");
    QTest::newRow("LVRT") << false;
    QTest::newRow("HVRT") << true;
}

void TestRideThroughEventFigures::conditionAddedAfterADefaultRunIsListed()
{
    QFETCH(bool, rise);
    std::unique_ptr<RideThroughPage> page = makePage(rise, false);
    QVERIFY(page);
    // 30 A of reactive current: below the Default condition's threshold (0.9 x 50 A), so the
    // Default run finds the onset only.
    QList<SyntheticRecording::Dip> dips;
    QList<SyntheticRecording::Rise> rises;
    disturbance(rise, rise ? 1.3 : 0.2, 0x7, 0.0, dips, rises);
    QVERIFY(LvrtPageFixture::recordAndDraw(page.get(), m_dir + (rise ? QStringLiteral("/HVRT.h5") : QStringLiteral("/LVRT.h5")),
                                           kSamples, dips, true, rises));
    page->m_ratedPowerEdit->setText(QStringLiteral("2"));
    QVERIFY(LvrtPageFixture::clickButton(page.get(), QStringLiteral("Scan events")));
    QTreeWidget* tree = page->m_eventTree;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY2(tree->topLevelItem(0)->text(1).startsWith(QStringLiteral("[Default] Event 1  (incomplete)")),
             qPrintable(tree->topLevelItem(0)->text(1)));

    // "Event settings": the Default row stays, a new condition answering at 20 A is added.
    bool edited = false;
    QTimer::singleShot(0, this, [&edited] {
        RideThroughEventSettingsDialog* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (dialog = qobject_cast<RideThroughEventSettingsDialog*>(QApplication::activeModalWidget())), 10000);
        QTableWidget* table = dialog->table();
        QCOMPARE(table->rowCount(), 1);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        auto spin = [table](int column) { return qobject_cast<QDoubleSpinBox*>(table->cellWidget(1, column)); };
        spin(2)->setValue(spin(2)->value());  // the level as the new row proposes it
        spin(4)->setValue(20.0);
        spin(5)->setValue(2.0);
        edited = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QVERIFY(LvrtPageFixture::clickButton(page.get(), QStringLiteral("Event settings")));
    QVERIFY(edited);
    QCOMPARE(page->session()->conditionCount(), 2);

    QVERIFY(LvrtPageFixture::clickButton(page.get(), QStringLiteral("Scan events")));
    QStringList titles;
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        titles << tree->topLevelItem(r)->text(1);
    QCOMPARE(page->session()->eventState().events.size(), 1);
    const LvrtEvent& e = page->session()->eventState().events.first();
    QVERIFY(e.complete);
    QCOMPARE(e.conditionIndex, 1);
    QCOMPARE(titles.size(), 1);
    QVERIFY2(titles.first().startsWith(QStringLiteral("[Condition 2] Event 1")) && !titles.first().contains(QStringLiteral("incomplete")),
             qPrintable(titles.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestRideThroughEventFigures)
#include "tst_RideThroughEventFigures.moc"
