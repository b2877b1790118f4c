#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/analysis/viewer/MenuDriver.h"

#include "analysis/PhasorDialog.h"
#include "analysis/SpectrumDialog.h"
#include "analysis/PhasorValue.h"
#include "analysis/PhasorWidget.h"
#include "analysis/WavePlotWidget.h"
#include "platform/Registry.h"
#include "store/Hdf5Reader.h"
#include "store/LvrtStoreWorker.h"
#include "store/SamplePyramid.h"
#include "tests/stream/LogCapture.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/FakePqDisturbances.h"
#include "tests/support/WhenModal.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvuCaptureDialog.h"
#include "ui/test/vodevu/VodEvuCaptureWindow.h"
#include "ui/test/vodevu/session/CaptureSeries.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include <spdlog/spdlog.h>

// Range capture as a user makes it: the range band over 2 s of a recorded dip, "Capture", the
// series ticked in the dialog, and the capture window with the viewer, its channel list and the
// spectrum and phasor dialogs. The analyser loses a frame of the stream at 6 s, which the chart's
// checks report while recording; the first frame logs the scale deviations of U2 and U3.
class TestVodEvuCapture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoSecondsOfTheDipAtFullRate();
    void spectrumAndPhasorOpenOnTheVoltage();
    void channelListHidesAndSelects();
    void overviewReadGivesTheLevelOneValues();
    void preconditionsAndEmptyChoice();
    void lostFrameIsReportedWhileRecording();
    void firstFrameLogsTheScaleDeviationsInPercent();

private:
    VodEvuCaptureWindow* capture(qint64 from, qint64 to, const std::function<void(VodEvuCaptureDialog*)>& choose);

    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<FakeAnalyser> m_fake;
    std::unique_ptr<VodEvu> m_page;
    QList<FakePqDisturbance> m_script;
    QPointer<VodEvuCaptureWindow> m_window;
    qint64 m_from = 0;
    qint64 m_to = 0;
};

void TestVodEvuCapture::initTestCase()
{
    Registry::remove(QStringLiteral("VodEvuEvents"));
    Registry::remove(QStringLiteral("VodEvuEventRules"));
    QDir(QStringLiteral("data")).removeRecursively();
    m_boxes = std::make_unique<BoxAnswerer>();
    // The analyser stays up until the page is gone: its link closing is no part of these tests.
    m_fake = std::make_unique<FakeAnalyser>();
    FakeAnalyser& fake = *m_fake;
    QVERIFY(fake.listen());
    m_script = scriptPqDisturbances(fake.frames());
    // U2 and U3 scaled a quarter percent above and below U1 (the same sine on each).
    for (const auto& [channel, factor] : {std::pair<int, double>{2, 1.0025}, {4, 0.9975}})
        fake.frames().setChannel(channel, 325.0, 50.0, 0.0, float(3.2 * 325.0 / 30000.0 * factor));
    // Frame 0 of the stream is not recorded: frame 1201 would have held samples 76800 to 76863.
    fake.loseFrames(1201, 1);
    m_log = std::make_unique<LogCapture>();
    // Info lines too: the first frame's dump of the scale factors is one.
    spdlog::default_logger()->set_level(spdlog::level::info);
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    m_page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    m_page->resize(1600, 900);
    m_page->show();
    VodEvu& page = *m_page;
    page.connectAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(page.connected, 5000);
    page.timingEnabled->setChecked(true);
    page.timingSeconds->setValue(7);
    page.startAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!page.session()->isAcquiring(), 15000);
    QTRY_VERIFY(page.hasData);
    page.connectAction->trigger();
    QTRY_VERIFY(!page.connected);
    // 2 s around the sag on U1.
    const FakePqDisturbance& sag = m_script.first();
    QCOMPARE(sag.type, 1);
    m_from = qMax<qint64>(1000, sag.startRow - 6400);
    m_to = m_from + 2 * 12800;
    QVERIFY2(m_from < sag.startRow && m_to < qint64(page.session()->sampleCount()),
             qPrintable(QStringLiteral("%1 %2 %3").arg(sag.startRow).arg(m_to).arg(page.session()->sampleCount())));
}

void TestVodEvuCapture::cleanupTestCase()
{
    m_page.reset();
    m_fake.reset();
    m_log.reset();
    m_boxes.reset();
}

VodEvuCaptureWindow* TestVodEvuCapture::capture(qint64 from, qint64 to,
                                                const std::function<void(VodEvuCaptureDialog*)>& choose)
{
    VodEvu& page = *m_page;
    if (!page.zoomWindowOn)
        page.toggleZoomWindow();
    // The band drawn from right to left.
    page.selectRange->leftKey = double(to);
    page.selectRange->rightKey = double(from);
    whenModal<VodEvuCaptureDialog>([choose](VodEvuCaptureDialog* dialog) {
        choose(dialog);
        dialog->okButton->click();
    });
    VodEvuCaptureWindow* before = nullptr;
    page.captureAction->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<VodEvuCaptureWindow*>(w); window && window->isVisible() && window != m_window)
            before = window;
    return before;
}

