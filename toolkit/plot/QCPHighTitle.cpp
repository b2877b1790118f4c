/*
 * Keeps a column of channel bars beside the plot, with a chip in the colour of each graph.
 * refresh() matches the bars to the plot's axis rects and rebuildRow() fills one bar, recording
 * graph and chip as pairs in rowLabels. The selection slots work from those pairs, so they see
 * just the graphs known at the last rebuild. Bar, rowLabels entry and axis rect of a row share one
 * index, and code that removes a row must keep the three aligned.
 */
#include "toolkit/plot/QCPHighTitle.h"

#include "toolkit/plot/ChannelBar.h"
#include "toolkit/plot/QCPHighPlot.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
const char* const kColumnStyle = "QFrame {border: none ; border-bottom: 1px solid #444444; };";

// The legend is looked for as the first inset element only; a rect without insets, or with
// something else in that place, gives null and callers skip the legend step.
QCPLegend* rowLegend(QCPAxisRect* rect)
{
    if (!rect || rect->insetLayout()->elementCount() == 0)
        return nullptr;
    return qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(0));
}
}

QCPHighTitle::QCPHighTitle(QCPHighPlot* plot, QWidget* parent)
    : QFrame(parent)
    , plot(plot)
{
    setStyleSheet(kColumnStyle);
    layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // This signal reports selections made by the user in the plot. Calling setSelection() does not
    // raise it, so OnGraphChannelSelected() restyles the chips itself.
    if (plot)
        connect(plot, &QCustomPlot::selectionChangedByUser, this, &QCPHighTitle::OnGraphSelectedChanged);
}

int QCPHighTitle::barCount() const
{
    return layout->count();
}

ChannelBar* QCPHighTitle::bar(int row) const
{
    if (row < 0 || row >= layout->count())
        return nullptr;
    return qobject_cast<ChannelBar*>(layout->itemAt(row)->widget());
}

// The old pairs are dropped first because rebuildRow() appends to its row. Without a plot the
// count is 0 and the bars are all removed.
void QCPHighTitle::refresh()
{
    const int n = plot ? plot->axisRectCount() : 0;
    rowLabels.clear();
    for (int i = 0; i < n; ++i)
        rowLabels.append(QList<Chip>());
    setBarCount(n);
    for (int i = 0; i < n; ++i)
        rebuildRow(i, bar(i), plot->axisRect(i));
}

// Works for rows that the last refresh() already covered; a row added since then is ignored until
// refresh() runs.
void QCPHighTitle::refreshRow(int row)
{
    if (!plot || row < 0 || row >= rowLabels.size() || !bar(row) || !plot->axisRect(row))
        return;
    rowLabels[row].clear();
    rebuildRow(row, bar(row), plot->axisRect(row));
}

// Adds or removes bars at the end, then renumbers them all, even if the count was right already;
// removeBar() relies on that.
void QCPHighTitle::setBarCount(int count)
{
    while (layout->count() > count) {
        QLayoutItem* item = layout->takeAt(layout->count() - 1);
        if (auto* old = qobject_cast<ChannelBar*>(item->widget()))
            old->dispose();
        else if (item->widget())
            item->widget()->deleteLater();
        // takeAt() hands the item to the caller, and deleting a layout item does not delete its
        // widget, hence the separate disposal above.
        delete item;
    }
    while (layout->count() < count) {
        auto* added = new ChannelBar;
        connect(added, &ChannelBar::GraphChannelMoved, this, &QCPHighTitle::OnGraphChannelMoved);
        connect(added, &ChannelBar::GraphChannelSelected, this, &QCPHighTitle::OnGraphChannelSelected);
        connect(added, &ChannelBar::GraphDeleteSelected, this, &QCPHighTitle::OnDeleteChannelSelected);
        added->index = layout->count();
        layout->addWidget(added);
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (ChannelBar* each = bar(i)) {
            each->index = i;
            each->count = layout->count();
        }
    }
}

