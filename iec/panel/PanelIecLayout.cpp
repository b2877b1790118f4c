// PanelIec: the result area: what each view kind shows, the two chart rows kept aligned, the
// result tables sized to their contents, the width handed between the left table pane and the
// charts, and the height split between the two chart rows.

#include "iec/panel/PanelIec.h"

#include "iec/panel/IecChartStyle.h"
#include "iec/panel/IecWidgetFactory.h"
#include "iec/panel/session/IecFunctionTable.h"
#include "iec/panel/session/IecSession.h"

#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>

#include <qcustomplot.h>

#include <cmath>
#include <limits>

namespace {
// Arranges the result area for the current view kind. applyView switches panes, rows, tables and
// charts on or off, relabels and empties the charts, and then runs the size steps, which measure
// visible widgets and headers and so have to come last. syncResultLayout gives both chart rows the
// same split and trades width with the left pane, using matrixPaneNeed as that pane's demand;
// splitLock keeps it from re-entering itself. applyChartSplitRatio and placeChartButtons depend
// only on current sizes, so layoutChartPage can repeat them alone.
struct ViewLook
{
    // lookOf fills these by position, so a new or moved field means changing each of its return
    // lines. sub stands for the second chart, the one for current.
    bool options, groups, thd, tables, sub;
};

// Kinds without a case of their own, such as 3 and 7, show the voltage chart alone. Kind 6 yields
// the group row, both tables and both charts.
ViewLook lookOf(int view)
{
    switch (view) {
    case 1:
        return {true, false, true, true, true};
    case 2:
    case 4:
        return {false, false, false, false, true};
    case 5:
        return {false, false, false, true, true};
    case 6:
        return {false, true, false, true, true};
    default:
        return {false, false, false, false, false};
    }
}
}

QStringList PanelIec::groupColumnTitles(bool voltage, bool withPrefix) const
{
    QStringList out{tr("Harmonic order")};
    const QString prefix = withPrefix ? (voltage ? tr("Voltage") : tr("Current")) : QString();
    // QT_TR_NOOP only marks the texts for the translation tools, which cannot see through tr(g);
    // the lookup itself happens at run time in the loop.
    for (const char* g : {QT_TR_NOOP("Harmonic groups"), QT_TR_NOOP("Harmonic subgroups"),
                          QT_TR_NOOP("Interharmonic groups"), QT_TR_NOOP("Interharmonic subgroups")})
        out << prefix + tr(g);
    return out;
}

