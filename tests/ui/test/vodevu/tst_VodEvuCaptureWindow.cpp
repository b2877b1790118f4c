/*
 * Plays sine waves of known amplitude and phase from a fake analyser into a real page, then checks
 * what the capture window makes of them. Both tests go through recordAndCapture, which leaves the
 * fake and the page in the members and hands back the window, or null when a step fails. The table
 * kSent is both the input given to the fake and the expectation for the phasors. QtTest runs
 * cleanup after each test function and each data row, so every run starts with a new page and a
 * new fake.
 */
#include "tests/ui/test/shared/BoxAnswerer.h"
#include "tests/analysis/viewer/MenuDriver.h"

#include "analysis/PhasorDialog.h"
#include "analysis/PhasorValue.h"
#include "analysis/PhasorWidget.h"
#include "analysis/WavePlotWidget.h"
#include "platform/Registry.h"
#include "tests/support/FakeAnalyser.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WhenModal.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/widgets/FixEdit.h"
#include "ui/test/vodevu/VodEvu.h"
#include "ui/test/vodevu/VodEvuCaptureDialog.h"
#include "ui/test/vodevu/VodEvuCaptureWindow.h"
#include "ui/test/vodevu/session/VodEvuSession.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// One sine as the fake sends it; the phase is later compared as a shift from U1, not as an
// absolute angle.
struct Sent
{
    QString name;
    int channel;     // of the fake's frames: U1 0, I1 1, U2 2, U3 4
    double amplitude;
    double phaseDeg;
};

// The order matters: the phasors are matched to these rows by index, and U1 has to come first with
// phase 0 because it is the angle reference.
const QList<Sent> kSent{{"U1", 0, 325.0, 0.0}, {"I1", 1, 14.0, -30.0}, {"U2", 2, 300.0, -120.0}, {"U3", 4, 280.0, 120.0}};

// Brings an angle into the range above -180 up to and including 180 by whole turns: -240 becomes
// 120, and -180 becomes 180.
double wrapDeg(double a)
{
    while (a > 180.0)
        a -= 360.0;
    while (a <= -180.0)
        a += 360.0;
    return a;
}

}

// The capture window of the fault recorder as a user meets it: a recording at 50 or 60 Hz, the
// range band over a second of it, "Capture", and in the window the phasor diagram from the viewer's
// own context menu, then the window's status line with the viewer's messages.
class TestVodEvuCaptureWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void phasorsAtTheRecordingsFrequency_data();
    void phasorsAtTheRecordingsFrequency();
    void statusLineShowsTheViewersMessages();

private:
    // A timed run of the page against a fake sending kSent at frequency, then the band over 1 s
    // of it captured with U1, I1, U2 and U3 ticked.
    VodEvuCaptureWindow* recordAndCapture(double frequency);

    // Made once and kept for all tests, unlike the fake and the page, which recordAndCapture makes
    // anew.
    std::unique_ptr<BoxAnswerer> m_boxes;
    std::unique_ptr<FakeAnalyser> m_fake;
    std::unique_ptr<VodEvu> m_page;
};

void TestVodEvuCaptureWindow::initTestCase()
{
    // Relative paths resolve inside a fresh directory from here on, so this comes before any page
    // exists.
    QVERIFY(QDir::setCurrent(TestPaths::freshDir(QStringLiteral("vodevu-capture-window"))));
    Registry::remove(QStringLiteral("VodEvuEvents"));
    Registry::remove(QStringLiteral("VodEvuEventRules"));
    m_boxes = std::make_unique<BoxAnswerer>();
}

void TestVodEvuCaptureWindow::cleanup()
{
    // The page goes first, so that it never sees its analyser disappear while it is still alive.
    m_page.reset();
    m_fake.reset();
}

