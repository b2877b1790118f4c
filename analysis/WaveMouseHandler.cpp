/*
 * Turns mouse and wheel input into changes on the scene and returns the remaining effects (pointer
 * shape, selection, status text, repaint) in a WaveInputResult for the widget to carry out. press
 * picks a target and stores it as scene.dragMode, move applies that mode's change while
 * scene.dragging is set, and release clears both. Most drags add up steps from dragLast, others
 * use a grab offset kept by press. Label fine-tuning spans several gestures: doubleClick starts it
 * through scene.labelTuneChannel, and it lasts until a label press is released without movement or
 * another double click ends it.
 */
#include "analysis/WaveMouseHandler.h"

#include "analysis/WaveCursors.h"
#include "analysis/WaveHitTests.h"
#include "analysis/WaveScene.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace WaveHitTests;

WaveInputResult WaveMouseHandler::press(WaveScene& scene, const QPoint& p, Qt::MouseButton button)
{
    WaveInputResult result;
    // While the tips are showing, a press with whatever button is used up by closing them. No drag
    // begins, so the move and release that follow find no target.
    if (scene.tipsVisible) {
        scene.tipsVisible = false;
        result.stopTipsTimer = true;
        result.repaint = true;
        return result;
    }
    // During fine-tuning a left press grabs the tuned label wherever the pointer is, so the hit
    // tests below are skipped. labelPressPos stays at the press point while dragLast advances with
    // each move; release needs the former to tell a drag from a click.
    if (scene.labelTuneChannel >= 0 && button == Qt::LeftButton) {
        dragChannel = scene.labelTuneChannel;
        scene.dragMode = DragMode::LabelTune;
        scene.dragging = true;
        labelMoved = false;
        labelPressPos = dragLast = p;
        result.cursorShape = Qt::ClosedHandCursor;
        result.repaint = true;
        return result;
    }
    dragLast = p;
    scene.dragging = false;
    scene.dragMode = DragMode::None;
    panMoved = false;
    scene.mousePos = p;
    if (button != Qt::LeftButton)
        return result;

    // The first match wins, so the order settles what overlapping items do: the readout box lies
    // over everything, cursor labels come before their lines, and curves are tried last because
    // they cover much of the plot. Every branch that finds a target falls through to the line that
    // sets scene.dragging.
    int hit;
    if (scene.readoutRect.contains(p)) {
        scene.dragMode = DragMode::Readout;
        scene.readoutMoved = true;
        readoutGrab = p - scene.readoutPos;
    } else if ((hit = verticalCursorLabelAt(scene, p)) >= 0) {
        scene.activeVerticalCursor = hit;
        scene.dragMode = DragMode::VCursorTag;
    } else if ((hit = verticalCursorAt(scene, p)) >= 0) {
        scene.activeVerticalCursor = hit;
        scene.dragMode = DragMode::VCursor;
    } else if ((hit = horizontalCursorLabelAt(scene, p)) >= 0) {
        scene.activeHorizontalCursor = hit;
        scene.dragMode = DragMode::HCursorLabel;
    } else if ((hit = horizontalCursorAt(scene, p)) >= 0) {
        scene.activeHorizontalCursor = hit;
        scene.dragMode = DragMode::HCursor;
    } else if ((hit = labelAt(scene, p)) >= 0) {
        result.selectChannel = hit;
        dragChannel = hit;
        scene.dragMode = DragMode::Channel;
    } else if ((hit = overviewHitTest(scene, p)) != OverviewNone) {
        overviewGrip = hit;
        scene.dragMode = DragMode::Overview;
        if (hit == OverviewBody) {
            const double t = scene.overviewXToTime(p.x());
            // Inside the current view the grabbed time keeps its distance from the view start.
            // With a view of 4 to 6 and a press at 4.5 the offset is 0.5, so dragging to 7 gives
            // 6.5 to 8.5.
            if (scene.viewStart < t && t < scene.viewEnd) {
                overviewGrabOffset = t - scene.viewStart;
            } else {
                // A press on the strip body outside the view jumps there first. Half the span as
                // offset keeps the window centred under the pointer during the drag that follows.
                overviewGrabOffset = (scene.viewEnd - scene.viewStart) / 2;
                scene.centerViewOn(t);
            }
        }
        result.repaint = true;
    } else if (scene.plotRect().contains(p)) {
        if ((hit = curveAt(scene, p)) >= 0) {
            result.selectChannel = hit;
            dragChannel = hit;
            scene.dragMode = DragMode::Channel;
        } else {
            scene.dragMode = DragMode::Pan;
        }
    } else {
        return result;
    }
    scene.dragging = true;
    return result;
}