void PanelIec::applyView()
{
    const int v = session->currentViewKind();
    const bool flicker = session->funcKind == IecFunc::Flicker;
    if (mainSplitter->count() == 2) {
        QWidget* left = mainSplitter->widget(0);
        QWidget* right = mainSplitter->widget(1);
        // Within flicker, kind 7 gives the whole width to the charts and kind 8 gives it to the
        // left pane.
        const bool showLeft = !(flicker && v == 7);
        const bool showRight = !(flicker && v == 8);
        // Remembered so that syncResultLayout, which may hide the left pane for lack of room and
        // show it again, does not reopen one that the view has switched off.
        leftPanelWanted = showLeft;
        // The widths are saved only on the step away from two visible panes, and before the
        // hiding, because a splitter reports 0 for a hidden widget. isVisibleTo also gives the
        // right answer while the panel itself is not on screen.
        if ((left->isVisibleTo(this) != showLeft || right->isVisibleTo(this) != showRight) && left->isVisibleTo(this)
            && right->isVisibleTo(this))
            mainSplitterSizes = mainSplitter->sizes();
        left->setVisible(showLeft);
        right->setVisible(showRight);
        // Restored once and then cleared, so that a later call does not undo widths set in the
        // meantime.
        if (showLeft && showRight && mainSplitterSizes.size() == 2) {
            mainSplitter->setSizes(mainSplitterSizes);
            mainSplitterSizes.clear();
        }
    }
    const ViewLook look = lookOf(v);
    chartOptRow->setVisible(look.options);
    groupRow->setVisible(look.groups);
    thdRow->setVisible(look.thd);
    voltTable->setVisible(look.tables);
    currTable->setVisible(look.tables);
    currPlot->setVisible(look.sub);
    // A shared margin group gives both charts equal left and right margins, which lines up their
    // plot areas. With only one chart in view the group is detached, so the hidden chart's labels
    // cannot widen the visible one's margins.
    const auto sides = QCP::msLeft | QCP::msRight;
    if (!voltPlot->isVisibleTo(this) || !currPlot->isVisibleTo(this) || !look.sub) {
        voltPlot->axisRect()->setMarginGroup(sides, nullptr);
        currPlot->axisRect()->setMarginGroup(sides, nullptr);
    } else {
        voltPlot->axisRect()->setMarginGroup(sides, plotMargins);
        currPlot->axisRect()->setMarginGroup(sides, plotMargins);
    }
    if (v == 5) {
        styleTableHeader(voltTable, {tr("Frequency"), tr("Voltage")});
        styleTableHeader(currTable, {tr("Frequency"), tr("Current")});
    } else if (v == 6) {
        styleTableHeader(voltTable, groupColumnTitles(true, false));
        styleTableHeader(currTable, groupColumnTitles(false, false));
    } else if (v == 1) {
        const QStringList h{tr("Harmonic order"), tr("Harmonic magnitude"), tr("Harmonic content rate")};
        styleTableHeader(voltTable, h);
        styleTableHeader(currTable, h);
    }
    const bool tracking = session->linkUp && session->acquiring;
    voltPlot->clearPlottables();
    voltPlot->clearItems();
    setupChart(voltPlot);
    voltPlot->legend->setVisible(false);
    // Set by the views with a title of their own, so that the idle placeholder below does not
    // replace it.
    bool titled = false;
    if (v == 2 || v == 3 || v == 4) {
        blankAxis(voltPlot);
        if (v == 3) {
            // There may be no source; the label then falls to current.
            const IecBlock* src = session->currentSource();
            voltPlot->yAxis->setLabel(src && src->start == 0xEFA8 ? tr("Voltage (V)") : tr("Current (A)"));
        } else if (v == 4) {
            voltPlot->yAxis->setLabel(tr("Instantaneous voltage (V)"));
            setChartTitle(voltPlot, tracking ? tr("Reading waveform…")
                                             : (session->linkUp ? tr("Not started") : tr("Not connected")));
            titled = true;
        } else {
            voltPlot->yAxis->setLabel(tr("Voltage (V)"));
        }
    } else {
        voltPlot->xAxis->setLabel(v == 5 ? tr("Frequency (Hz)")
                                         : v == 6 ? tr("Order") : v == 7 ? tr("Record index") : tr("Harmonic order"));
        voltPlot->yAxis->setLabel(v == 5 || v == 6 ? tr("Voltage (V)")
                                                   : v == 7 ? tr("Flicker quantity") : tr("Voltage U [V]"));
        if (v == 7) {
            setChartTitle(voltPlot, tr("Flicker trend"));
            titled = true;
        }
        // The label chain above ends in "Harmonic order" for kind 9 as well, so it is removed
        // again here.
        if (v == 9)
            voltPlot->xAxis->setLabel(QString());
    }
    if (!titled)
        setChartTitle(voltPlot, idlePlaceholderText());
    replotShown(voltPlot);
    // Kinds 7 and 8 leave the hidden current chart untouched.
    if (v != 7 && v != 8) {
        currPlot->clearPlottables();
        currPlot->clearItems();
        setupChart(currPlot);
        currPlot->legend->setVisible(false);
        if (v == 2 || v == 4) {
            blankAxis(currPlot);
            if (v == 4) {
                currPlot->yAxis->setLabel(tr("Instantaneous current (A)"));
                setChartTitle(currPlot, tracking ? tr("Reading waveform…")
                                                 : (session->linkUp ? tr("Not started") : tr("Not connected")));
            } else {
                currPlot->yAxis->setLabel(tr("Current (A)"));
                setChartTitle(currPlot, idlePlaceholderText());
            }
        } else if (v == 3) {
            setChartTitle(currPlot, QString());
        } else {
            currPlot->xAxis->setLabel(v == 5 ? tr("Frequency (Hz)") : v == 6 ? tr("Order") : tr("Harmonic order"));
            currPlot->yAxis->setLabel(v == 5 || v == 6 ? tr("Current (A)") : tr("Current I [A]"));
            setChartTitle(currPlot, idlePlaceholderText());
        }
        replotShown(currPlot);
    }
    session->lastBlock.clear();
    syncUnitItems();
    // Forgets a split the user dragged in the previous view; otherwise the fit on the next line
    // would be skipped.
    splitUserMoved = false;
    syncResultLayout(true, true);
    applyChartSplitRatio();
    placeChartButtons();
}