// Failures come back as null because QVERIFY expands to a plain return, which a function with a
// result cannot use; callers verify the pointer.
VodEvuCaptureWindow* TestVodEvuCaptureWindow::recordAndCapture(double frequency)
{
    m_fake = std::make_unique<FakeAnalyser>();
    FakeAnalyser& fake = *m_fake;
    if (!fake.listen())
        return nullptr;
    // A common setting first, then the rows of kSent over it; the other way round it would
    // overwrite them.
    fake.frames().setAllChannels(325.0, 14.0, frequency);
    for (const Sent& s : kSent)
        fake.frames().setChannel(s.channel, s.amplitude, frequency, s.phaseDeg);
    QString ip = fake.address();
    QString port = QString::number(fake.port());
    m_page = std::make_unique<VodEvu>(QStringLiteral("t"), ip, port);
    m_page->resize(1600, 900);
    m_page->show();
    VodEvu& page = *m_page;
    // The capture window is expected to report this value as its reference frequency.
    page.refFrequencyEdit->setText(QString::number(frequency));
    page.connectAction->trigger();
    if (!QTest::qWaitFor([&] { return page.connected; }, 5000))
        return nullptr;
    page.timingEnabled->setChecked(true);
    page.timingSeconds->setValue(3);
    page.startAction->trigger();
    // Waits for the 3 s run to end and for its data to be there, since the band below needs both.
    if (!QTest::qWaitFor([&] { return !page.session()->isAcquiring() && page.hasData; }, 15000))
        return nullptr;
    page.connectAction->trigger();

    if (!page.zoomWindowOn)
        page.toggleZoomWindow();
    // The band's keys are sample numbers: at 12800 samples per second, 12800 to 25600 is the
    // second from 1 s to 2 s, well inside the 3 s recorded.
    page.selectRange->leftKey = 12800.0;
    page.selectRange->rightKey = 25600.0;
    // Set up before the action is triggered, because the dialog is modal and has to be answered
    // while the trigger is still running. Clearing first drops the series ticked by default,
    // leaving just the four of kSent.
    whenModal<VodEvuCaptureDialog>([](VodEvuCaptureDialog* dialog) {
        dialog->clearAllButton->click();
        for (int series : {0, 1, 2, 4})
            dialog->checkBoxes[series]->setChecked(true);
        dialog->okButton->click();
    });
    page.captureAction->trigger();
    // Takes the first visible capture window, so each test closes its own before it ends; one left
    // open could be found by the next run.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<VodEvuCaptureWindow*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

void TestVodEvuCaptureWindow::phasorsAtTheRecordingsFrequency_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("50 Hz") << 50.0;
    QTest::newRow("60 Hz") << 60.0;
}

void TestVodEvuCaptureWindow::phasorsAtTheRecordingsFrequency()
{
    QFETCH(double, frequency);
    VodEvuCaptureWindow* window = recordAndCapture(frequency);
    QVERIFY(window);
    QCOMPARE(window->referenceFrequency(), frequency);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    MenuDriver menu;
    QVERIFY(menu.choose(window->plot, window->plot->scene().plotRect().center(), {QStringLiteral("Phasor diagram (P)")}));
    auto* dialog = window->findChild<PhasorDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    const QList<PhasorValue> drawn = dialog->diagram()->phasors();
    // Also guards the loop, which indexes drawn by the rows of kSent.
    QCOMPARE(drawn.size(), kSent.size());
    double u1Angle = 0.0;
    for (int i = 0; i < kSent.size(); ++i) {
        const PhasorValue& p = drawn[i];
        const Sent& s = kSent[i];
        QCOMPARE(p.name, s.name);
        QVERIFY2(std::fabs(p.frequency - frequency) < 0.05, qPrintable(QString::number(p.frequency)));
        // Magnitudes are peak values, compared directly with the sent amplitude within 1 percent:
        // 3.25 for U1, 0.14 for I1.
        QVERIFY2(std::fabs(p.magnitude - s.amplitude) <= 0.01 * s.amplitude,
                 qPrintable(QStringLiteral("%1: %2 for %3").arg(s.name).arg(p.magnitude).arg(s.amplitude)));
        // Absolute angles depend on where the analysed stretch starts, so only shifts from U1 are
        // checked. With U1 at 100 degrees, U3 sent at 120 may be drawn at -140: the difference
        // -240 wraps to 120 and matches.
        if (i == 0)
            u1Angle = p.angleDeg;
        const double shift = wrapDeg(p.angleDeg - u1Angle);
        // The difference is wrapped again, so that two angles on either side of 180 degrees count
        // as close.
        QVERIFY2(std::fabs(wrapDeg(shift - s.phaseDeg)) < 0.5,
                 qPrintable(QStringLiteral("%1: %2 deg from U1, sent %3").arg(s.name).arg(shift).arg(s.phaseDeg)));
    }
    dialog->close();
    window->close();
}

