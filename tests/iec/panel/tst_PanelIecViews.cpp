#include "app/MainWindow.h"
#include "app/UiTest.h"
#include "iec/panel/OrderTicker.h"
#include "iec/panel/PanelIec.h"
#include "iec/panel/PanelIecRegistration.h"
#include "iec/panel/session/IecSession.h"
#include "iec/panel/session/IecTexts.h"
#include "iec/store/IecDiskStore.h"
#include "tests/iec/panel/PanelFixture.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/FakeIecMeter.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/readable/ReadableWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolTip>
#include <QtTest>

#include <qcustomplot.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

QString cell(QTableWidget* t, int row, int col)
{
    return t->item(row, col) ? t->item(row, col)->text() : QString();
}

// A harmonics block (86 floats) with 5 % of the 5th and 3 % of the 7th on 230 V, and 10 % of the
// 3rd on 5 A; THD, THC and POHC as the meter reports them.
QList<float> harmonicsBlock()
{
    QList<float> f(86, 0.0f);
    f[0] = 230.0f;
    f[4] = 11.5f;
    f[6] = 6.9f;
    f[40] = 5.831f;
    f[41] = 13.41f;
    f[42] = 0.25f;
    f[43] = 5.0f;
    f[45] = 0.5f;
    f[83] = 10.0f;
    f[84] = 0.5f;
    f[85] = 0.02f;
    return f;
}

} // namespace

// The result views of the IEC panel against the fake meter: harmonic bars and tables, the 5 Hz
// spectrum, harmonic groups, flicker records read page by page, the waveforms of units 1 to 8,
// the normal-data trend of a day's recording and the playback of the last hour.
class TestPanelIecViews : public QObject, public PanelFixture
{
    Q_OBJECT


    QList<double> barValues(QCustomPlot* plot) const
    {
        QList<double> out;
        auto* bars = qobject_cast<QCPBars*>(plot->plottable(0));
        if (!bars)
            return out;
        for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
            out << it->value;
        return out;
    }

private slots:
    void initTestCase()
    {
        PanelFixture::prepare();
    }

    void init()
    {
        PanelFixture::init();
    }

    void cleanup()
    {
        PanelFixture::cleanup();
    }

    void harmonicBarsTablesAndIndices()
    {
        meter->setBlock(0xEF38, 1, floatsToRegs(harmonicsBlock()));
        open(1);
        connectMeter();
        // Choosing the view reads its block once.
        panel->tabBar->setCurrentIndex(1);
        panel->tabBar->setCurrentIndex(0);
        QTRY_VERIFY(panel->voltPlot->plottableCount() == 1 && !barValues(panel->voltPlot).isEmpty());
        // Bars of orders 1..40 with the meter's magnitudes (single precision).
        const QList<double> u = barValues(panel->voltPlot);
        QCOMPARE(u.size(), 40);
        QCOMPARE(float(u.at(0)), 230.0f);
        QCOMPARE(float(u.at(4)), 11.5f);
        QCOMPARE(float(u.at(6)), 6.9f);
        QCOMPARE(float(barValues(panel->currPlot).at(2)), 0.5f);
        QCOMPARE(cell(panel->voltTable, 0, 0), QStringLiteral("Order 1 (fundamental)"));
        QCOMPARE(cell(panel->voltTable, 4, 1), QStringLiteral("11.5000V"));
        QCOMPARE(cell(panel->voltTable, 4, 2), QStringLiteral("5.0"));
        QCOMPARE(cell(panel->voltTable, 6, 2), QStringLiteral("3.0"));
        QCOMPARE(cell(panel->currTable, 2, 2), QStringLiteral("10.0"));
        QCOMPARE(panel->thdULabel->text(), QStringLiteral("5.831 %"));
        QCOMPARE(panel->thdILabel->text(), QStringLiteral("10.000 %"));
        QCOMPARE(panel->pohcILabel->text(), QStringLiteral("0.020 A"));
        // The order axis: whole orders, every 10 on the full range.
        QVERIFY(panel->voltPlot->xAxis->ticker().dynamicCast<OrderTicker>());
        QCOMPARE(panel->voltPlot->xAxis->range(), QCPRange(0.5, 40.5));
        panel->voltPlot->replot();
        QCOMPARE(panel->voltPlot->xAxis->tickVector(), (QVector<double>{10, 20, 30, 40}));
        panel->voltPlot->xAxis->setRange(0.5, 4.5);
        panel->voltPlot->replot();
        QCOMPARE(panel->voltPlot->xAxis->tickVector(), (QVector<double>{1, 2, 3, 4}));
        QCOMPARE(panel->voltPlot->xAxis->label(), QStringLiteral("Harmonic order"));

        // Content rate without the fundamental: bars from order 2, in % of order 1.
        panel->fundCheck->setChecked(false);
        panel->magCombo->setCurrentIndex(1);
        const QList<double> rate = barValues(panel->voltPlot);
        QCOMPARE(rate.size(), 39);
        QCOMPARE(rate.at(3), 11.5 / 230.0 * 100.0 * (double(11.5f) / 11.5));
        QCOMPARE(panel->voltPlot->yAxis->label(), QStringLiteral("Voltage U [Harmonic content rate %]"));
        QVERIFY(workspace->grab().save(QStringLiteral("panel-harmonics-view.png")));
    }