// The pointer shape announces the direction in which a drag would move the item: sideways for
// vertical cursors and horizontal cursor labels, up and down for labels, curves, horizontal
// cursors and vertical cursor tags. A new drag target in press needs its shape here too.
WaveInputResult WaveMouseHandler::hover(WaveScene& scene, const QPoint& p) const
{
    WaveInputResult result;
    result.repaint = true;
    int grip;
    if (scene.readoutRect.contains(p))
        result.cursorShape = Qt::SizeAllCursor;
    else if (verticalCursorAt(scene, p) >= 0 || horizontalCursorLabelAt(scene, p) >= 0)
        result.cursorShape = Qt::SizeHorCursor;
    else if (labelAt(scene, p) >= 0 || horizontalCursorAt(scene, p) >= 0
             || verticalCursorLabelAt(scene, p) >= 0 || curveAt(scene, p) >= 0)
        result.cursorShape = Qt::SizeVerCursor;
    else if (scene.overviewRect().contains(p)) {
        grip = overviewHitTest(scene, p);
        result.cursorShape = grip == OverviewLeftEdge || grip == OverviewRightEdge ? Qt::SizeHorCursor
            : grip == OverviewBody                                                ? Qt::OpenHandCursor
                                                                                  : Qt::ArrowCursor;
    } else
        result.cursorShape = scene.plotRect().contains(p) ? Qt::CrossCursor : Qt::ArrowCursor;
    return result;
}