void TestVodEvuCapture::twoSecondsOfTheDipAtFullRate()
{
    QVERIFY(m_page->captureAction->isVisible() || !m_page->zoomWindowOn);
    VodEvuCaptureWindow* window = capture(m_from, m_to, [](VodEvuCaptureDialog* dialog) {
        // Of the raw waveforms U1 and I1 start ticked. No resolution choice for 2 s.
        QVERIFY(dialog->checkBoxes[0]->isChecked());
        QVERIFY(dialog->checkBoxes[1]->isChecked());
        QVERIFY(!dialog->checkBoxes[2]->isChecked());
        QVERIFY(!dialog->l0Radio);
        // RMS-level series start ticked as their curves show; the user picks U1, I1, U2 and Urms1.
        dialog->clearAllButton->click();
        for (int series : {0, 1, 2, 12})
            dialog->checkBoxes[series]->setChecked(true);
    });
    QVERIFY(window);
    m_window = window;
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Range capture  ")));
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("[L0 full resolution 12800Hz]")));
    QCOMPARE(window->channels.size(), 4);
    QStringList names;
    for (const CaptureChannel& c : window->channels)
        names << c.name;
    QCOMPARE(names, (QStringList{"U1", "I1", "U2", "Urms1"}));

    // Every sample of the range as recorded.
    Hdf5Reader reader;
    QList<float> raw, rms;
    QVERIFY(reader.open(m_page->session()->recordingPath()));
    QVERIFY(reader.readRawRange(m_from, m_to, raw));
    QVERIFY(reader.readRmsRange(m_from, m_to, rms));
    const qint64 n = m_to - m_from;
    for (const CaptureChannel& c : window->channels) {
        QCOMPARE(c.sampleRate, 12800.0);
        QCOMPARE(qint64(c.samples.size()), n);
        const bool isRaw = c.kind == 0;
        const int column = isRaw ? (c.name == "U1" ? 0 : c.name == "I1" ? 1 : 2) : 0;
        for (qint64 j = 0; j < n; ++j) {
            const float want = isRaw ? raw[j * 12 + column] : rms[j * 24 + column];
            if (c.samples[j] != double(want))
                QFAIL(qPrintable(QStringLiteral("%1 sample %2: %3 vs %4").arg(c.name).arg(j).arg(c.samples[j]).arg(want)));
        }
    }
    QCOMPARE(window->channels[0].group, QStringLiteral("waveU"));
    QCOMPARE(window->channels[1].group, QStringLiteral("waveI"));
    QCOMPARE(window->channels[3].group, QStringLiteral("rmsU"));
    QCOMPARE(window->channelList->count(), 4);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->grab().save(QDir::current().absoluteFilePath(QStringLiteral("capture-window.png")));
}

void TestVodEvuCapture::spectrumAndPhasorOpenOnTheVoltage()
{
    QVERIFY(m_window);
    WavePlotWidget* plot = m_window->plot;
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QPoint inPlot = plot->scene().plotRect().center();
    // A right click on the viewer and its entries, as the user opens them.
    MenuDriver menu;
    QVERIFY(menu.choose(plot, inPlot, {QStringLiteral("FFT analysis (Spectrum)")}));
    auto* spectrum = m_window->findChild<SpectrumDialog*>();
    QVERIFY(spectrum);
    QTRY_VERIFY(spectrum->isVisible());
    // The raw waveforms only, the voltage U1 first.
    auto* choice = spectrum->findChild<QComboBox*>(QStringLiteral("channelCombo"));
    QVERIFY(choice);
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i)
        offered << choice->itemText(i);
    QCOMPARE(offered, (QStringList{"U1", "I1", "U2"}));
    QCOMPARE(choice->currentText(), QStringLiteral("U1"));

    QVERIFY(menu.choose(plot, inPlot, {QStringLiteral("Phasor diagram (P)")}));
    auto* phasor = m_window->findChild<PhasorDialog*>();
    QVERIFY(phasor);
    QTRY_VERIFY(phasor->isVisible());
    QStringList drawn;
    for (const PhasorValue& value : phasor->diagram()->phasors())
        drawn << value.name;
    QCOMPARE(drawn, (QStringList{"U1", "I1", "U2"}));
    // U1 carries the mains voltage (325 V peak, less in the sag).
    QVERIFY(phasor->diagram()->phasors().first().magnitude > 50.0);
    spectrum->close();
    phasor->close();
}

void TestVodEvuCapture::channelListHidesAndSelects()
{
    QVERIFY(m_window);
    QListWidgetItem* item = m_window->channelList->item(1);
    item->setCheckState(Qt::Unchecked);
    QVERIFY(!m_window->plot->scene().channels[1].visible);
    item->setCheckState(Qt::Checked);
    QVERIFY(m_window->plot->scene().channels[1].visible);
    m_window->plot->selectChannel(2);
    QCOMPARE(m_window->channelList->currentRow(), 2);
}

