#pragma once

#include "analysis/AxisRecord.h"
#include "analysis/HorizontalCursor.h"
#include "analysis/VerticalCursor.h"
#include "analysis/WaveChannel.h"
#include "analysis/WaveComtradeHeader.h"
#include "analysis/WaveDragMode.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>

// Linear map of one channel's values onto the y pixels of its row, as laid out: the value range
// [viewMin, viewMax] fills 88 % of the row around its centre, scaled by the channel's zoom.
struct ValueMap
{
    double mid = 0;
    double span = 1;
    double height = 0;
    double zoom = 1;
    double center = 0;
    double divisor = 1; // normalisation divisor, 1 when the view is not normalised

    double operator()(double v) const
    {
        return zoom * ((mid - v / divisor) / span * height) * 0.88 + center;
    }
};

// What the waveform viewer shows and how: the channels, cursors, view window, the layout the
// last pass produced and the hover and export state its painters read, with the pixel geometry
// shared by every painter and handler. No widget: the viewer widget owns one and forwards to it,
// tests read it as numbers.
class WaveScene
{
public:
    QList<WaveChannel> channels;
    QList<AxisRecord> axes;
    QMap<QString, int> groupAxisModes; // group key -> AxisRecord::Mode; missing means shared
    bool groupedLayout = true;
    bool normalized = false;
    int axisColumns = 1;
    int axisMargin = 90;
    QList<VerticalCursor> verticalCursors;
    QList<HorizontalCursor> horizontalCursors;
    double viewStart = 0;
    double viewEnd = 10.0;
    double captureStart = -1;
    double captureEnd = -1;
    double lineFrequency = 50.0;
    wave::ComtradeHeader comtradeHeader;
    QList<double> faultTimes;
    qint64 dataGeneration = 0;
    bool lightBackground = false; // white-background image being rendered
    bool imageRender = false;     // image being rendered: no overview strip, taller plot

    int activeVerticalCursor = -1;
    int activeHorizontalCursor = -1;

    // Pointer state kept by the mouse handlers and read by the painters and keys.
    QPoint mousePos;
    DragMode dragMode = DragMode::None;
    bool dragging = false;
    int labelTuneChannel = -1; // channel whose label is being fine-tuned
    QPoint readoutPos;
    QRect readoutRect;
    bool readoutMoved = false;
    bool tipsVisible = false;

    // CSV export progress, drawn as an overlay while exporting.
    bool exporting = false;
    bool exportCancelRequested = false;
    qint64 exportRowsDone = 0;
    qint64 exportRowsTotal = 0;
    QString exportProgressText;

    QSize size{700, 450}; // the widget's size in logical pixels
    QFont font;           // the widget's font; painters take its family

    QRect plotRect() const;
    QRect overviewRect() const;
    double timeToX(double t) const;
    double xToTime(int x) const;
    double normDivisor(const WaveChannel& ch) const;
    ValueMap valueMap(const WaveChannel& ch) const;
    double valueToY(const WaveChannel& ch, double v) const { return valueMap(ch)(v); }
    double yToValue(const WaveChannel& ch, int y) const;
    int labelCenterY(const WaveChannel& ch) const;

    double durationSeconds() const;
    double maxDuration() const;
    int overviewChannel() const;
    double overviewXToTime(int x) const;
    void centerViewOn(double t);
    static int maxTickCount(double px);

    // The view window's box on the overview strip, inside the strip's frame; empty when there is
    // nothing to show.
    QRect overviewWindowRect() const;

    // Zoom, row and label offsets and manual ranges back to their defaults; fine-tuning ends.
    void resetOffsets();
    void clearCursors();

    bool validChannel(int index) const { return index >= 0 && index < channels.size(); }
    // Visible channels with samples: the ones drawn, ranged and hit.
    int shownChannelCount() const;
};
