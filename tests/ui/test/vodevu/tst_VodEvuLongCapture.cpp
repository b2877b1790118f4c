#include "tests/ui/test/shared/BoxAnswerer.h"

#include "store/Hdf5Reader.h"
#include "tests/stream/LogCapture.h"
#include "tests/support/SyntheticRecording.h"
#include "tests/support/WhenModal.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvuCaptureDialog.h"
#include "ui/test/vodevu/VodEvuCaptureWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <memory>

// Range capture over more than the 20 s the store keeps at full rate, on a 32 s recording imported
// into the fault recorder: the overview values by default, the memory estimate of the choice, a
// full-resolution read cancelled part-way and one read to the end. The recording lost a frame of
// the stream at 20 s, which the chart's overview check reports.
class TestVodEvuLongCapture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void overviewCaptureGivesTheLevelOneValues();
    void cancelStopsAFullResolutionRead();
    void lostFrameIsReportedFromTheOverview();

private:
    // Draws the band over [m_from, m_to), triggers "Capture" and runs `use` on the dialog, which
    // must end it; returns the capture window that opened, or null.
    VodEvuCaptureWindow* capture(const std::function<void(VodEvuCaptureDialog*)>& use);

    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<VodEvu> m_page;
    QString m_path;
    // 30 s from 1 s into the recording.
    const qint64 m_from = 12800;
    const qint64 m_to = 12800 + 30 * 12800;
};

namespace {

constexpr qint64 kSamples = 32 * 12800;
// The first sample recorded after the lost frame.
constexpr qint64 kGapAt = 20 * 12800;

QList<VodEvuCaptureWindow*> captureWindows()
{
    QList<VodEvuCaptureWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<VodEvuCaptureWindow*>(w); window && window->isVisible())
            windows << window;
    return windows;
}

void tick(VodEvuCaptureDialog* dialog, const QList<int>& series)
{
    dialog->clearAllButton->click();
    for (int s : series)
        dialog->checkBoxes[s]->setChecked(true);
}

} // namespace

void TestVodEvuLongCapture::initTestCase()
{
    m_boxes = std::make_unique<BoxAnswerer>();
    QDir().mkpath(QStringLiteral("data"));
    m_path = QDir::current().absoluteFilePath(QStringLiteral("data/VodEvu_long.h5"));
    QFile::remove(m_path);
    SyntheticRecording recording;
    recording.liveChannels = 3;
    recording.gaps = {{kGapAt, 64}};
    QVERIFY(recording.writeFile(m_path, kSamples));

    QString ip = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("1");
    m_log = std::make_unique<LogCapture>();
    m_page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    m_page->resize(1600, 900);
    m_page->show();
    m_page->importFile(m_path);
    QTRY_VERIFY_WITH_TIMEOUT(m_page->hasData, 20000);
    QTRY_COMPARE(m_boxes->count(QStringLiteral("Import finished")), 1);
    QCOMPARE(qint64(m_page->liveSamples), kSamples);
    if (!m_page->zoomWindowOn)
        m_page->toggleZoomWindow();
}

void TestVodEvuLongCapture::cleanupTestCase()
{
    for (VodEvuCaptureWindow* window : captureWindows())
        delete window;
    m_page.reset();
    m_log.reset();
    m_boxes.reset();
}

VodEvuCaptureWindow* TestVodEvuLongCapture::capture(const std::function<void(VodEvuCaptureDialog*)>& use)
{
    m_page->selectRange->leftKey = double(m_from);
    m_page->selectRange->rightKey = double(m_to);
    const QList<VodEvuCaptureWindow*> before = captureWindows();
    bool used = false;
    whenModal<VodEvuCaptureDialog>([&used, use](VodEvuCaptureDialog* dialog) {
        use(dialog);
        used = true;
    });
    m_page->captureAction->trigger();
    if (!used)
        return nullptr;
    for (VodEvuCaptureWindow* window : captureWindows())
        if (!before.contains(window))
            return window;
    return nullptr;
}