    void spectrumAndGroups()
    {
        QList<float> spectrum(1010, 0.0f);
        spectrum[0] = 230.3f;
        spectrum[10] = 230.0f; // 50 Hz
        spectrum[50] = 11.5f;  // 250 Hz
        spectrum[505] = 5.02f;
        spectrum[515] = 5.0f;
        meter->setBlock(0xEFC0, 1, floatsToRegs(spectrum));
        QList<float> groups(408, 0.0f);
        for (int s = 0; s < 8; ++s)
            for (int n = 0; n <= 50; ++n)
                groups[51 * s + n] = float(s + 1) * 10.0f + float(n) * 0.01f;
        meter->setBlock(0xEFD8, 1, floatsToRegs(groups));
        open(1);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        QTRY_VERIFY(panel->voltTable->rowCount() == 501);
        QCOMPARE(cell(panel->voltTable, 0, 0), QStringLiteral("Total"));
        QCOMPARE(cell(panel->voltTable, 0, 1), QStringLiteral("230.3000 V"));
        QCOMPARE(cell(panel->voltTable, 10, 0), QStringLiteral("50 Hz"));
        QCOMPARE(cell(panel->voltTable, 10, 1), QStringLiteral("230.0000 V"));
        QCOMPARE(cell(panel->voltTable, 50, 1), QStringLiteral("11.5000 V"));
        QCOMPARE(cell(panel->currTable, 10, 1), QStringLiteral("5.0000 A"));
        QVERIFY(panel->voltPlot->plotLayout()->elementAt(0));
        auto* title = qobject_cast<QCPTextElement*>(panel->voltPlot->plotLayout()->elementAt(0));
        QCOMPARE(title->text(), QStringLiteral("Voltage spectrum · total 230.30 V"));
        QCOMPARE(panel->voltPlot->graph(0)->dataCount(), 500);
        QCOMPARE(panel->voltPlot->xAxis->label(), QStringLiteral("Frequency (Hz)"));

        panel->tabBar->setCurrentIndex(2);
        QTRY_VERIFY(panel->voltTable->rowCount() == 51);
        QCOMPARE(cell(panel->voltTable, 0, 0), QStringLiteral("Sum"));
        QCOMPARE(cell(panel->voltTable, 5, 1), QStringLiteral("10.0500 V"));
        QCOMPARE(cell(panel->voltTable, 5, 4), QStringLiteral("40.0500 V"));
        QCOMPARE(cell(panel->currTable, 5, 1), QStringLiteral("50.0500 A"));
        QCOMPARE(panel->voltPlot->plottableCount(), 1); // one group kind checked: bars on the orders
        panel->groupChecks[1]->setChecked(true);
        QCOMPARE(panel->voltPlot->plottableCount(), 2);
        QVERIFY(panel->voltPlot->legend->visible());
        // The read-out names the nearest bar with its order.
        panel->groupChecks[1]->setChecked(false);
        panel->voltPlot->replot();
        const QPoint at(int(panel->voltPlot->xAxis->coordToPixel(5.0)), int(panel->voltPlot->yAxis->coordToPixel(5.0)));
        QMouseEvent move(QEvent::MouseMove, at, panel->voltPlot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel->voltPlot, &move);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Harmonic groups\nOrder 5\n10.0500  Voltage (V)"));
    }