void PanelIec::layoutChartPage()
{
    applyChartSplitRatio();
    placeChartButtons();
}

// fit asks for the split to be recomputed from the table contents. Without it, the present split
// of one row, the upper or the lower, is copied to both. The call returns at once while splitLock
// is set, because the size changes made here could lead back into it.
void PanelIec::syncResultLayout(bool fit, bool upper)
{
    if (!voltSplitter || !currSplitter || splitLock)
        return;
    // Equal sizes line up the rows only if both splitters are equally wide, so the call gives up
    // while the widths differ.
    const int W = voltSplitter->width();
    if (W < 0 || W != currSplitter->width())
        return;
    const int hU = voltSplitter->handleWidth();
    QList<int> sizes = (upper ? voltSplitter : currSplitter)->sizes();
    if (sizes.size() != 2 || sizes.at(0) <= 0)
        return;
    // The result tables' room beside a chart of its minimum width, were the left pane this wide.
    // While they keep a readable width there, the left pane keeps its own tables whole and the
    // result tables take what the row has left and scroll.
    const bool twoPanes = mainSplitter->count() == 2;
    // For example, a main splitter of 1200 with a left pane of 300, handles of 5, 20 of margins
    // around the row and a chart minimum of 400 leaves 1200 - 5 - 300 - 20 - 400 - 5 = 470.
    const auto tableRoomBeside = [&](int leftWidth) {
        return mainSplitter->width() - mainSplitter->handleWidth() - leftWidth - (mainSplitter->widget(1)->width() - W)
               - voltPlot->minimumWidth() - hU;
    };
    const int matrixNeed = twoPanes ? matrixPaneNeed() : 0;
    // Limits the tables only while the left pane is visible and at least 120 remain for them.
    // Otherwise the huge value makes the qMin at the callers leave the other limit in force.
    const auto tableCap = [&] {
        const int room = tableRoomBeside(matrixNeed);
        return twoPanes && mainSplitter->widget(0)->isVisible() && room >= 120 ? room : std::numeric_limits<int>::max();
    };
    // The width a table needs besides its columns. The second term reserves room for the scroll
    // bar even while it is hidden, so its appearance does not cover a column. A table of 300 with
    // a viewport of 270 and a smaller second term gives 34.
    const auto chromeOf = [](QTableWidget* t) {
        return 4 + qMax(t->width() - t->viewport()->width(),
                        t->verticalScrollBar()->sizeHint().width() + 2 * t->frameWidth() + 4);
    };
    if (fit && !splitUserMoved && voltTable->isVisible()) {
        splitLock = true;
        const int chrome = chromeOf(voltTable);
        int fitWidth = 0;
        // Both rows share one split position, so the wider table decides.
        for (QTableWidget* t : {voltTable, currTable}) {
            if (!t->isVisible())
                continue;
            t->resizeColumnsToContents();
            fitWidth = qMax(fitWidth, t->horizontalHeader()->length() + chrome + 8);
        }
        if (mainSplitter->count() == 2) {
            QWidget* left = mainSplitter->widget(0);
            // What the row lacks to show table and chart in full: 300 + 400 + 5 in a row of 650 is
            // 55 short. Zero or less means there is enough.
            const int shortage = fitWidth + voltPlot->minimumWidth() + hU - W;
            const QList<int> ms = mainSplitter->sizes();
            // Keeps the width to return to later. After the first time it is updated only when
            // nothing is short, so a squeezed width is not taken for the wanted one.
            if (left->isVisible()) {
                if (leftPanelWidth < 1)
                    leftPanelWidth = qMax(qMax(left->sizeHint().width(), ms.value(0)), 120);
                else if (shortage < 1)
                    leftPanelWidth = qMax(ms.value(0), 120);
            }
            if (shortage > 0 && left->isVisible()) {
                // The left pane is not squeezed below this. If the tables keep 120 beside it, the
                // limit rises to the full need of its own tables.
                int floor = qMax(left->minimumSizeHint().width(), 72);
                const bool keepWhole = matrixNeed > floor && tableRoomBeside(matrixNeed) >= 120;
                if (keepWhole)
                    floor = matrixNeed;
                // Narrowed earlier for the result tables, the left pane takes back what its own
                // tables need.
                const int given = keepWhole && ms.value(0) < floor ? ms.value(0) - floor
                                                                    : qMin(shortage, ms.value(0) - floor);
                // Positive narrows the left pane, negative widens it. At 300 with a limit of 220
                // and 55 short, it gives 55 and ends at 245. At 300 with a need of 320 to keep
                // whole, the value is -20 and it grows to 320. A negative value without keepWhole
                // is ignored.
                if (given != 0 && (given > 0 || keepWhole)) {
                    const int total = ms.value(0) + ms.value(1);
                    mainSplitter->setSizes({ms.value(0) - given, total - (ms.value(0) - given) - mainSplitter->handleWidth()});
                }
                // If squeezing does not cover the shortage, the pane is hidden altogether: 55
                // short with only 30 to give still lacks 25.
                if (!keepWhole && shortage - qMax(given, 0) > 0)
                    left->hide();
            }
            // The chart keeps its readable width: what is still short, the table scrolls.
            if (leftPanelWanted && leftPanelWidth > 0 && !left->isVisible()) {
                // What the main splitter has left after the tables, the minimum chart and the
                // handles. The pane returns at its remembered width or at this, whichever is less,
                // raised to its own need where the tables keep 120. Remembered 300, free 200 and a
                // need of 240 give 240. Below 72 it stays hidden.
                const int free = mainSplitter->width() - (fitWidth + voltPlot->minimumWidth() + hU)
                                 - mainSplitter->handleWidth();
                int width = qMin(leftPanelWidth, free);
                if (tableRoomBeside(matrixNeed) >= 120)
                    width = qMax(width, matrixNeed);
                if (width > 71) {
                    left->show();
                    mainSplitter->setSizes({width, mainSplitter->width() - width});
                }
            }
            // The splitter may not have granted the requested width yet, so the fit is repeated
            // from the event loop. The counter stops this after three repeats in a row, and is
            // reset as soon as no repeat is queued.
            if (left->isVisible() && tableRoomBeside(matrixNeed) >= 120 && mainSplitter->sizes().value(0) < matrixNeed
                && matrixFitPasses < 3) {
                ++matrixFitPasses;
                QTimer::singleShot(0, this, [this] { syncResultLayout(true, true); });
            } else {
                matrixFitPasses = 0;
            }
        }
        // Fits the table width between 120 and the room available. With 470 available, a need of
        // 300 gets 300 and a need of 600 gets 470, the rest being scrolled. With only 90 available
        // it still gets 120.
        const int avail = qMin(W - voltPlot->minimumWidth() - hU, tableCap());
        const int tw = avail < 121 ? 120 : (qMax(fitWidth, 120) <= avail ? qMax(fitWidth, 120) : avail);
        if (sizes.at(1) != tw)
            sizes = {W - tw, tw};
        splitLock = false;
    }
    splitLock = true;
    // The same sizes go to both rows, which keeps charts and tables aligned one above the other.
    voltSplitter->setSizes(sizes);
    currSplitter->setSizes(sizes);
    if (voltTable->isVisible() && voltSplitter->width() >= 0) {
        const int chrome = chromeOf(voltTable);
        int need = 0;
        for (QTableWidget* t : {voltTable, currTable})
            if (t->isVisible())
                need = qMax(need, t->horizontalHeader()->length() + chrome + 8);
        // Runs without fit too: after a drag by the user, the minimum width still stops the
        // splitter from squeezing a table below its columns, as far as the room allows.
        const int avail = qMax(qMin(W - voltPlot->minimumWidth() - hU, tableCap()), 120);
        const int minWidth = qMax(qMin(need, avail), 120);
        for (QTableWidget* t : {voltTable, currTable})
            if (t->minimumWidth() != minWidth) {
                const QSignalBlocker block(t);
                t->setMinimumWidth(minWidth);
            }
    }
    splitLock = false;
    // The flag stays set until the event loop runs again; further fits before then do not queue
    // another timer.
    if (fit && !colFitPending) {
        colFitPending = true;
        QTimer::singleShot(0, this, [this] { colFitPending = false; });
    }
}