WaveInputResult WaveMouseHandler::move(WaveScene& scene, const QPoint& p)
{
    scene.mousePos = p;
    WaveInputResult result;
    if (!scene.dragging) {
        if (scene.labelTuneChannel >= 0) {
            result.cursorShape = Qt::OpenHandCursor;
            return result;
        }
        return hover(scene, p);
    }
    const QRect plot = scene.plotRect();
    switch (scene.dragMode) {
    case DragMode::VCursor:
        // The index is checked because the cursor list may have changed since the press. The
        // std::max keeps the upper bound from falling below the lower one, for which std::clamp is
        // undefined.
        if (scene.activeVerticalCursor >= 0 && scene.activeVerticalCursor < scene.verticalCursors.size())
            scene.verticalCursors[scene.activeVerticalCursor].time =
                std::clamp(scene.xToTime(p.x()), scene.viewStart, std::max(scene.viewStart, scene.viewEnd));
        break;
    case DragMode::VCursorTag:
        // The tag stays at least 16 pixels above the bottom of the plot. In a plot lower than that
        // the range shrinks to the top edge alone.
        if (scene.activeVerticalCursor >= 0 && scene.activeVerticalCursor < scene.verticalCursors.size())
            scene.verticalCursors[scene.activeVerticalCursor].tagY =
                std::clamp(p.y(), plot.top(), std::max(plot.top(), plot.bottom() - 16));
        break;
    case DragMode::Channel:
        if (scene.validChannel(dragChannel))
            scene.channels[dragChannel].rowOffset += p.y() - dragLast.y();
        dragLast = p;
        break;
    case DragMode::Pan: {
        // Up to 3 pixels between two moves count as jitter, not as a pan, so that release can
        // still take the gesture for a click on empty ground. Once panMoved is set, even
        // single-pixel steps move the view.
        if (std::abs(p.x() - dragLast.x()) > 3 || std::abs(p.y() - dragLast.y()) > 3)
            panMoved = true;
        if (!panMoved) {
            dragLast = p;
            return result;
        }
        // Pixels become time through the current span, and the sign makes the curves follow the
        // pointer. With a view of 0 to 10 on a 500 pixel plot, a step of 20 pixels to the right
        // gives dt = -0.4 and a view of -0.4 to 9.6.
        const double dt = (scene.viewEnd - scene.viewStart) / plot.width() * (dragLast.x() - p.x());
        scene.viewStart += dt;
        scene.viewEnd += dt;
        dragLast = p;
        break;
    }
    case DragMode::Readout: {
        const QPoint pos = p - readoutGrab;
        // The box is held inside the widget. If it is larger than the widget, the limit becomes 0
        // and it sticks to the left or top edge.
        const int maxX = std::max(0, scene.size.width() - scene.readoutRect.width());
        const int maxY = std::max(0, scene.size.height() - scene.readoutRect.height());
        scene.readoutPos = QPoint(std::clamp(pos.x(), 0, maxX), std::clamp(pos.y(), 0, maxY));
        break;
    }
    case DragMode::Overview: {
        const double d = scene.maxDuration();
        if (d > 0) {
            const double t = scene.overviewXToTime(p.x());
            // The smallest window an edge drag may leave: a recording of 20 s gives 0.002 s. It
            // stops one edge from crossing the other, which would turn the view range around.
            const double m = std::max(1e-4 * d, 1e-6);
            if (overviewGrip == OverviewBody) {
                const double span = scene.viewEnd - scene.viewStart;
                scene.viewStart = t - overviewGrabOffset;
                scene.viewEnd = scene.viewStart + span;
            } else if (overviewGrip == OverviewLeftEdge) {
                scene.viewStart = std::min(t, scene.viewEnd - m);
            } else if (overviewGrip == OverviewRightEdge) {
                scene.viewEnd = std::max(scene.viewStart + m, t);
            }
        }
        dragLast = p;
        break;
    }
    case DragMode::LabelTune:
        if (scene.validChannel(dragChannel))
            scene.channels[dragChannel].labelOffset += p.y() - dragLast.y();
        if (std::abs(p.y() - labelPressPos.y()) > 3)
            labelMoved = true;
        dragLast = p;
        result.cursorShape = Qt::ClosedHandCursor;
        break;
    case DragMode::HCursor: {
        const int k = scene.activeHorizontalCursor;
        if (k >= 0 && k < scene.horizontalCursors.size()
            && scene.validChannel(scene.horizontalCursors[k].channel)) {
            const WaveChannel& ch = scene.channels[scene.horizontalCursors[k].channel];
            // std::min and std::max put the two row edges in order for std::clamp, whichever is
            // larger. The cursor therefore cannot leave the row of its own channel.
            const int y = std::clamp(p.y(), std::min(ch.rowTop, ch.rowBottom), std::max(ch.rowTop, ch.rowBottom));
            // Kept in channel units, also while the view is normalised.
            scene.horizontalCursors[k].value = scene.yToValue(ch, y) * scene.normDivisor(ch);
        }
        break;
    }
    case DragMode::HCursorLabel: {
        const int k = scene.activeHorizontalCursor;
        if (k >= 0 && k < scene.horizontalCursors.size()) {
            HorizontalCursor& cursor = scene.horizontalCursors[k];
            // The label moves by the step since the last event and stays between 0 and the plot
            // width less 170, so 0 to 630 in a plot of 800 pixels.
            cursor.labelDx = std::clamp(cursor.labelDx + p.x() - dragLast.x(), 0,
                                        std::max(0, plot.width() - 170));
        }
        dragLast = p;
        break;
    }
    case DragMode::None:
        break;
    }
    result.repaint = true;
    return result;
}

WaveInputResult WaveMouseHandler::endLabelTuning(WaveScene& scene)
{
    WaveInputResult result;
    scene.labelTuneChannel = -1;
    result.cursorShape = Qt::ArrowCursor;
    result.setStatus(QString());
    result.repaint = true;
    return result;
}