    void flickerRecordsPageByPage()
    {
        meter->scriptTest(FakeIecMeter::Flicker, 45, 45);
        meter->frontPanel(FakeIecMeter::Flicker, 0);
        // Page 3 comes short: records 41 to 43 only, 44 and 45 missing.
        QList<quint16> page3;
        for (int n = 41; n <= 43; ++n)
            page3 += FakeIecMeter::flickerRecord(n);
        meter->setBlock(0xF130, 3, page3);
        QList<quint16> failing = FakeIecMeter::flickerRecord(2);
        failing[3] = 2; // dc status of record 2: over the limit
        QList<quint16> page1;
        for (int n = 1; n <= 20; ++n)
            page1 += n == 2 ? failing : FakeIecMeter::flickerRecord(n);
        meter->setBlock(0xF130, 1, page1);
        open(2);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        panel->tabBar->setCurrentIndex(0);
        QTRY_COMPARE(panel->mainTable->rowCount(), 45);
        QTRY_VERIFY(session->flickRecordLoaded(43 - 1));
        QCOMPARE(panel->mainTable->verticalHeaderItem(0)->text(), QStringLiteral("Record 1"));
        QCOMPARE(cell(panel->mainTable, 0, 0), fmtSig6(double(1.0f + 0.01f)));
        QCOMPARE(cell(panel->mainTable, 0, 1), QStringLiteral("Pass"));
        QCOMPARE(cell(panel->mainTable, 1, 1), QStringLiteral("Fail"));
        QCOMPARE(panel->mainTable->item(1, 1)->foreground().color(), QColor("#E53935"));
        QCOMPARE(cell(panel->mainTable, 39, 6), fmtSig6(double(0.5f + 0.001f * 40)));
        QCOMPARE(cell(panel->mainTable, 42, 8), fmtSig6(double(0.4f + 0.001f * 43)));
        // Records the meter did not deliver are missing, not zeros.
        QCOMPARE(cell(panel->mainTable, 43, 0), QStringLiteral("—"));
        QCOMPARE(cell(panel->mainTable, 44, 1), QStringLiteral("—"));
        QVERIFY(!session->flickRecordLoaded(44 - 1));

        // The trend of Pst draws the records read, in order, up to the first missing one.
        panel->tabBar->setCurrentIndex(1);
        panel->sourceCombo->setCurrentIndex(3);
        QTRY_COMPARE(panel->voltPlot->graphCount(), 1);
        QCPGraph* g = panel->voltPlot->graph(0);
        QCOMPARE(g->name(), QStringLiteral("Pst"));
        QCOMPARE(g->dataCount(), 43);
        QCOMPARE(g->data()->at(0)->value, double(0.5f + 0.001f));
        QCOMPARE(g->pen().color(), QColor(186, 117, 23));
        QVERIFY(workspace->grab().save(QStringLiteral("panel-flicker-trend.png")));
    }

