// Full repaint of the waveform viewer holding 12 channels of 10 s at 12 800 samples/s
// (1.5 M samples), at three zoom levels, against a plain loop that draws the same pixel
// columns' min/max with QPainter into a QImage.
// Usage: viewer_repaint_bench [--runs N] [--screenshot prefix]   (needs a display, e.g. xvfb-run)

#include "analysis/WavePlotWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Ten seconds at this rate are 128 000 samples a channel, 1 536 000 for all twelve.
constexpr double kRate = 12800.0;
constexpr int kSamples = 12800 * 10;
constexpr int kChannels = 12;

// Makes six voltage and six current channels of 50 Hz sines, 256 samples a period, with a
// disturbance between 4.0 and 4.2 s for the narrower zooms to show.
QList<WaveChannel> makeChannels()
{
    QList<WaveChannel> channels;
    for (int k = 0; k < kChannels; ++k) {
        WaveChannel ch;
        const bool voltage = k < 6;
        ch.name = QStringLiteral("%1%2").arg(voltage ? "U" : "I").arg(k % 6 + 1);
        ch.group = voltage ? "V" : "A";
        ch.color = QColor::fromHsv(k * 30, 200, 255);
        ch.sampleRate = kRate;
        ch.samples.resize(kSamples);
        const double amplitude = voltage ? 325.0 : 50.0;
        for (int i = 0; i < kSamples; ++i) {
            // During the disturbance voltages fall from 325 to 97.5 and currents rise from 50 to
            // 150, the peak that plainMinMaxLoop() scales the current rows to.
            const double dip = (i > 4 * kRate && i < 4.2 * kRate) ? (voltage ? 0.3 : 3.0) : 1.0;
            // 2.0944 is about a third of a full turn, so neighbouring channels are 120 degrees
            // apart.
            ch.samples[i] = amplitude * dip * std::sin(2 * M_PI * 50.0 * i / kRate - k * 2.0944);
        }
        channels.append(ch);
    }
    return channels;
}

// Milliseconds for one run, as timeRuns() fills them in.
struct Figures
{
    double median = 0;
    double best = 0;
    double worst = 0;
};

// Times each call separately and sorts the results; run receives its index so that it can vary its
// work. At least one run is needed, because the figures are read by index. With 15 runs the median
// is the eighth smallest; an even count takes the upper of the two middle values.
Figures timeRuns(int runs, const std::function<void(int)>& run)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run(i);
        ms.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.first(), ms.last()};
}

// What a straightforward viewer does: every pixel column scans its raw samples for min/max and
// draws one vertical line per channel row.
void plainMinMaxLoop(QImage& image, const QList<WaveChannel>& channels, const QRect& plot,
                     double viewStart, double viewEnd)
{
    image.fill(Qt::black);
    QPainter p(&image);
    // Whole pixels only: a plot 950 high gives rows of 79 and leaves 2 pixels unused at the
    // bottom.
    const int rowHeight = plot.height() / int(channels.size());
    for (int c = 0; c < channels.size(); ++c) {
        const WaveChannel& ch = channels[c];
        const qsizetype n = ch.samples.size();
        const double* s = ch.samples.constData();
        const int top = plot.top() + c * rowHeight;
        // The peak reaches 44 % of the row height on either side of the middle, 34.76 pixels in a
        // row of 79, so neighbouring rows do not touch.
        const double scale = rowHeight * 0.44 / (ch.group == "V" ? 325.0 : 150.0);
        const double mid = top + rowHeight / 2.0;
        p.setPen(ch.color);
        for (int x = 0; x < plot.width(); ++x) {
            const double t0 = viewStart + (viewEnd - viewStart) * x / plot.width();
            const double t1 = viewStart + (viewEnd - viewStart) * (x + 1) / plot.width();
            const qsizetype a = std::clamp(qsizetype(t0 * ch.sampleRate), qsizetype(0), n - 1);
            // Clamping to a keeps at least one sample in a column narrower than the sample
            // interval, and n - 1 keeps the last column inside the data. Sample b is included and
            // is also the next column's first, so the lines of neighbouring columns join up.
            const qsizetype b = std::clamp(qsizetype(t1 * ch.sampleRate), a, n - 1);
            double lo = s[a];
            double hi = s[a];
            for (qsizetype i = a; i <= b; ++i) {
                lo = std::min(lo, s[i]);
                hi = std::max(hi, s[i]);
            }
            p.drawLine(QPointF(plot.left() + x, mid - hi * scale), QPointF(plot.left() + x, mid - lo * scale));
        }
    }
}

} // namespace