// The box holds a stretch, the chips and another stretch, so n graphs mean n + 2 items and chip k
// sits at k + 1. Existing labels are reused, and only the difference is added or removed. The
// caller must have emptied rowLabels[row], or the pairs would be doubled.
void QCPHighTitle::rebuildRow(int row, QWidget* barWidget, QCPAxisRect* rect)
{
    if (!barWidget || !rect)
        return;
    const QList<QCPGraph*> graphs = rect->graphs();
    const int n = int(graphs.size());
    auto* box = qobject_cast<QVBoxLayout*>(barWidget->layout());
    if (!box) {
        box = new QVBoxLayout(barWidget);
        box->addStretch(1);
        box->addStretch(1);
    }
    // Takes the last chip, just before the closing stretch: going from 3 graphs to 1, the items at
    // 3 and then 2 are removed.
    while (box->count() > n + 2) {
        QLayoutItem* item = box->takeAt(box->count() - 2);
        if (QWidget* chip = item->widget()) {
            chip->close();
            chip->deleteLater();
        }
        delete item;
    }
    while (box->count() < n + 2)
        box->insertWidget(box->count() - 1, new QLabel, 0, Qt::AlignCenter);

    while (rowLabels.size() <= row)
        rowLabels.append(QList<Chip>());
    for (int k = 0; k < n; ++k) {
        auto* chip = qobject_cast<QLabel*>(box->itemAt(k + 1)->widget());
        if (!chip)
            continue;
        chip->setText(graphs[k]->name());
        styleChannelLabel(graphs[k], chip);
        rowLabels[row].append(Chip {graphs[k], chip});
    }
}

void QCPHighTitle::styleChannelLabel(QCPGraph* graph, QLabel* label)
{
    if (!graph || !label)
        return;
    // Both states have a 1px border, transparent when unselected, so the text does not shift when
    // the selection changes.
    const QString color = graph->pen().color().name();
    if (!graph->selection().isEmpty())
        label->setStyleSheet(QString("color:%1;border:1px solid #666666;").arg(color));
    else
        label->setStyleSheet(QString("color:%1;border:1px solid transparent;").arg(color));
    label->setVisible(graph->visible());
}

// With duplicate names the first graph in the row wins. A null rect gives null, so callers can
// pass axisRect() unchecked.
QCPGraph* QCPHighTitle::graphByName(QCPAxisRect* rect, const QString& name)
{
    if (!rect)
        return nullptr;
    for (QCPGraph* graph : rect->graphs()) {
        if (graph->name() == name)
            return graph;
    }
    return nullptr;
}

void QCPHighTitle::setRowVisible(int row, bool visible)
{
    if (ChannelBar* each = bar(row))
        each->setVisible(visible);
}

void QCPHighTitle::removeBar(int row)
{
    if (row < 0 || row >= layout->count())
        return;
    QLayoutItem* item = layout->takeAt(row);
    if (auto* old = qobject_cast<ChannelBar*>(item->widget()))
        old->dispose();
    delete item;
    // The row's chips went with its bar; its entry must not shift onto the next row's graphs.
    if (row < rowLabels.size())
        rowLabels.removeAt(row);
    // The count stays as it is; the call is for the index and count of the bars that moved up.
    setBarCount(layout->count());
}