    // The panel as a user meets it: opened from the main window in the program's own look, each
    // function and view before a test runs and again with the meter's data, at 1920 × 1080 and at
    // the smallest size the window allows. Every text is whole (the tables' headers, the selectors'
    // open pop-ups), and at 1920 px the matrix of power quantities shows its "Max" column without
    // scrolling; in English and in Chinese.
    void everyViewIsReadableInTheProgramWindow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("cn") << QStringLiteral("cn");
    }

    void everyViewIsReadableInTheProgramWindow()
    {
        QFETCH(QString, lang);
        meter->setBlock(0xEF38, 1, floatsToRegs(harmonicsBlock()));
        QList<float> groups(408, 0.0f);
        for (int s = 0; s < 8; ++s)
            for (int n = 0; n <= 50; ++n)
                groups[51 * s + n] = float(s + 1) * 10.0f + float(n) * 0.01f;
        meter->setBlock(0xEFD8, 1, floatsToRegs(groups));
        meter->scriptTest(FakeIecMeter::Flicker, 45, 45);
        meter->frontPanel(FakeIecMeter::Flicker, 0);

        const QString startDir = QDir::currentPath();
        const auto back = qScopeGuard([&] {
            TestLanguage::use(QStringLiteral("en"));
            ReadableWindow::setScreenshotFolder(QString());
            QDir::setCurrent(startDir);
        });
        ShellFixture::enterRuntimeFolder(QStringLiteral("readable"));
        QCOMPARE(TestLanguage::use(lang), lang);
        ReadableWindow::setScreenshotFolder(lang == QLatin1String("en") ? QString() : lang);
        ReadableWindow::useProgramLook();
        std::unique_ptr<MainWindow> window(ShellFixture::makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->addTest(4, MainWindow::testBaseName(4, 0), meter->address(), meter->portText());
        panel = window->findChild<PanelIec*>();
        QVERIFY(panel);
        session = panel->iecSession();
        const auto forget = qScopeGuard([&] { panel = nullptr; session = nullptr; });

        QList<ReadableWindow::Finding> findings;
        const auto views = [&](const QString& when) {
            for (int f = 0; f < panel->funcCombo->count(); ++f) {
                panel->funcCombo->setCurrentIndex(f);
                for (int t = 0; t < panel->tabBar->count(); ++t) {
                    panel->tabBar->setCurrentIndex(t);
                    findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("iec-%1-function%2-view%3").arg(when).arg(f).arg(t));
                }
            }
        };
        views(QStringLiteral("before"));
        // The harmonic and flicker tables name their columns before anything is read.
        for (int f : {1, 2}) {
            panel->funcCombo->setCurrentIndex(f);
            panel->tabBar->setCurrentIndex(0);
            for (QTableWidget* t : {panel->mainTable, panel->voltTable, panel->currTable}) {
                if (!t->isVisible())
                    continue;
                QVERIFY2(t->columnCount() > 0, qPrintable(t->objectName()));
                for (int c = 0; c < t->columnCount(); ++c)
                    QVERIFY2(t->horizontalHeaderItem(c) && !t->horizontalHeaderItem(c)->text().isEmpty(),
                             qPrintable(QStringLiteral("%1 column %2 of function %3").arg(t->objectName()).arg(c).arg(f)));
            }
        }

        panel->funcCombo->setCurrentIndex(1);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        panel->tabBar->setCurrentIndex(0);
        QTRY_VERIFY(panel->voltTable->rowCount() == 40 && panel->mainTable->item(0, 0)->text() != QStringLiteral("—"));
        findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("iec-harmonics"));
        panel->tabBar->setCurrentIndex(2);
        QTRY_VERIFY(panel->voltTable->rowCount() == 51);
        findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("iec-groups"));
        panel->funcCombo->setCurrentIndex(2);
        QTRY_COMPARE(panel->mainTable->rowCount(), 45);
        findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("iec-flicker"));
        panel->funcCombo->setCurrentIndex(0);
        click(panel->actStart);
        QTRY_VERIFY(session->history.size() >= 2);
        findings += ReadableWindow::checkAtBothSizes(window.get(), QStringLiteral("iec-power"));

        click(panel->actStop);
        for (const QString& line : ReadableWindow::describe(findings))
            qInfo().noquote() << line;
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(findings.size())));
        // At 1920 px the matrix of power quantities keeps its last column ("Max") within its view
        // beside each harmonics view, the widest result tables (the groups) included.
        panel->funcCombo->setCurrentIndex(1);
        for (int tab : {0, 1, 2}) {
            panel->tabBar->setCurrentIndex(tab);
            QHeaderView* header = panel->mainTable->horizontalHeader();
            int last = -1;
            for (int c = 0; c < panel->mainTable->columnCount(); ++c)
                if (!panel->mainTable->isColumnHidden(c))
                    last = c;
            QVERIFY(last >= 0);
            // The panes settle in a few passes of the event loop after the tab changes (the
            // splitter's moves, the tables' layouts): what is asserted is where they come to rest.
            const auto lastInView = [&] {
                return header->sectionViewportPosition(last) + header->sectionSize(last)
                       <= panel->mainTable->viewport()->width();
            };
            QTRY_VERIFY2(lastInView(),
                         qPrintable(QStringLiteral("tab %1: %2 at %3 + %4 of %5, pane %6").arg(tab)
                                        .arg(panel->mainTable->horizontalHeaderItem(last)->text())
                                        .arg(header->sectionViewportPosition(last)).arg(header->sectionSize(last))
                                        .arg(panel->mainTable->viewport()->width()).arg(panel->mainTable->width())));
        }
    }

    void waveformsOfUnitsOneToEight()
    {
        meter->setException(quint16(0x6800 + 0x1010 * 2 + 0x10), 0x02); // unit 3 has no waveform
        // Each unit's voltage scale is its own: unit u swings ±320 × u V.
        for (int u = 1; u <= 8; ++u)
            meter->setFloat(quint16(0x6800 + 0x1010 * (u - 1)), 0.01f * float(u));
        open(0);
        connectMeter();
        panel->tabBar->setCurrentIndex(1);
        QCOMPARE(session->currentViewKind(), 4);
        QCOMPARE(session->samplePeriodMs, 500);
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStart), Qt::LeftButton);
        for (int unit = 1; unit <= 8; ++unit) {
            panel->unitCombo->setCurrentIndex(unit - 1);
            if (unit == 3) {
                QTRY_VERIFY(session->waveSkip.at(2));
                auto* model = qobject_cast<QStandardItemModel*>(panel->unitCombo->model());
                QVERIFY(!model->item(2)->isEnabled());
                QVERIFY(panel->statusLabel->text().contains(QStringLiteral("83 02")));
                continue;
            }
            QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<QCPTextElement*>(panel->voltPlot->plotLayout()->elementAt(0))->text(),
                                      QStringLiteral("Unit %1 Voltage (V) waveform").arg(unit), 10000);
            QCOMPARE(session->waveVolt.size(), 2048);
            // The fake's sines: ±32000 codes × the unit's scale in V and ±10000 codes × 0.001 A.
            const auto [vmin, vmax] = std::minmax_element(session->waveVolt.begin(), session->waveVolt.end());
            const auto [imin, imax] = std::minmax_element(session->waveCurr.begin(), session->waveCurr.end());
            QCOMPARE(*vmax, 32000 * double(0.01f * float(unit)));
            QCOMPARE(*vmin, -32000 * double(0.01f * float(unit)));
            QVERIFY(std::fabs(*imax - 10.0) < 0.01 && std::fabs(*imin + 10.0) < 0.01);
            QCOMPARE(panel->voltPlot->graphCount(), 1);
            QCOMPARE(panel->voltPlot->yAxis->label(), QStringLiteral("Instantaneous voltage (V)"));
        }
        QVERIFY(workspace->grab().save(QStringLiteral("panel-waveform-view.png")));
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStop), Qt::LeftButton);
        QCOMPARE(qobject_cast<QCPTextElement*>(panel->voltPlot->plotLayout()->elementAt(0))->text(),
                 QStringLiteral("Unit 8 voltage (V) waveform · stopped"));
    }

    void dayLongTrendOpensAndZooms()
    {
        open(0);
        // A day at 500 ms, written by the panel's own store.
        IecDiskStore* store = session->store;
        QString err;
        QVERIFY2(store->begin(QStringLiteral("t1"), 500, QString(), &err), qPrintable(err));
        const qint64 start = QDateTime::currentMSecsSinceEpoch() - 86400000LL;
        QList<double> row(108, 0.0);
        const int rows = 172800;
        for (int i = 0; i < rows; ++i) {
            row[0] = 230.0 + 5.0 * std::sin(i / 7200.0);
            store->append(start + 500LL * i, row);
            if (i % 10000 == 9999)
                QTRY_VERIFY_WITH_TIMEOUT(store->rows() >= i - 5000, 20000);
        }
        store->end();
        session->trendFromStore = true;
        panel->tabBar->setCurrentIndex(1);
        panel->tabBar->setCurrentIndex(0);
        QCOMPARE(session->currentViewKind(), 9);
        QVERIFY(!panel->review.t.isEmpty());
        QVERIFY(panel->review.fromMinuteBuckets);
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Review · 23 h 59 min · 1-minute average"));
        QVERIFY(panel->spanAllBtn->isChecked());
        QCOMPARE(panel->voltPlot->graphCount(), 3); // the mean and the band of each minute
        QCOMPARE(panel->voltPlot->graph(0)->dataCount(), 1440);
        const double lo = panel->voltPlot->xAxis->range().lower;
        const double hi = panel->voltPlot->xAxis->range().upper;
        QVERIFY(hi - lo > 86000);
        // Zoomed by the wheel: the remembered range holds over the next redraw.
        panel->voltPlot->replot();
        const QPoint c = panel->voltPlot->axisRect()->center();
        QWheelEvent wheel(c, panel->voltPlot->mapToGlobal(c), QPoint(), QPoint(0, 1200), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel->voltPlot, &wheel);
        QTRY_VERIFY(panel->voltPlot->xAxis->range().size() < (hi - lo) / 2);
        const QCPRange zoomed = panel->voltPlot->xAxis->range();
        QTest::qWait(50);
        panel->voltPlot->replot();
        QCOMPARE(panel->voltPlot->xAxis->range(), zoomed);
        // Back to the live trend of the last hour.
        QTest::mouseClick(panel->spanLiveBtn, Qt::LeftButton);
        QVERIFY(panel->review.t.isEmpty());
        QVERIFY(panel->spanLiveBtn->isChecked());
        QCOMPARE(panel->voltPlot->graphCount(), 1);
    }

    // The whole recording reviewed while the acquisition writes it: the store's read-only
    // connection reads what the writer has committed, and the writer goes on.
    void reviewWhileRecording()
    {
        open(0);
        connectMeter();
        panel->intervalCombo->setCurrentIndex(0); // 50 ms
        QTest::mouseClick(panel->toolBar->widgetForAction(panel->actStart), Qt::LeftButton);
        QTRY_VERIFY(session->store->rows() >= 40);
        QTest::mouseClick(panel->spanAllBtn, Qt::LeftButton);
        QVERIFY(!panel->review.t.isEmpty());
        QVERIFY(panel->statusLabel->text().startsWith(QStringLiteral("Review · ")));
        QVERIFY(panel->spanAllBtn->isChecked());
        const qint64 reviewed = panel->review.count;
        QCOMPARE(panel->review.value.first(), double(FakeIecMeter::normalValue(0, 0)));
        QTRY_VERIFY(session->store->rows() > reviewed + 20);
        QVERIFY(session->acquiring);
        QTest::mouseClick(panel->spanAllBtn, Qt::LeftButton);
        QVERIFY(panel->review.count > reviewed);
    }

    void playbackOfTheLastHour()
    {
        open(0);
        connectMeter();
        // Two hours of rounds a minute apart; the slider covers the last hour only.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i <= 120; ++i) {
            QList<double> row(108, 0.0);
            row[0] = 200.0 + i;
            session->appendNormRow(now - (120 - i) * 60000LL, row);
        }
        QCOMPARE(panel->replaySlider->minimum(), 60);
        QCOMPARE(panel->replaySlider->maximum(), 120);
        QCOMPARE(panel->replaySlider->value(), 120);
        emit panel->replaySlider->sliderPressed();
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Playback"));
        for (int i = panel->replaySlider->minimum(); i <= panel->replaySlider->maximum(); ++i) {
            panel->replaySlider->setValue(i);
            QCOMPARE(cell(panel->mainTable, 0, 0), fmtSig6(200.0 + i));
            QCOMPARE(panel->sliderTimeLabel->text(),
                     QDateTime::fromMSecsSinceEpoch(session->history.at(i).ms).toString(QStringLiteral("hh:mm:ss.zzz")));
        }
        emit panel->replaySlider->sliderReleased();
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Connected"));
        QCOMPARE(cell(panel->mainTable, 0, 0), fmtSig6(320.0));
        // Released before the end, the row chosen stays on display.
        emit panel->replaySlider->sliderPressed();
        panel->replaySlider->setValue(90);
        emit panel->replaySlider->sliderReleased();
        QCOMPARE(panel->statusLabel->text(), QStringLiteral("Playback"));
        QCOMPARE(cell(panel->mainTable, 0, 0), fmtSig6(290.0));
    }
};

QTEST_MAIN(TestPanelIecViews)
#include "tst_PanelIecViews.moc"