void TestVodEvuLongCapture::overviewCaptureGivesTheLevelOneValues()
{
    VodEvuCaptureWindow* window = capture([](VodEvuCaptureDialog* dialog) {
        // Longer than the store holds at full rate: the choice is offered, the overview checked,
        // full resolution available since the recording has its file.
        QVERIFY(dialog->l1Radio && dialog->l0Radio);
        QVERIFY(dialog->l1Radio->isChecked());
        QVERIFY(dialog->l0Radio->isEnabled());
        QVERIFY(dialog->l1Radio->isVisibleTo(dialog));
        tick(dialog, {0, 1, 12});
        // 30 s of doubles at 12800/s: 2.9 MB a series.
        QCOMPARE(dialog->estimateLabel->text(),
                 QStringLiteral("Per channel: ~ 2.9 MB | Selected 3 channels: ~ 8.8 MB\nL1 overview: instant."));
        dialog->l0Radio->setChecked(true);
        QCOMPARE(dialog->estimateLabel->text(), QStringLiteral("Per channel: ~ 2.9 MB | Selected 3 channels: ~ 8.8 MB\n"
                                                               "L0 full-resolution read from HDF5: about 0.1 s."));
        dialog->checkBoxes[2]->setChecked(true);
        QVERIFY(dialog->estimateLabel->text().startsWith(
            QStringLiteral("Per channel: ~ 2.9 MB | Selected 4 channels: ~ 11.7 MB\n")));
        dialog->checkBoxes[2]->setChecked(false);
        dialog->l1Radio->setChecked(true);
        dialog->okButton->click();
    });
    QVERIFY(window);
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("[L1 envelope 1280/100Hz (detail down-sampled)]")));
    QCOMPARE(window->channels.size(), 3);

    // The level-1 values worked out from the recorded rows: a raw point is the mean of 10 rows, an
    // RMS point the largest of 128 (the lost frame at 20 s makes the RMS values move there).
    Hdf5Reader reader;
    QList<float> raw, rms;
    QVERIFY(reader.open(m_path));
    QVERIFY(reader.readRawRange(m_from, m_to, raw));
    QVERIFY(reader.readRmsRange(m_from, m_to, rms));
    const qint64 n = m_to - m_from;
    for (int c = 0; c < 2; ++c) {
        const CaptureChannel& channel = window->channels[c];
        QCOMPARE(channel.name, c == 0 ? QStringLiteral("U1") : QStringLiteral("I1"));
        QCOMPARE(channel.sampleRate, 1280.0);
        QCOMPARE(qint64(channel.samples.size()), n / 10);
        for (qint64 p = 0; p < n / 10; ++p) {
            double sum = 0;
            for (qint64 r = p * 10; r < p * 10 + 10; ++r)
                sum += raw[r * 12 + c];
            const double want = sum / 10;
            if (std::abs(channel.samples[p] - want) > 1e-3 * (1 + std::abs(want)))
                QFAIL(qPrintable(QStringLiteral("%1 point %2: %3, rows give %4").arg(channel.name).arg(p)
                                     .arg(channel.samples[p]).arg(want)));
        }
    }
    const CaptureChannel& urms = window->channels[2];
    QCOMPARE(urms.name, QStringLiteral("Urms1"));
    QCOMPARE(urms.sampleRate, 100.0);
    QCOMPARE(qint64(urms.samples.size()), n / 128);
    for (qint64 p = 0; p < n / 128; ++p) {
        float want = rms[p * 128 * 24];
        for (qint64 r = p * 128; r < p * 128 + 128; ++r)
            want = std::max(want, rms[r * 24]);
        // The overview keeps the largest value as the store computed it, the file as it stored it:
        // they agree to the float's last digit.
        if (std::abs(urms.samples[p] - double(want)) > 2e-6 * std::abs(double(want)))
            QFAIL(qPrintable(QStringLiteral("Urms1 point %1: %2, rows give %3").arg(p).arg(urms.samples[p], 0, 'g', 12).arg(want, 0, 'g', 12)));
    }
    window->close();
}