void TestVodEvuCaptureWindow::statusLineShowsTheViewersMessages()
{
    VodEvuCaptureWindow* window = recordAndCapture(50.0);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    WavePlotWidget* plot = window->plot;
    QStatusBar* status = window->statusLine;
    QVERIFY(status && status->isVisible());
    const QPoint inPlot = plot->scene().plotRect().center();
    // One wheel notch forward, 120 in Qt's angle units, over the middle of the plot. sendEvent
    // delivers it before returning, so the status line can be read straight after.
    auto wheel = [plot, inPlot](Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(inPlot), QPointF(plot->mapToGlobal(inPlot)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &event);
    };

    // Ctrl+wheel without a selected curve, then with U2 picked in the channel list.
    wheel(Qt::ControlModifier);
    QCOMPARE(status->currentMessage(), QStringLiteral("Select a curve first, then use Ctrl+wheel to zoom it vertically"));
    // Rows follow the ticked series, not the channel numbers: U2 is third, after U1 and I1.
    QListWidgetItem* u2 = window->channelList->item(2);
    QCOMPARE(u2->text(), QStringLiteral("U2"));
    // Item views take mouse events on their viewport, and visualItemRect is in its coordinates.
    QTest::mouseClick(window->channelList->viewport(), Qt::LeftButton, {},
                      window->channelList->visualItemRect(u2).center());
    wheel(Qt::ControlModifier);
    // The factor of a single notch: had the earlier wheel zoomed U2 too, two steps would give
    // about 1.32.
    QCOMPARE(status->currentMessage(), QStringLiteral("U2 vertical zoom x1.15"));

    // A double click on U1's label starts fine-tuning it; Esc ends it and the hint goes.
    const QPoint label(60, plot->scene().labelCenterY(plot->scene().channels.first()));
    QTest::mouseDClick(plot, Qt::LeftButton, {}, label);
    QCOMPARE(status->currentMessage(), QStringLiteral("U1: grabbing a label (drag to fine-tune, click or press Esc to exit)"));
    QTest::keyClick(plot, Qt::Key_Escape);
    // An empty message means the hint was cleared, not replaced by another.
    QCOMPARE(status->currentMessage(), QString());

    // The keys that point to other entries name what the user can press here.
    plot->setFocus();
    QTest::keyClick(plot, Qt::Key_F);
    QCOMPARE(status->currentMessage(), QStringLiteral("Right-click the plot: FFT analysis (Spectrum)"));
    QTest::keyClick(plot, Qt::Key_P);
    QCOMPARE(status->currentMessage(), QStringLiteral("Right-click the plot: Phasor diagram"));
    QTest::keyClick(plot, Qt::Key_M);
    QCOMPARE(status->currentMessage(),
             QStringLiteral("No math operations in this viewer: right-click the plot for its analyses"));
    MenuDriver menu;
    // With an empty path no entry is picked; the menu is opened just to read its top-level texts,
    // which must include the analyses the hints point to.
    QVERIFY(menu.choose(plot, inPlot, {}));
    QStringList entries;
    for (const MenuDriver::Entry& e : menu.topLevel)
        entries << e.text;
    QVERIFY2(entries.contains(QStringLiteral("FFT analysis (Spectrum)")) && entries.contains(QStringLiteral("Phasor diagram (P)")),
             qPrintable(entries.join(QLatin1Char('|'))));

    // Ctrl+C copies the picture and says so.
    QTest::keyClick(plot, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(status->currentMessage(), QStringLiteral("Copied the White background image to the clipboard"));
    // The message alone would not prove the copy, so the clipboard must hold an image as well.
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    window->close();
}

QTEST_MAIN(TestVodEvuCaptureWindow)
#include "tst_VodEvuCaptureWindow.moc"