void TestVodEvuCapture::overviewReadGivesTheLevelOneValues()
{
    LvrtStoreWorker* store = m_page->session()->store();
    double rate = 0;
    const QList<double> u1 = CaptureSeries::read(store, 0, m_from, m_to, &rate, CaptureSeries::Overview);
    QCOMPARE(rate, 1280.0);
    QCOMPARE(qint64(u1.size()), (m_to - m_from) / 10);
    QList<float> level1;
    QVERIFY(store->rawPyramid()->readLevelColumns(1, m_from / 10, m_to / 10, {0}, level1, nullptr));
    for (int p = 0; p < u1.size(); p += 53)
        QCOMPARE(u1[p], double(level1[2 * p + 1]));
    const QList<double> urms = CaptureSeries::read(store, 12, m_from, m_to, &rate, CaptureSeries::Overview);
    QCOMPARE(rate, 100.0);
    QCOMPARE(qint64(urms.size()), (m_to - m_from) / 128);
    // Past the end, the range is cut at the last sample.
    const qint64 total = qint64(m_page->session()->sampleCount());
    QCOMPARE(qint64(CaptureSeries::read(store, 0, total - 100, total + 5000, &rate, CaptureSeries::Automatic).size()),
             qint64(100));
}

void TestVodEvuCapture::preconditionsAndEmptyChoice()
{
    // Nothing ticked: the page says there is no data and opens no window.
    m_boxes->clear();
    VodEvuCaptureWindow* none = capture(m_from, m_to, [](VodEvuCaptureDialog* dialog) {
        dialog->clearAllButton->click();
    });
    QVERIFY(!none);
    QCOMPARE(m_boxes->count(QStringLiteral("Range capture")), 1);
    QVERIFY(m_boxes->lastText(QStringLiteral("Range capture")).startsWith(QStringLiteral("No data in the selected range.")));
    // An empty band.
    m_boxes->clear();
    m_page->selectRange->leftKey = 100.4;
    m_page->selectRange->rightKey = 100.9;
    m_page->captureRange();
    QCOMPARE(m_boxes->lastText(QStringLiteral("Range capture")), QStringLiteral("Selected range is empty."));
    // Without the range band.
    m_page->toggleZoomWindow();
    QVERIFY(!m_page->zoomWindowOn);
    m_boxes->clear();
    m_page->captureRange();
    QCOMPARE(m_boxes->lastText(QStringLiteral("Range capture")),
             QStringLiteral("Turn on the zoom window (range bar) first."));
}

void TestVodEvuCapture::lostFrameIsReportedWhileRecording()
{
    // The jump the lost frame left in the voltages is reported during the run, once, with the
    // counter of the frame before it: from the newest overview points or from the full-rate rows the
    // chart drew, whichever check met it first (they share the once-per-block rule).
    const QRegularExpression pattern(QStringLiteral("^\\[(V1Gap|V1Anom)\\] abs=(\\d+) dt=\\S+\\[live\\] level=L[01].* "
                                                    "live=true .*ll=(\\d+) pp=\\d+ type="));
    QStringList found;
    for (const QString& line : m_log->lines()) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch() && std::abs(match.captured(2).toLongLong() - 76800) <= 128) {
            found << line;
            QCOMPARE(match.captured(3), QStringLiteral("1200"));
        }
    }
    QVERIFY2(found.size() == 1, qPrintable(m_log->lines().filter(QStringLiteral("[V1")).join('\n')));
}

// The first frame of the process logs the voltage channels' scale factors and the deviations of U2
// and U3 from U1 in percent, to four decimals.
void TestVodEvuCapture::firstFrameLogsTheScaleDeviationsInPercent()
{
    const QStringList dumps = m_log->lines().filter(QStringLiteral("[xiDump]"));
    QCOMPARE(dumps.size(), 1);
    static const QRegularExpression format(QStringLiteral(
        "U1=(\\S+) U2=(\\S+) U3=(\\S+) dU2/U1=(-?\\d+\\.\\d{4})% dU3/U1=(-?\\d+\\.\\d{4})% \\| "));
    const QRegularExpressionMatch m = format.match(dumps.first());
    QVERIFY2(m.hasMatch(), qPrintable(dumps.first()));
    const double u1 = m.captured(1).toDouble();
    QVERIFY(u1 > 0.0);
    QCOMPARE(m.captured(4), QStringLiteral("0.2500"));
    QCOMPARE(m.captured(5), QStringLiteral("-0.2500"));
    for (int k : {2, 3}) {
        const double expected = (m.captured(k).toDouble() - u1) / u1 * 100.0;
        QCOMPARE(m.captured(k + 2), QString::number(expected, 'f', 4));
    }
}

QTEST_MAIN(TestVodEvuCapture)
#include "tst_VodEvuCapture.moc"