void TestVodEvuLongCapture::cancelStopsAFullResolutionRead()
{
    bool cancelledDuringRead = false;
    QString progressSeen;
    int progressValue = -1;
    int furthest = -1;
    bool unlockedAfterCancel = false;
    bool nothingKept = false;
    VodEvuCaptureWindow* window = capture([&](VodEvuCaptureDialog* dialog) {
        tick(dialog, {0, 1, 2, 3});
        dialog->l0Radio->setChecked(true);
        // Watches the dialog from the event loop the read keeps turning, presses the progress row's
        // "Cancel" once the first chunk of 128000 rows is in, and notes how far the read went on.
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (!dialog->progressRow->isVisible() || dialog->progressBar->value() <= 0)
                return;
            furthest = qMax(furthest, dialog->progressBar->value());
            if (cancelledDuringRead)
                return;
            progressSeen = dialog->progressLabel->text();
            progressValue = dialog->progressBar->value();
            QVERIFY(!dialog->okButton->isEnabled());
            QVERIFY(!dialog->cancelButton->isEnabled());
            QVERIFY(!dialog->l1Radio->isEnabled());
            QTest::mouseClick(dialog->progressCancel, Qt::LeftButton);
            cancelledDuringRead = true;
        });
        watch.start();
        dialog->okButton->click();
        watch.stop();
        // Back to the choice, unlocked, with nothing captured.
        unlockedAfterCancel = dialog->isVisible() && !dialog->progressRow->isVisible() && dialog->okButton->isEnabled()
            && dialog->cancelButton->isEnabled() && dialog->l0Radio->isEnabled() && dialog->checkBoxes[0]->isEnabled();
        nothingKept = dialog->result.isEmpty();
        dialog->cancelButton->click();
    });
    QVERIFY(cancelledDuringRead);
    // One third of the first of four series read.
    QCOMPARE(progressSeen, QStringLiteral("Reading 1 / 4 (U1) ..."));
    QCOMPARE(progressValue, 333);
    // No further series was read.
    QVERIFY2(furthest <= 1000, qPrintable(QString::number(furthest)));
    QVERIFY(unlockedAfterCancel);
    QVERIFY(nothingKept);
    QVERIFY(!window);
    QVERIFY(captureWindows().isEmpty());

    // The same choice read to the end: every recorded sample of the 30 s.
    window = capture([](VodEvuCaptureDialog* dialog) {
        tick(dialog, {0, 3});
        dialog->l0Radio->setChecked(true);
        dialog->okButton->click();
    });
    QVERIFY(window);
    QCOMPARE(window->channels.size(), 2);
    Hdf5Reader reader;
    QList<float> raw;
    QVERIFY(reader.open(m_path));
    QVERIFY(reader.readRawRange(m_from, m_to, raw));
    const qint64 n = m_to - m_from;
    for (int c = 0; c < 2; ++c) {
        const CaptureChannel& channel = window->channels[c];
        const int column = c == 0 ? 0 : 3;
        QCOMPARE(channel.name, c == 0 ? QStringLiteral("U1") : QStringLiteral("I2"));
        QCOMPARE(channel.sampleRate, 12800.0);
        QCOMPARE(qint64(channel.samples.size()), n);
        for (qint64 j = 0; j < n; ++j)
            if (channel.samples[j] != double(raw[j * 12 + column]))
                QFAIL(qPrintable(QStringLiteral("%1 sample %2: %3, recorded %4").arg(channel.name).arg(j)
                                     .arg(channel.samples[j]).arg(raw[j * 12 + column])));
    }
    window->close();
}

void TestVodEvuLongCapture::lostFrameIsReportedFromTheOverview()
{
    // The whole recording on the chart is drawn from the overview level; the jump of the lost
    // frame is reported there, once however often the chart was drawn, and nothing else is.
    QCOMPARE(m_page->viewLevel, 1);
    QStringList gaps;
    for (const QString& line : m_log->lines())
        if (line.startsWith(QStringLiteral("[V1Gap] ")))
            gaps << line;
    QCOMPARE(gaps.size(), 1);
    const QRegularExpression pattern(QStringLiteral("^\\[V1Gap\\] abs=(\\d+) dt=\\S+\\[(live|replay)\\] level=L1\\(1\\) "
                                                    "sub=L1-(RAM|HDF5) live=false maxRes=[0-9.]+V@abs thr=60.00V "));
    const QRegularExpressionMatch match = pattern.match(gaps.first());
    QVERIFY2(match.hasMatch(), qPrintable(gaps.first()));
    // Level-1 points stand for 10 samples: the jump is seen at the point before or after it.
    const qint64 abs = match.captured(1).toLongLong();
    QVERIFY2(abs == kGapAt - 10 || abs == kGapAt, qPrintable(gaps.first()));
    QVERIFY(m_log->count(QStringLiteral("[V1Dump] ")) >= 1);
}

QTEST_MAIN(TestVodEvuLongCapture)
#include "tst_VodEvuLongCapture.moc"