int PanelIec::matrixPaneNeed() const
{
    // Measured from the parts, not from the present geometry: a collapsed pane has none.
    QWidget* left = mainSplitter->widget(0);
    const QMargins margins = left->layout() ? left->layout()->contentsMargins() : QMargins();
    int need = 0;
    for (QTableWidget* t : {mainTable, auxTable}) {
        // Asks relative to the pane, so a table still counts while the pane itself is hidden. If
        // neither table is shown, the need is 0.
        if (!t->isVisibleTo(left))
            continue;
        const QHeaderView* rows = t->verticalHeader();
        const QScrollBar* bar = t->verticalScrollBar();
        int chrome = margins.left() + margins.right() + 2 * t->frameWidth();
        // Takes the larger of width and size hint, since the present width may still be from
        // before the last layout.
        if (!rows->isHidden())
            chrome += qMax(rows->width(), rows->sizeHint().width());
        // A bar that is not visible yet but already has a scroll range is counted, as it will take
        // its width once the pane is laid out.
        if (t->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && (bar->isVisible() || bar->maximum() > 0))
            chrome += qMax(bar->width(), bar->sizeHint().width());
        need = qMax(need, chrome + wantedColumnsWidth(t));
    }
    return need;
}

void PanelIec::applyChartSplitRatio()
{
    if (!chartSplitter || chartSplitter->count() != 2)
        return;
    // The height the two charts can share. handle(1) is the one between them; a splitter's handle
    // 0 is always hidden.
    const int H = chartSplitter->contentsRect().height() - chartSplitter->handle(1)->sizeHint().height();
    if (H <= 0)
        return;
    const int minU = chartSplitter->widget(0)->minimumSizeHint().height();
    const int minI = chartSplitter->widget(1)->minimumSizeHint().height();
    // If the two minimum heights do not fit, the present split stays. The check also keeps the
    // bounds of the clamp below in order.
    if (minU + minI >= H)
        return;
    const double r = qBound(0.15, voltTableRatio, 0.85);
    // With H at 500 and a ratio of 0.6, the top chart gets 300. If the lower one needs at least
    // 250, the top is cut to 250.
    const int top = qBound(minU, int(std::lround(H * r)), H - minI);
    const QList<int> sizes{top, H - top};
    if (chartSplitter->sizes() != sizes)
        chartSplitter->setSizes(sizes);
}

void PanelIec::placeChartButtons()
{
    if (!chartBtnRow)
        return;
    // Follows the current chart in views where the voltage chart is hidden.
    QCustomPlot* chart = voltPlot->isVisible() ? voltPlot : currPlot;
    const int right = qMin(chartBtnRow->width(), chart->width());
    const int h = chartBtnRow->height();
    const int vw = resetViewBtn->sizeHint().width();
    // The buttons are placed by hand from the right edge. At a width of 600 with buttons of 80 and
    // 90, the first starts at 600 - 15 - 80 = 505 and the second at 505 - 6 - 90 = 409.
    const int vx = qMax(0, right - 15 - vw);
    resetViewBtn->setGeometry(vx, (h - resetViewBtn->height()) / 2, vw, resetViewBtn->height());
    const int yw = resetYBtn->sizeHint().width();
    const int yx = vx - 6 - yw;
    // If the second button would start left of the row it is hidden rather than cut off, and a
    // later call shows it again once there is room.
    resetYBtn->setVisible(yx >= 0);
    if (yx >= 0)
        resetYBtn->setGeometry(yx, (h - resetYBtn->height()) / 2, yw, resetYBtn->height());
}
