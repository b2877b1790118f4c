/*
 * Builds the context menu anew on each call, so check marks, enabled states and the cursor entries
 * match the scene at that moment. Each choice is wired to a lambda that calls the viewer or emits
 * one of its signals; nothing here changes the scene directly. The menu lives on the stack and
 * runs modally, so it and its connections end when run returns.
 */
#include "analysis/WaveContextMenu.h"

#include "analysis/WaveHitTests.h"
#include "analysis/WavePlotWidget.h"

#include <QMenu>

#include <algorithm>

namespace WaveContextMenu {

void run(WavePlotWidget& viewer, const QPoint& pos, const QPoint& globalPos)
{
    const WaveScene& scene = viewer.scene();
    if (scene.exporting || scene.channels.isEmpty())
        return;
    const bool inPlot = scene.plotRect().contains(pos);
    QMenu menu(&viewer);

    // The translation context is WavePlotWidget, since a free function has no tr() of its own;
    // another context would detach the texts from their translations. Keys in brackets are plain
    // text, no shortcut is set here.
    QAction* grouped = menu.addAction(QCoreApplication::translate("WavePlotWidget", "Grouped layout"));
    grouped->setCheckable(true);
    grouped->setChecked(scene.groupedLayout);
    QObject::connect(grouped, &QAction::triggered, &viewer,
                     [&viewer](bool on) { viewer.setGroupedLayout(on); });
    menu.addSeparator();

    // The group is looked up from y alone, whatever inPlot says. The lambdas below capture it by
    // value, because they run after the block that creates them has ended.
    const QString group = scene.groupedLayout ? WaveHitTests::groupAtY(scene, pos.y()) : QString();
    if (!group.isEmpty()) {
        menu.addSeparator();
        QMenu* modes = menu.addMenu(QCoreApplication::translate("WavePlotWidget", "Y-axis mode within the group - %1").arg(group));
        const int mode = scene.groupAxisModes.value(group, AxisRecord::Shared);
        QAction* shared = modes->addAction(QCoreApplication::translate("WavePlotWidget", "Shared Y axis (one common axis)"));
        shared->setCheckable(true);
        shared->setChecked(mode == AxisRecord::Shared);
        QAction* independent = modes->addAction(QCoreApplication::translate("WavePlotWidget", "Independent Y axes (own axis each, evenly spaced)"));
        independent->setCheckable(true);
        independent->setChecked(mode == AxisRecord::Independent);
        // Both lambdas ignore the check state and set their mode outright, so choosing the entry
        // already ticked just sets the same mode again.
        QObject::connect(shared, &QAction::triggered, &viewer,
                         [&viewer, group] { viewer.setGroupAxisMode(group, AxisRecord::Shared); });
        QObject::connect(independent, &QAction::triggered, &viewer, [&viewer, group] {
            viewer.setGroupAxisMode(group, AxisRecord::Independent);
        });
    }

    // The entry is shown outside the plot too but then does nothing. The time is worked out when
    // it is chosen, from the scene as it is then.
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Add cursor (A)")), &QAction::triggered, &viewer,
                     [&viewer, pos, inPlot] {
                         if (inPlot)
                             viewer.addVerticalCursor(viewer.scene().xToTime(pos.x()), false);
                     });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Add horizontal cursor (H)")), &QAction::triggered, &viewer,
                     [&viewer, pos, inPlot] {
                         if (inPlot)
                             viewer.addHorizontalCursorAt(pos);
                     });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Clear all cursors (C)")), &QAction::triggered, &viewer,
                     [&viewer] { viewer.clearCursors(); });
    const int vertical = WaveHitTests::verticalCursorAt(scene, pos);
    // A vertical cursor wins where both kinds are hit, so at most one delete entry appears. Texts
    // count from 1 while the calls take the list index: index 0 is shown as C1.
    const int horizontal = vertical < 0 ? WaveHitTests::horizontalCursorAt(scene, pos) : -1;
    // The index was found when the menu was built; if cursors were added or removed before the
    // choice, it could name another one.
    if (vertical >= 0)
        QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Delete this cursor (C%1)").arg(vertical + 1)),
                         &QAction::triggered, &viewer,
                         [&viewer, vertical] { viewer.removeVerticalCursor(vertical); });
    else if (horizontal >= 0)
        QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Delete this horizontal cursor (H%1)").arg(horizontal + 1)),
                         &QAction::triggered, &viewer,
                         [&viewer, horizontal] { viewer.removeHorizontalCursor(horizontal); });
    menu.addSeparator();

    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Auto range (all) (Shift+R)")), &QAction::triggered, &viewer,
                     [&viewer] { viewer.autoRangeAll(); });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Reset vertical offsets (O)")), &QAction::triggered, &viewer,
                     [&viewer] { viewer.resetOffsets(); });
    menu.addSeparator();

    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Export image... (Ctrl+S)")), &QAction::triggered, &viewer,
                     [&viewer] { viewer.exportImageWithDialog(false); });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Export image (white background)...")), &QAction::triggered,
                     &viewer, [&viewer] { viewer.exportImageWithDialog(true); });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Copy image to clipboard (Ctrl+C)")), &QAction::triggered,
                     &viewer, [&viewer] { viewer.copyImageToClipboard(true); });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Export CSV... (Ctrl+E)")), &QAction::triggered, &viewer,
                     [&viewer] { viewer.exportCsvWithDialog(); });
    menu.addSeparator();

    QAction* fft = menu.addAction(QCoreApplication::translate("WavePlotWidget", "FFT analysis (Spectrum)"));
    // One raw channel with samples is enough, hidden or not; envelope and RMS channels do not
    // count.
    fft->setEnabled(std::any_of(scene.channels.cbegin(), scene.channels.cend(), [](const WaveChannel& ch) {
        return ch.hasSamples() && ch.kind == WaveChannel::Raw;
    }));
    // Analyses leave as a signal with a name, so a receiver has to know the same spelling, fft
    // here and phasor below.
    QObject::connect(fft, &QAction::triggered, &viewer,
                     [&viewer] { emit viewer.analysisRequested(QStringLiteral("fft")); });
    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Phasor diagram (P)")), &QAction::triggered, &viewer,
                     [&viewer] { emit viewer.analysisRequested(QStringLiteral("phasor")); });
    menu.addSeparator();

    QObject::connect(menu.addAction(QCoreApplication::translate("WavePlotWidget", "Reset time view (Home)")), &QAction::triggered, &viewer,
                     [&viewer] { viewer.resetTimeView(); });
    QAction* normalize = menu.addAction(QCoreApplication::translate("WavePlotWidget", "Normalize to extrema"));
    normalize->setCheckable(true);
    normalize->setChecked(scene.normalized);
    QObject::connect(normalize, &QAction::triggered, &viewer,
                     [&viewer](bool on) { viewer.setNormalized(on); });

    // exec wants screen coordinates, while pos is in the viewer's own; its result is ignored
    // because each action has its connection.
    menu.exec(globalPos);
}

} // namespace WaveContextMenu
