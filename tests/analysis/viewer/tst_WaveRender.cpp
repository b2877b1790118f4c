#include "ViewerFixtures.h"

#include "analysis/WaveCursors.h"
#include "analysis/WavePlotWidget.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cmath>

using namespace ViewerFixtures;

namespace {

constexpr double kRate = 12800.0;
constexpr int kSamples = 12800 * 10;

const QList<QColor> kColors = {
    QColor(255, 255, 0), QColor(100, 149, 237), QColor(255, 100, 100), QColor(0, 255, 128),
    QColor(255, 165, 0), QColor(200, 100, 255), QColor(0, 200, 255),  QColor(255, 105, 180),
    QColor(160, 255, 60), QColor(90, 90, 255),  QColor(255, 60, 30),   QColor(60, 255, 255),
};

// Six voltages and six currents of 10 s at 12 800 samples/s; the currents triple for 200 ms.
QList<WaveChannel> twelveChannels()
{
    QList<WaveChannel> channels;
    for (int k = 0; k < 12; ++k) {
        const bool voltage = k < 6;
        const double phase = -120.0 * (k % 3);
        QList<double> s = sine(kSamples, kRate, voltage ? 325.0 : 50.0, phase);
        if (!voltage)
            for (int i = int(4.0 * kRate); i < int(4.2 * kRate); ++i)
                s[i] *= 3;
        WaveChannel ch = channel(QStringLiteral("%1%2").arg(voltage ? "U" : "I").arg(k % 6 + 1),
                                 voltage ? "V" : "A", s, kRate);
        ch.color = kColors[k];
        channels.append(ch);
    }
    return channels;
}

void fill(WavePlotWidget& w)
{
    w.clear();
    for (const WaveChannel& ch : twelveChannels())
        w.addChannel(ch);
    w.setViewRange(0, w.durationSeconds());
    w.autoRangeAll();
}

// Pixels of the image inside rect whose colour points the way of c (a curve drawn over black
// at any opacity keeps its colour's direction).
int pixelsLike(const QImage& image, const QRect& rect, const QColor& c)
{
    const double cl = std::sqrt(double(c.red()) * c.red() + c.green() * c.green() + c.blue() * c.blue());
    int count = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const int red = qRed(line[x]), green = qGreen(line[x]), blue = qBlue(line[x]);
            if (std::max({red, green, blue}) < 40)
                continue;
            const double pl = std::sqrt(double(red) * red + green * green + blue * blue);
            const double cosine = (red * c.red() + green * c.green() + blue * c.blue()) / (pl * cl);
            if (cosine >= 0.995)
                ++count;
        }
    }
    return count;
}

// Pixels within tolerance of rgb in every component (lines at whole pixels are smoothed over two).
int pixelsNear(const QImage& image, const QRect& rect, QRgb rgb, int tolerance = 24)
{
    int count = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(rgb)) <= tolerance && std::abs(qGreen(p) - qGreen(rgb)) <= tolerance
                && std::abs(qBlue(p) - qBlue(rgb)) <= tolerance)
                ++count;
        }
    return count;
}

// Cyan lines smoothed into their background: red low, green and blue high.
int cyanish(const QImage& image, const QRect& rect)
{
    int count = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) < 160 && qGreen(p) > 200 && qBlue(p) > 200;
        }
    return count;
}

// Summed brightness of the text-like (not dark) pixels in rect.
int textInk(const QImage& image, const QRect& rect)
{
    int ink = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) > 60)
                ink += qGray(image.pixel(x, y));
    return ink;
}

} // namespace

// The viewer painted as a user sees it (OpenGL under the X display) and rendered for export.
class TestWaveRender : public QObject
{
    Q_OBJECT

private slots:
    void twelveChannelsShowRowsAxesStripAndCursors();
    void exportImageNeedsNoWindowAndLeavesOutTheOverlays();
    void cursorsDrawOverTheKeptCurveLayer();
    void tipsStayAtLeastOneSecond();
    void operationsTheCaptureWindowCalls();
};