// Pins each bar to the "height" property of its rect, cut to whole pixels: 120.7 becomes 120, and
// a missing property gives 0. isVisible() is also false while a parent is hidden, so the heights
// are not applied until the column is on screen.
void QCPHighTitle::applyRowHeights()
{
    if (!plot)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        ChannelBar* each = bar(i);
        QCPAxisRect* rect = plot->axisRect(i);
        if (!each || !rect || !each->isVisible())
            continue;
        const int h = qMax(0, int(rect->property("height").toDouble()));
        each->setMinimumHeight(h);
        each->setMaximumHeight(h);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void QCPHighTitle::setBackgroundColor(const QColor& color)
{
    // name() gives "#rrggbb"; the "#" is cut off here and put back by the format string. The new
    // sheet replaces the one from the constructor, so it repeats the border rules.
    const QString hex = color.name().mid(1);
    setStyleSheet(QString("QFrame {border: none ;  border-bottom: 1px solid #444444;background-color:#%1;};").arg(hex));
}

void QCPHighTitle::OnGraphSelectedChanged()
{
    for (const QList<Chip>& row : std::as_const(rowLabels)) {
        for (const Chip& chip : row) {
            if (!chip.label)
                continue;
            chip.label->setProperty("selected", false);
            styleChannelLabel(chip.graph, chip.label);
        }
    }
}

// Selects the graph of the clicked chip and clears the others. A graph counts as selected once its
// selection is not empty, so a range of one point is enough.
void QCPHighTitle::OnGraphChannelSelected(QLabel* label)
{
    for (const QList<Chip>& row : std::as_const(rowLabels)) {
        for (const Chip& chip : row) {
            if (!chip.graph)
                continue;
            if (chip.label == label)
                chip.graph->setSelection(QCPDataSelection(QCPDataRange(1, 2)));
            else
                chip.graph->setSelection(QCPDataSelection());
            styleChannelLabel(chip.graph, chip.label);
        }
    }
    if (plot)
        plot->replot(QCustomPlot::rpRefreshHint);
}

void QCPHighTitle::OnDeleteChannelSelected(QLabel*)
{
    emit GraphDelete();
}

void QCPHighTitle::OnGraphChannelMoved(int from, int to, QString name)
{
    if (!plot)
        return;
    QCPAxisRect* source = plot->axisRect(from);
    QCPAxisRect* target = plot->axisRect(to);
    if (!source || !target || source == target)
        return;
    QCPGraph* graph = graphByName(source, name);
    if (!graph)
        return;

    // A rect's graphs() goes by axes, so giving the graph the target's axes is what moves it to
    // the other row.
    graph->setKeyAxis(target->axis(QCPAxis::atBottom));
    graph->setValueAxis(target->axis(QCPAxis::atRight));
    if (QCPLegend* legend = rowLegend(source))
        graph->removeFromLegend(legend);
    if (QCPLegend* legend = rowLegend(target))
        graph->addToLegend(legend);
    graph->setSelection(QCPDataSelection());
    // Only enlarges: a target range of 0 to 10 becomes 0 to 50 for data from 2 to 50, and stays
    // put if the data already fit.
    graph->rescaleValueAxis(true);

    if (source->graphs().isEmpty()) {
        // Row 0 carries the band and the default axes, so it stays even when empty.
        if (from > 0) {
            delete source;
            // Removes exactly the bar of the deleted rect. setBarCount() alone would drop the last
            // bar and leave the bars after this row one place off.
            removeBar(from);
            setBarCount(plot->axisRectCount());
        }
        plot->plotLayout()->simplify();
        emit GraphDelete();
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void QCPHighTitle::UpdateHeight() {}

// Draws the points in view at one pixel each, at most the first 100, into a pixmap 30 pixels high.
// The result is a null pixmap when the graph is not found or has no points there.
QPixmap QCPHighTitle::graphPreviewPixmap(int row, const QString& name) const
{
    if (!plot)
        return QPixmap();
    QCPAxisRect* rect = plot->axisRect(row);
    QCPGraph* graph = graphByName(rect, name);
    if (!graph || !graph->keyAxis() || !graph->valueAxis())
        return QPixmap();
    const double k0 = graph->keyAxis()->pixelToCoord(10);
    const double k1 = graph->keyAxis()->pixelToCoord(rect->width() - 20);
    const double upper = graph->valueAxis()->range().upper;

    QVector<double> values;
    const auto data = graph->data();
    // The bounds are cut to whole key units before the search, so 12.7 looks up 12.
    const auto end = data->findEnd(double(qint64(k1)), true);
    for (auto it = data->findBegin(double(qint64(k0)), true); it != end; ++it)
        values.append(it->value + upper);

    int peak = 0;
    for (double v : std::as_const(values)) {
        if (v > peak)
            peak = int(v);
    }
    // Leaves about a tenth of headroom: a peak of 100 gives a height of 110, which puts that value
    // at y = 27.3 of 30.
    const int height = int(peak * 1.1);
    const int m = qMin(int(values.size()), 100);
    // Must come before the path is started, which reads values[0].
    if (m == 0)
        return QPixmap();
    // A flat or negative curve has no height to scale by; draw it on the top line.
    auto y = [height](double v) { return height > 0 ? 30.0 * v / height : 0.0; };

    QPainterPath path(QPointF(0, y(values[0])));
    for (int i = 1; i < m; ++i)
        path.lineTo(i, y(values[i]));
    QPixmap pixmap(m, 30);
    pixmap.fill(QColor(200, 200, 200, 100));
    QPainter painter(&pixmap);
    painter.setPen(graph->pen());
    painter.drawPath(path);
    return pixmap;
}