// Prepares one viewer, then times three ways of drawing it and the plain loop at each zoom. The
// order within a zoom matters: the curve runs set the view that the cached runs repaint.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 15;
    QString shots;
    const QStringList args = app.arguments();
    // Ends before the last argument because an option reads the one after it; an option without a
    // value is ignored. A --runs value that is no number reads as 0 and is raised to 3.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--runs")
            runs = std::max(3, args[i + 1].toInt());
        else if (args[i] == "--screenshot")
            shots = args[i + 1];
    }

    const QList<WaveChannel> channels = makeChannels();
    WavePlotWidget viewer;
    viewer.resize(1600, 1000);
    for (const WaveChannel& ch : channels)
        viewer.addChannel(ch);
    viewer.setGroupedLayout(false);
    viewer.autoRangeAll();
    // The second cursor lies in the middle of the narrowest zoom and the first on its left edge,
    // so the overlays have something to draw at each zoom.
    viewer.addVerticalCursor(4.1, false);
    viewer.addVerticalCursor(4.105, false);
    // One frame is drawn before any timing; otherwise the first run would include the one-off
    // set-up.
    viewer.show();
    app.processEvents();
    viewer.grabFramebuffer(); // pyramids built, framebuffers made

    std::printf("waveform viewer, %d channels x %d samples (%.1f M), widget 1600 x 1000, %d runs\n",
                kChannels, kSamples, kChannels * kSamples / 1e6, runs);
    std::printf("OpenGL path: %s, multisample count %d\n", viewer.openGlReady() ? "yes" : "no",
                viewer.multisampleCount());
    std::printf("%-14s %26s %26s %26s %26s\n", "zoom", "viewer frame, curves [ms]",
                "viewer frame, cached [ms]", "viewer image [ms]", "plain QPainter loop [ms]");

    struct Zoom
    {
        const char* name;
        double start;
        double end;
    };
    // The 1 s range shows the whole disturbance with 0.4 s on either side; the 10 ms range, half a
    // period, lies inside it.
    const Zoom zooms[] = {{"whole (10 s)", 0.0, 10.0}, {"1 s", 3.6, 4.6}, {"10 ms", 4.1, 4.11}};
    // Created once at the viewer's size, so the loop's figures contain no allocation of the
    // picture.
    QImage plain(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    for (const Zoom& z : zooms) {
        // A view shifted by a hair's breadth changes the render key: the curves are drawn again.
        // grabFramebuffer runs one frame (paintGL) and reads it back.
        const Figures curves = timeRuns(runs, [&](int i) {
            // Even and odd runs alternate between two views, so each differs from the run before.
            // The shift is far below the sample interval of about 78 microseconds, so the work
            // stays comparable.
            const double shift = (i % 2) * 1e-9;
            viewer.setViewRange(z.start + shift, z.end + shift);
            viewer.grabFramebuffer();
        });
        // Same key: the kept curve layer is reused, only the overlays are drawn.
        const Figures cached = timeRuns(runs, [&](int) { viewer.grabFramebuffer(); });
        const Figures image = timeRuns(runs, [&](int) { viewer.renderImage(false); });
        // Taking the viewer's own plot area gives the loop the same number of pixel columns to
        // fill.
        const QRect plot = viewer.scene().plotRect();
        const Figures loop = timeRuns(runs, [&](int) {
            plainMinMaxLoop(plain, channels, plot, z.start, z.end);
        });
        std::printf("%-14s %12.2f (%5.2f-%6.2f) %12.2f (%5.2f-%6.2f) %12.2f (%5.2f-%6.2f) %12.2f (%5.2f-%6.2f)\n",
                    z.name, curves.median, curves.best, curves.worst, cached.median, cached.best,
                    cached.worst, image.median, image.best, image.worst, loop.median, loop.best,
                    loop.worst);
        // Saved after the timing, so that writing files does not count.
        if (!shots.isEmpty()) {
            // The name up to its first blank: "whole (10 s)" gives "whole", "10 ms" gives "10".
            const QString tag = QString::fromLatin1(z.name).section(' ', 0, 0);
            viewer.grabFramebuffer().save(QStringLiteral("%1_viewer_%2.png").arg(shots, tag));
            plain.save(QStringLiteral("%1_plain_%2.png").arg(shots, tag));
        }
    }
    std::printf("figures: median (best-worst) of whole frames; the viewer frames include reading the\n"
                "1600 x 1000 picture back from the GPU, the image is rendered in software for export,\n"
                "the plain loop draws unsmoothed lines only.\n");
    return 0;
}