void TestWaveRender::twelveChannelsShowRowsAxesStripAndCursors()
{
    WavePlotWidget w;
    w.resize(1600, 1000);
    fill(w);
    w.setGroupedLayout(false); // one row per channel
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage withoutCursors = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    w.addVerticalCursor(2.5, false);
    w.addVerticalCursor(4.1, false);

    const QImage shot = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shot.save(QDir::current().absoluteFilePath("viewer_12_channels.png")));
    QVERIFY2(w.openGlReady(), "frames should take the OpenGL path under the X display");
    qInfo("multisample count: %d", w.multisampleCount());
    QVERIFY(w.multisampleCount() == 0 || w.multisampleCount() == 4);

    const WaveScene& scene = w.scene();
    const QRect plot = scene.plotRect();
    QCOMPARE(scene.channels.size(), 12);
    for (const WaveChannel& ch : scene.channels) {
        // The curve fills its own row ...
        const QRect row(QPoint(plot.left() + 1, ch.rowTop), QPoint(plot.right() - 1, ch.rowBottom - 1));
        QVERIFY2(pixelsLike(shot, row, ch.color) > 300, qPrintable(ch.name));
        // ... its label stands left of it and its axis labels right of the plot.
        const QRect label(QPoint(0, ch.rowTop), QPoint(plot.left() - 2, ch.rowBottom));
        QVERIFY2(pixelsLike(shot, label, ch.color) > 20, qPrintable(ch.name + " label"));
        // Ticks -A, 0, +A: the lower label carries a minus sign the upper one lacks.
        const int third = (ch.rowBottom - ch.rowTop) / 3;
        const int upper = textInk(shot, QRect(plot.right() + 8, ch.rowTop, 52, third));
        const int lower = textInk(shot, QRect(plot.right() + 8, ch.rowBottom - third, 52, third));
        QVERIFY2(upper > 20 * 180 && lower > upper + 150, qPrintable(QStringLiteral("%1 axis labels: %2 / %3")
                                                            .arg(ch.name).arg(upper).arg(lower)));
    }

    // The overview strip under the plot shows the first channel, with the view window on it.
    const QRect strip = scene.overviewRect();
    QVERIFY(pixelsLike(shot, strip.adjusted(1, 1, -1, -1), scene.channels[0].color) > strip.width());
    QVERIFY(pixelsLike(shot, strip, QColor(255, 190, 60)) > strip.height());

    // Two cursor lines in cyan, each with a readout of every channel's sample at its time.
    for (int k = 0; k < 2; ++k) {
        const VerticalCursor& cursor = scene.verticalCursors[k];
        const int x = int(scene.timeToX(cursor.time));
        int changed = 0; // rows where the dashed line changed the picture
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            changed += shot.pixel(x, y) != withoutCursors.pixel(x, y)
                || shot.pixel(x - 1, y) != withoutCursors.pixel(x - 1, y);
        QVERIFY2(changed > plot.height() / 2, qPrintable(QString::number(changed)));
        // Its tag "C<n> <time>s" in cyan at the top of the plot.
        QVERIFY(pixelsLike(shot, QRect(x + 4, plot.top(), 78, 16), QColor(0, 255, 255)) > 10);

        const QList<WaveCursors::ReadoutLine> lines = WaveCursors::readoutLines(scene, k);
        QCOMPARE(lines.size(), k == 0 ? 12 : 13);
        const QList<WaveChannel> source = twelveChannels();
        for (int c = 0; c < 12; ++c) {
            const double sample = source[c].samples[int(cursor.time * kRate)];
            QCOMPARE(lines[c].text, QStringLiteral("C%1 %2=%3%4")
                                        .arg(k + 1)
                                        .arg(source[c].name)
                                        .arg(sample, 0, 'f', 3)
                                        .arg(source[c].group));
        }
        // The readout box text is drawn right of the line, in the channels' colours.
        const QRect box(QPoint(x + 6, plot.top() + 20), QPoint(x + 149, plot.top() + 20 + 14 * 12));
        QVERIFY(pixelsLike(shot, box, scene.channels[0].color) > 10);
    }
    QCOMPARE(WaveCursors::readoutLines(scene, 1).last().text, QStringLiteral("ΔT(C1→C2)=1.6000 s"));
}

