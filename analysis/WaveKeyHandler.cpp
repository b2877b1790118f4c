/*
 * Turns a key press into a change of the scene and a WaveInputResult that tells the widget what is
 * left to do, such as repainting, showing a status text or copying the picture. Each key is one
 * case of a single switch; the small helpers above it do the view and zoom arithmetic. Cursor and
 * range work is passed on to WaveCursors and WaveRanges.
 */
#include "analysis/WaveKeyHandler.h"

#include "analysis/WaveCursors.h"
#include "analysis/WaveRanges.h"
#include "analysis/WaveScene.h"

#include <QCoreApplication>

#include <algorithm>

namespace WaveKeyHandler {

namespace {

// A factor below 1 zooms in: a view of 0 to 10 s with 0.85 becomes 0.75 to 9.25 s. The result is
// not limited to the recorded time here.
void zoomAboutCentre(WaveScene& scene, double factor)
{
    const double centre = (scene.viewStart + scene.viewEnd) / 2;
    const double half = (scene.viewEnd - scene.viewStart) * factor / 2;
    scene.viewStart = centre - half;
    scene.viewEnd = centre + half;
}

void shiftView(WaveScene& scene, double fraction)
{
    // The step is computed once, before either end moves, so the width of the view is kept: 2 to 4
    // s with 0.1 becomes 2.2 to 4.2 s.
    const double dt = (scene.viewEnd - scene.viewStart) * fraction;
    scene.viewStart += dt;
    scene.viewEnd += dt;
}

// Vertical zoom of every selected channel; members of a shared axis follow it.
void zoomSelected(WaveScene& scene, bool in)
{
    for (int i = 0; i < scene.channels.size(); ++i) {
        if (!scene.channels[i].selected)
            continue;
        WaveChannel& ch = scene.channels[i];
        // The clamp keeps repeated key presses between 0.05 and 100; one step up from 1.0 gives
        // 1.15.
        const double zoom = std::clamp(in ? ch.zoom * 1.15 : ch.zoom / 1.15, 0.05, 100.0);
        ch.zoom = zoom;
        const int axis = ch.axisIndex;
        // Members receive the same value, not the same factor. A member whose zoom differs from
        // the scale of its shared axis would get an axis column of its own in the layout.
        if (axis >= 0 && axis < scene.axes.size() && scene.axes[axis].mode == AxisRecord::Shared)
            for (WaveChannel& other : scene.channels)
                if (other.axisIndex == axis)
                    other.zoom = zoom;
    }
}

// Gives -1 when nothing is selected, and the R key passes that on to autoRangeChannel unchanged.
int firstSelected(const WaveScene& scene)
{
    for (int i = 0; i < scene.channels.size(); ++i)
        if (scene.channels[i].selected)
            return i;
    return -1;
}

} // namespace

WaveInputResult handle(WaveScene& scene, int key, Qt::KeyboardModifiers modifiers)
{
    WaveInputResult result;
    // Repainting is the default, so a case that leaves the picture as it was has to switch it off.
    result.repaint = true;
    const QRect plot = scene.plotRect();
    const bool mouseInPlot = plot.contains(scene.mousePos);
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAboutCentre(scene, 0.85);
        break;
    case Qt::Key_Minus:
        zoomAboutCentre(scene, 1.15);
        break;
    case Qt::Key_A:
        // With the pointer outside the plot there is no time under it, so the cursor goes to the
        // middle of the view.
        WaveCursors::addVerticalCursor(scene,
                                       mouseInPlot ? scene.xToTime(scene.mousePos.x())
                                                   : (scene.viewStart + scene.viewEnd) / 2,
                                       false);
        break;
    case Qt::Key_C:
        if (modifiers & Qt::ControlModifier) {
            // Ctrl+C leaves the scene alone; the widget does the copying when it sees copyImage.
            result.repaint = false;
            result.copyImage = true;
        } else {
            scene.clearCursors();
        }
        break;
    case Qt::Key_F:
        result.repaint = false;
        result.setStatus(QCoreApplication::translate("WavePlotWidget", "Right-click the plot: FFT analysis (Spectrum)"));
        break;
    case Qt::Key_H:
        if (mouseInPlot) {
            WaveCursors::addHorizontalCursorAt(scene, scene.mousePos);
        } else {
            // The overview's channel is preferred; without one, the first visible analog channel
            // with samples is taken. If that fails too, the key counts as handled but nothing is
            // added.
            int k = scene.overviewChannel();
            if (k < 0)
                for (int i = 0; i < scene.channels.size() && k < 0; ++i) {
                    const WaveChannel& ch = scene.channels[i];
                    if (ch.visible && ch.hasSamples() && !ch.isDigital)
                        k = i;
                }
            if (k < 0) {
                result.repaint = false;
                break;
            }
            const WaveChannel& ch = scene.channels[k];
            // The cursor starts halfway up the channel's current view range, for example at 50 for
            // a range of -100 to 200.
            WaveCursors::addHorizontalCursor(scene, k, (ch.viewMax + ch.viewMin) / 2);
        }
        break;
    case Qt::Key_M:
        result.repaint = false;
        result.setStatus(QCoreApplication::translate("WavePlotWidget", "No math operations in this viewer: right-click the plot for its analyses"));
        break;
    case Qt::Key_O:
        scene.resetOffsets();
        break;
    case Qt::Key_P:
        result.repaint = false;
        result.setStatus(QCoreApplication::translate("WavePlotWidget", "Right-click the plot: Phasor diagram"));
        break;
    case Qt::Key_R:
        // The range functions report through their return value whether a repaint is due.
        if (modifiers & Qt::ShiftModifier)
            result.repaint = WaveRanges::autoRangeAll(scene);
        else
            result.repaint = WaveRanges::autoRangeChannel(scene, firstSelected(scene));
        break;
    case Qt::Key_Escape:
        // A running export takes Escape before label tuning does. The flag is just a request; the
        // export itself does not end here.
        if (scene.exporting) {
            scene.exportCancelRequested = true;
            result.repaint = false;
        } else if (scene.labelTuneChannel >= 0) {
            scene.labelTuneChannel = -1;
            result.cursorShape = Qt::ArrowCursor;
            // Even an empty text sets hasStatus, so the widget emits it and the tuning message
            // does not stay.
            result.setStatus(QString());
        } else {
            result.repaint = false;
        }
        break;
    case Qt::Key_Home:
        // The first channel alone defines the full view: 10000 samples at 5000 per second give 0
        // to 2 s. Without samples there is no length to show.
        if (scene.channels.isEmpty() || !scene.channels.first().hasSamples()) {
            result.repaint = false;
            break;
        }
        scene.viewStart = 0;
        scene.viewEnd = scene.channels.first().samples.size() / scene.channels.first().sampleRate;
        break;
    case Qt::Key_Left:
        shiftView(scene, -0.1);
        break;
    case Qt::Key_Right:
        shiftView(scene, 0.1);
        break;
    case Qt::Key_Up:
        zoomSelected(scene, true);
        break;
    case Qt::Key_Down:
        zoomSelected(scene, false);
        break;
    default:
        // Not handled lets the widget pass the event on.
        result.handled = false;
        result.repaint = false;
        break;
    }
    return result;
}

} // namespace WaveKeyHandler
