/*
 * Drives the spectrum dialog and its plot widget as a user would, with synthetic channels whose
 * harmonics are known. The first tests hand channels to the dialog and read back its caption,
 * table and plot by looking the child widgets up, so they depend on the object names set there.
 * The later ones use the plot alone at a fixed size, which lets pixel positions be turned into
 * frequencies. They send wheel and mouse events and check the visible range and amplitude top
 * after each step, every step starting from the view the previous one left.
 */
#include "TestSignal.h"

#include "analysis/HannSpectrum.h"
#include "analysis/SpectrumDialog.h"
#include "analysis/SpectrumWidget.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include <cmath>

namespace {

// 60 Hz with 20 % third, 10 % fifth and 5 % seventh harmonic: THD 22.913 %.
SpectrumChannel distortedVoltage()
{
    TestSignal s;
    s.fundamental = 60.0;
    s.tones = {{1, 100.0, -60.0}, {3, 20.0, 10.0}, {5, 10.0, 120.0}, {7, 5.0, -135.0}};
    return {"U1", s.samples(), s.sampleRate};
}

// Noise and an offset make the exact digits unpredictable, so tests on this channel compare with
// limits.
SpectrumChannel noisyCurrent()
{
    TestSignal s;
    s.fundamental = 60.0;
    s.dc = 2.0;
    s.noiseRms = 0.05;
    s.tones = {{1, 10.0, 0.0}};
    return {"I1", s.samples(), s.sampleRate};
}

// Expects an item in every cell of the row, as item() returns null for an empty one.
QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

// Looks for one pixel of exactly this colour; blended edge pixels do not count. Both loops include
// the end value because QRect's bottom() and right() are the last row and column inside.
bool imageHasColour(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// One wheel notch is a delta of 120, and a positive delta zooms in. sendEvent delivers at once, so
// the caller can read the widget's new state on the next line.
void wheel(QWidget* widget, const QPoint& pos, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestSpectrumDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsHarmonicTableAndThdOfTheCapture();
    void referenceFrequencyStandsInWhereNothingIsMeasured_data();
    void referenceFrequencyStandsInWhereNothingIsMeasured();
    void channelWithoutSamplesSaysSo();
    void psdModeKeepsTheTableAndDropsThdFromTheCaption();
    void wheelZoomsFrequencyAboutTheCursorAndCtrlWheelTheAmplitude();
    void stripAndDragMoveTheViewAndDoubleClickRestoresIt();
};

// What the user sees after the capture window opens the dialog on two channels with the 50 Hz
// reference: the 60 Hz waveform analysed at 60 Hz, its harmonic table and THD, the spectrum's
// columns coloured by harmonic; and the second channel after choosing it.
void TestSpectrumDialog::showsHarmonicTableAndThdOfTheCapture()
{
    SpectrumDialog dialog;
    // The reference is 50 Hz but the signal is 60 Hz, so a caption showing 60.00 proves that the
    // frequency was measured.
    dialog.setChannels({distortedVoltage(), noisyCurrent()}, 50.0, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* combo = dialog.findChild<QComboBox*>("channelCombo");
    auto* caption = dialog.findChild<QLabel*>("infoLabel");
    auto* table = dialog.findChild<QTableWidget*>("harmonicTable");
    auto* plot = dialog.findChild<SpectrumWidget*>();
    QVERIFY(combo && caption && table && plot);

    QVERIFY(combo->isVisible());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QString("I1"));
    QCOMPARE(caption->text(), QString("Sample rate: 12800.0 Hz | Fundamental: 60.00 Hz | THD: 22.913%"));
    QCOMPARE(plot->title(), QString("U1 FFT"));
    QCOMPARE(table->rowCount(), 50);
    // Columns are the order, its frequency, its amplitude and its share of the fundamental in
    // percent. The row for order h has index h - 1.
    QCOMPARE(rowTexts(table, 0), (QStringList{"1", "60.00", "100.0000", "100.000"}));
    QCOMPARE(rowTexts(table, 1), (QStringList{"2", "120.00", "0.0000", "0.000"}));
    QCOMPARE(rowTexts(table, 2), (QStringList{"3", "180.00", "20.0000", "20.000"}));
    QCOMPARE(rowTexts(table, 4), (QStringList{"5", "300.00", "10.0000", "10.000"}));
    QCOMPARE(rowTexts(table, 6), (QStringList{"7", "420.00", "5.0000", "5.000"}));
    // The table goes on to order 50 at 3000 Hz, past the 2500 Hz where the plot ends.
    QCOMPARE(rowTexts(table, 49), (QStringList{"50", "3000.00", "0.0000", "0.000"}));
    QCOMPARE(table->item(2, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

    // The plot ends at 2500 Hz although the spectrum reaches 6400 Hz.
    QCOMPARE(plot->visibleEnd(), 2500.0);
    const QImage image = plot->grab().toImage();
    // Leaves out the margins of 50 left, 20 top, 20 right and 48 below, so colours in labels or
    // the overview strip cannot satisfy the checks.
    const QRect area(50, 20, plot->width() - 70, plot->height() - 68);
    QVERIFY(imageHasColour(image, area, QColor(255, 255, 0)));   // fundamental
    QVERIFY(imageHasColour(image, area, QColor(255, 100, 100))); // third harmonic
    QVERIFY(imageHasColour(image, area, QColor(0, 255, 128)));   // fifth and seventh
    QVERIFY(dialog.grab().save(QDir::currentPath() + "/spectrum-dialog.png"));

    // Zooms in first, so that the reset to the full range after the channel change can be seen at
    // the end.
    wheel(plot, QPoint(200, 100), 120);
    QVERIFY(plot->visibleEnd() < 2500.0);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(plot->title(), QString("I1 FFT"));
    // A clean sine under 0.5 % noise: the 49 harmonic bins pick up about 0.1 % of noise.
    const QRegularExpressionMatch thd =
        QRegularExpression(R"(^Sample rate: 12800\.0 Hz \| Fundamental: 60\.00 Hz \| THD: (\d+\.\d{3})%$)")
            .match(caption->text());
    QVERIFY2(thd.hasMatch() && thd.captured(1).toDouble() < 0.2, qPrintable(caption->text()));
    // Only order and frequency are compared as text; the amplitude cell varies with the noise and
    // gets a limit of 0.5 % below.
    QCOMPARE(rowTexts(table, 0).mid(0, 2), (QStringList{"1", "60.00"}));
    QVERIFY(std::abs(table->item(0, 2)->text().toDouble() - 10.0) < 0.05);
    QCOMPARE(plot->visibleStart(), 0.0); // a new channel starts at the full range
    QCOMPARE(plot->visibleEnd(), 2500.0);
}

void TestSpectrumDialog::referenceFrequencyStandsInWhereNothingIsMeasured_data()
{
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("shown");
    QTest::newRow("50 Hz") << 50.0 << "50.00";
    QTest::newRow("60 Hz") << 60.0 << "60.00";
    // A reference that is not positive is replaced by 50 Hz; the sign is not simply dropped, or
    // -60 would show 60.00.
    QTest::newRow("0 stands for 50 Hz") << 0.0 << "50.00";
    QTest::newRow("negative stands for 50 Hz") << -60.0 << "50.00";
}

void TestSpectrumDialog::referenceFrequencyStandsInWhereNothingIsMeasured()
{
    QFETCH(double, reference);
    QFETCH(QString, shown);
    SpectrumDialog dialog;
    // A constant has no cycles to time, so the reference must appear. With no fundamental to
    // divide by, THD has to read 0.000.
    dialog.setChannels({{"U1", QList<double>(4096, 3.0), 12800.0}}, reference, false);
    // isVisibleTo tells whether the combo would show once the dialog does, which works although
    // the dialog is never shown. With a single channel there is nothing to choose.
    QVERIFY(!dialog.findChild<QComboBox*>("channelCombo")->isVisibleTo(&dialog));
    QCOMPARE(dialog.findChild<QLabel*>("infoLabel")->text(),
             QString("Sample rate: 12800.0 Hz | Fundamental: %1 Hz | THD: 0.000%").arg(shown));
    // The second row is order 2, so it shows twice the frequency, 100.00 or 120.00: table and
    // caption use the same one.
    QCOMPARE(dialog.findChild<QTableWidget*>("harmonicTable")->item(1, 1)->text(),
             QString::number(2 * shown.toDouble(), 'f', 2));
}

void TestSpectrumDialog::channelWithoutSamplesSaysSo()
{
    SpectrumDialog dialog;
    // The second channel has no samples and the third has samples but a rate of 0; either lack
    // makes a channel invalid. The valid first channel fills the table, so the later zero rows
    // show that it was cleared.
    dialog.setChannels({distortedVoltage(), {"I2", {}, 12800.0}, {"I3", {1, 2, 3}, 0.0}}, 50.0, false);
    auto* table = dialog.findChild<QTableWidget*>("harmonicTable");
    QCOMPARE(table->rowCount(), 50);
    for (int idx : {1, 2}) {
        dialog.findChild<QComboBox*>("channelCombo")->setCurrentIndex(idx);
        QCOMPARE(dialog.findChild<QLabel*>("infoLabel")->text(), QString("No valid data for this channel"));
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(dialog.findChild<SpectrumWidget*>()->spectrum().isEmpty());
    }
    dialog.showChannel(7); // outside the list: nothing changes
    QCOMPARE(dialog.findChild<QLabel*>("infoLabel")->text(), QString("No valid data for this channel"));
}

void TestSpectrumDialog::psdModeKeepsTheTableAndDropsThdFromTheCaption()
{
    SpectrumDialog dialog;
    const SpectrumChannel channel = distortedVoltage();
    dialog.setChannels({channel}, 50.0, true);
    QCOMPARE(dialog.findChild<QLabel*>("infoLabel")->text(),
             QString("Sample rate: 12800.0 Hz | Power spectral density (PSD)"));
    QCOMPARE(dialog.findChild<QTableWidget*>("harmonicTable")->rowCount(), 50);
    const SpectrumWidget* plot = dialog.findChild<SpectrumWidget*>();
    QCOMPARE(plot->title(), QString("U1 PSD"));
    // The plot must hold the density values themselves, while the table above still lists the 50
    // harmonics.
    QCOMPARE(plot->spectrum(), hannPsd(channel.samples, channel.sampleRate, 0));
}

void TestSpectrumDialog::wheelZoomsFrequencyAboutTheCursorAndCtrlWheelTheAmplitude()
{
    SpectrumWidget plot;
    plot.resize(770, 368); // plot area 700 x 300 from (50, 20)
    const SpectrumChannel channel = distortedVoltage();
    plot.setSpectrum(hannSpectrum(channel.samples, channel.sampleRate, 0), channel.sampleRate, 60.0);
    const double maxAmplitude = plot.amplitudeTop();

    // Zoom in about the frequency under the cursor: it stays under the cursor.
    const QPoint cursor(50 + 140, 150); // a fifth into the plot: 500 Hz
    wheel(&plot, cursor, 120);
    // A notch divides the span by 1.2: 2500 becomes 2083.33 and the range starts at 500 - 0.2 x
    // 2083.33 = 83.33 Hz, which keeps 500 Hz a fifth of the way in.
    QVERIFY(std::abs(plot.visibleEnd() - plot.visibleStart() - 2500.0 / 1.2) < 1e-9);
    QVERIFY(std::abs(plot.visibleStart() + 0.2 * (plot.visibleEnd() - plot.visibleStart()) - 500.0) < 1e-9);
    // Down to twice the bin spacing, 2 x 12800/16384 Hz, and no further.
    for (int i = 0; i < 80; ++i)
        wheel(&plot, cursor, 120);
    QCOMPARE(plot.visibleEnd() - plot.visibleStart(), 1.5625);
    for (int i = 0; i < 80; ++i)
        wheel(&plot, cursor, -120);
    // Zooming out stops at the full range on both sides, even though the cursor is off centre.
    QCOMPARE(plot.visibleStart(), 0.0);
    QCOMPARE(plot.visibleEnd(), 2500.0);

    for (int i = 0; i < 5; ++i)
        wheel(&plot, cursor, 120, Qt::ControlModifier);
    QVERIFY(std::abs(plot.amplitudeTop() - maxAmplitude / std::pow(1.2, 5)) < 1e-9 * maxAmplitude);
    // The top stops at 1 % of its automatic value, which about 26 notches reach in all.
    for (int i = 0; i < 60; ++i)
        wheel(&plot, cursor, 120, Qt::ControlModifier);
    QCOMPARE(plot.amplitudeTop(), 0.01 * maxAmplitude);
    QCOMPARE(plot.visibleEnd(), 2500.0); // the frequency range is left alone

    // With no spectrum the wheel event must stay unaccepted, so that Qt can pass it on to a
    // parent. The event is built here because the helper does not hand it back.
    SpectrumWidget empty;
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&empty, &event);
    QVERIFY(!event.isAccepted());
}

void TestSpectrumDialog::stripAndDragMoveTheViewAndDoubleClickRestoresIt()
{
    SpectrumWidget plot;
    plot.resize(770, 368);
    const SpectrumChannel channel = distortedVoltage();
    plot.setSpectrum(hannSpectrum(channel.samples, channel.sampleRate, 0), channel.sampleRate, 60.0);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // Kept as the value the double click has to restore.
    const double automatic = plot.amplitudeTop();

    for (int i = 0; i < 10; ++i)
        wheel(&plot, QPoint(50, 150), 120); // zoomed to the low end
    const double span = plot.visibleEnd() - plot.visibleStart();
    QCOMPARE(plot.visibleStart(), 0.0);
    QVERIFY(span < 500.0);

    // Overview strip from (50, 344) to (749, 359): a click near its right end outside the window
    // puts the window against the end.
    QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(745, 350));
    QVERIFY(std::abs(plot.visibleEnd() - 2500.0) < 1e-9);
    QVERIFY(std::abs(plot.visibleStart() - (2500.0 - span)) < 1e-9);

    // Dragging the plot 140 pixels to the right shows frequencies a fifth of the span lower.
    const double before = plot.visibleStart();
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(400, 150));
    QTest::mouseMove(&plot, QPoint(540, 150));
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(540, 150));
    // 140 of 700 pixels is a fifth of the 404 Hz span, so the start drops by about 81 Hz, from
    // 2096 to 2015.
    QVERIFY(std::abs(plot.visibleStart() - (before - 0.2 * span)) < 1e-9);
    QVERIFY(std::abs(plot.visibleEnd() - plot.visibleStart() - span) < 1e-9);

    // Dragging the window's right edge in the strip widens it.
    const int rightHandle = 50 + int(plot.visibleEnd() / 2500.0 * 700);
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(rightHandle, 350));
    QTest::mouseMove(&plot, QPoint(749, 350));
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(749, 350));
    QVERIFY(plot.visibleEnd() > 2400.0);

    // Changes the amplitude too, so that the double click has both axes to restore.
    wheel(&plot, QPoint(300, 150), 120, Qt::ControlModifier);
    QVERIFY(plot.amplitudeTop() < automatic);
    QTest::mouseDClick(&plot, Qt::LeftButton, {}, QPoint(300, 150));
    QCOMPARE(plot.visibleStart(), 0.0);
    QCOMPARE(plot.visibleEnd(), 2500.0);
    QCOMPARE(plot.amplitudeTop(), automatic);
}

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestSpectrumDialog)
#include "tst_SpectrumDialog.moc"