void TestWaveRender::exportImageNeedsNoWindowAndLeavesOutTheOverlays()
{
    WavePlotWidget w;
    w.resize(1000, 700);
    fill(w);
    w.addVerticalCursor(5.0, false);
    WavePlotWidget same;
    same.resize(1000, 700);
    fill(same);
    same.addVerticalCursor(5.0, false);
    w.showOperationTips(5000);
    const QImage image = w.renderImage(true).convertToFormat(QImage::Format_RGB32);
    // Shown tips leave the picture as it is without them.
    QCOMPARE(same.renderImage(true).convertToFormat(QImage::Format_RGB32), image);
    QVERIFY(!w.windowHandle()); // no window was made for it
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir::current().absoluteFilePath("viewer_export_white.png")));
    QCOMPARE(image.size(), QSize(1000, 700) * w.devicePixelRatioF());

    // White background with the light grid, no overview strip, no tips panel.
    QCOMPARE(image.pixel(2, 690) & 0xFFFFFF, 0xFFFFFFu);
    QVERIFY(pixelsNear(image, image.rect(), qRgb(220, 220, 220), 12) > 1000);
    const QRect screenStrip(130, 700 - 45 - 52 + 10 + 8, 780, 44);
    QCOMPARE(pixelsNear(image, screenStrip, qRgb(22, 22, 22), 4), 0);
    // The plot reaches down over the strip's band.
    QCOMPARE(w.scene().plotRect().height(), 700 - 45 - 52); // back to the screen layout
    const int taller = 700 - 45;
    QVERIFY(pixelsNear(image, QRect(130, taller - 20, 700, 20), qRgb(220, 220, 220), 12) > 20);
    // The cursor is in the picture.
    const int x = int(130 + (1000 - 130 - 90) * 0.5);
    QVERIFY(cyanish(image, QRect(x - 1, 10, 3, 400)) > 50);
    QVERIFY(!w.scene().lightBackground && !w.scene().imageRender);

    // A widget without a size gives no picture.
    WavePlotWidget empty;
    empty.setMinimumSize(0, 0);
    empty.resize(0, 0);
    QVERIFY(empty.renderImage(false).isNull());
}

void TestWaveRender::cursorsDrawOverTheKeptCurveLayer()
{
    WavePlotWidget w;
    w.resize(900, 600);
    fill(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage before = w.grabFramebuffer();
    const QByteArray key = w.cachedLayerKey();
    QVERIFY(!key.isEmpty());

    w.addVerticalCursor(3.0, false);
    const QImage withCursor = w.grabFramebuffer();
    QCOMPARE(w.cachedLayerKey(), key); // the curves were not drawn again
    QVERIFY(withCursor != before);

    w.setViewRange(1.0, 2.0);
    w.grabFramebuffer();
    QVERIFY(w.cachedLayerKey() != key);
}

void TestWaveRender::tipsStayAtLeastOneSecond()
{
    WavePlotWidget w;
    w.resize(900, 600);
    fill(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QElapsedTimer clock;
    clock.start();
    w.showOperationTips(200);
    QVERIFY(w.scene().tipsVisible);
    const QImage shown = w.grabFramebuffer();
    QTRY_VERIFY_WITH_TIMEOUT(!w.scene().tipsVisible, 5000);
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(w.grabFramebuffer() != shown);
}

void TestWaveRender::operationsTheCaptureWindowCalls()
{
    WavePlotWidget w;
    QSignalSpy selected(&w, &WavePlotWidget::channelSelected);
    QCOMPARE(w.durationSeconds(), 0.0);
    w.addChannel(channel("U1", "V", {}, 100.0));
    QCOMPARE(w.durationSeconds(), 0.0); // first channel without samples
    fill(w);
    QCOMPARE(w.durationSeconds(), 10.0);
    QCOMPARE(w.scene().viewEnd, 10.0);

    w.selectChannel(3);
    QVERIFY(w.scene().channels[3].selected);
    w.selectChannel(-1);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected.last().first().toInt(), -1);
    QVERIFY(std::none_of(w.scene().channels.cbegin(), w.scene().channels.cend(),
                         [](const WaveChannel& ch) { return ch.selected; }));

    w.setChannelVisible(2, false);
    w.setChannelVisible(40, false); // ignored
    QVERIFY(!w.scene().channels[2].visible);

    // clear drops the channels and the time cursors but keeps the level cursors.
    w.addHorizontalCursor(0, 10.0);
    w.addHorizontalCursor(1, 20.0);
    w.addVerticalCursor(1.0, false);
    const qint64 generation = w.scene().dataGeneration;
    w.setViewRange(2, 3);
    w.clear();
    QVERIFY(w.scene().channels.isEmpty());
    QVERIFY(w.scene().verticalCursors.isEmpty());
    QCOMPARE(w.scene().horizontalCursors.size(), 2);
    QCOMPARE(w.scene().viewStart, 0.0);
    QCOMPARE(w.scene().viewEnd, 10.0);
    QCOMPARE(w.scene().dataGeneration, generation + 1);
    w.clearCursors();
    QVERIFY(w.scene().horizontalCursors.isEmpty());
}

QTEST_MAIN(TestWaveRender)
#include "tst_WaveRender.moc"