WaveInputResult WaveMouseHandler::release(WaveScene& scene, const QPoint&)
{
    WaveInputResult result;
    result.repaint = true;
    // A label that was moved keeps fine-tuning active for further drags; a plain click ends it. Qt
    // also sends a release after a double click, but dragMode is None then, so the tuning just
    // started by doubleClick survives.
    if (scene.dragMode == DragMode::LabelTune) {
        scene.dragging = false;
        scene.dragMode = DragMode::None;
        if (labelMoved) {
            dragChannel = -1;
            result.cursorShape = Qt::OpenHandCursor; // fine-tuning goes on
        } else {
            dragChannel = -1;
            scene.labelTuneChannel = -1;
            result.cursorShape = Qt::ArrowCursor;
            result.setStatus(QString());
        }
        return result;
    }
    if (scene.dragMode == DragMode::Pan && !panMoved)
        for (WaveChannel& ch : scene.channels)
            ch.selected = false; // a click on empty ground, without a signal
    scene.dragging = false;
    scene.activeVerticalCursor = -1;
    scene.activeHorizontalCursor = -1;
    dragChannel = -1;
    scene.dragMode = DragMode::None;
    overviewGrip = 0;
    panMoved = false;
    return result;
}

WaveInputResult WaveMouseHandler::doubleClick(WaveScene& scene, const QPoint& p,
                                              Qt::MouseButton button)
{
    WaveInputResult result;
    const bool inPlot = scene.plotRect().contains(p);
    if (button == Qt::MiddleButton) {
        if (inPlot && WaveCursors::addHorizontalCursorAt(scene, p))
            result.repaint = true;
        return result;
    }
    const int c = labelAt(scene, p);
    // Away from labels, and with no tuning active, a double click in the plot places a vertical
    // cursor at the time under the pointer.
    if (c < 0 && scene.labelTuneChannel < 0) {
        if (inPlot) {
            WaveCursors::addVerticalCursor(scene, scene.xToTime(p.x()), false);
            result.repaint = true;
        }
        return result;
    }
    if (c < 0 || c == scene.labelTuneChannel)
        return endLabelTuning(scene);
    result.selectChannel = c;
    scene.labelTuneChannel = c;
    result.cursorShape = Qt::OpenHandCursor;
    result.setStatus(QCoreApplication::translate("WavePlotWidget", "%1: grabbing a label (drag to fine-tune, click or press Esc to exit)")
                         .arg(scene.channels[c].name));
    result.repaint = true;
    return result;
}

WaveInputResult WaveMouseHandler::wheel(WaveScene& scene, const QPoint& p, int angleDelta, bool ctrl)
{
    WaveInputResult result;
    const QRect plot = scene.plotRect();
    if (!plot.contains(p)) {
        // Lets the widget ignore the event, so that a parent such as a scroll area can use it.
        result.handled = false;
        return result;
    }
    if (ctrl) {
        const auto it = std::find_if(scene.channels.begin(), scene.channels.end(),
                                     [](const WaveChannel& ch) { return ch.selected; });
        if (it == scene.channels.end()) {
            result.setStatus(QCoreApplication::translate("WavePlotWidget", "Select a curve first, then use Ctrl+wheel to zoom it vertically"));
            return result;
        }
        // The two factors are reciprocal (1 / 1.15), so one step up and one down restore the zoom:
        // 2.0 becomes 2.3 and then 2.0 again, unless a limit of 0.05 or 100 was hit.
        it->zoom = std::clamp(it->zoom * (angleDelta > 0 ? 1.15 : 0.8695652173913044), 0.05, 100.0);
        result.repaint = true;
        result.setStatus(QCoreApplication::translate("WavePlotWidget", "%1 vertical zoom x%2").arg(it->name).arg(it->zoom, 0, 'f', 2));
        return result;
    }
    const double f = std::clamp(double(p.x() - plot.left()) / plot.width(), 0.0, 1.0);
    const double span = scene.viewEnd - scene.viewStart;
    // The time under the pointer stays where it is on screen. With a view of 0 to 10 and the
    // pointer at a quarter of the width, f is 0.25 and the anchor 2.5; zooming in gives a span of
    // 8.5 and a view of 0.375 to 8.875, where 2.5 still lies at a quarter.
    const double anchor = scene.viewStart + f * span;
    const double next = span * (angleDelta > 0 ? 0.85 : 1.15);
    const double start = anchor - f * next;
    const double end = anchor + (1 - f) * next;
    // A step that would bring the span to 0.001 or less is dropped as a whole and the view stays
    // as it was.
    if (next > 0.001 && end > start) {
        scene.viewStart = start;
        scene.viewEnd = end;
        result.repaint = true;
    }
    return result;
}
