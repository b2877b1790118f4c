/*
 * Gives QCustomPlot charts one shared dark look. applyDarkChart() sets the base, and the other
 * functions add a title, curves, a legend or whole-order ticks on top. Order matters in two
 * places: blankAxis() has to follow applyDarkChart(), which turns the tick labels on again, and
 * styleLegend() has to follow the adding of curves, which it counts. Nothing here calls replot(),
 * so showing the changes is left to the caller.
 */
#include "iec/panel/IecChartStyle.h"

#include "iec/panel/OrderTicker.h"

#include <qcustomplot.h>

namespace {
const QColor Background(0x2B, 0x2B, 0x2B);
const QColor Foreground(0xEE, 0xEE, 0xEE);
const QColor Grid(0x3A, 0x3A, 0x3A);
const QColor Zero(0x55, 0x55, 0x55);
}

void styleAxis(QCPAxis* axis, const QColor& foreground, const QColor& grid)
{
    axis->setBasePen(QPen(foreground));
    axis->setTickPen(QPen(foreground));
    axis->setSubTickPen(QPen(foreground));
    axis->setLabelColor(foreground);
    axis->setTickLabelColor(foreground);
    QPen g(grid, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    axis->grid()->setPen(g);
    // The zero line keeps its fixed colour whatever grid colour is passed in.
    axis->grid()->setZeroLinePen(QPen(Zero));
}

void applyDarkChart(QCustomPlot* plot)
{
    plot->setBackground(Background);
    if (QCPAxisRect* rect = plot->axisRect()) {
        rect->setBackground(Background);
        for (QCPAxis* a : rect->axes())
            styleAxis(a, Foreground, Grid);
    }
    plot->xAxis->setTickLabels(true);
}

void setChartTitle(QCustomPlot* plot, const QString& text)
{
    if (!plot)
        return;
    QCPLayoutGrid* layout = plot->plotLayout();
    // The cast fails for an empty cell as well as for an axis rect, and both lead to the insert
    // below. A later call finds the title here, so no second row is added.
    if (auto* title = qobject_cast<QCPTextElement*>(layout->elementAt(0))) {
        title->setText(text);
        title->setTextColor(Foreground);
        return;
    }
    // Moves the existing rows down, so the axis rect that held row 0 keeps its place under the
    // title.
    layout->insertRow(0);
    auto* title = new QCPTextElement(plot, text);
    title->setTextColor(Foreground);
    layout->addElement(0, 0, title);
}

QString chartTitle(QCustomPlot* plot)
{
    if (!plot)
        return {};
    if (auto* title = qobject_cast<QCPTextElement*>(plot->plotLayout()->elementAt(0)))
        return title->text();
    return {};
}

QCPGraph* addStyledGraph(QCustomPlot* plot, const QList<double>& keys, const QList<double>& values,
                         const QColor& colour, const QString& name)
{
    QCPGraph* g = plot->addGraph();
    // The false says that the keys may be unsorted, so QCustomPlot sorts them. If the lists differ
    // in length, only as many points as the shorter one holds are used.
    g->setData(QVector<double>(keys.begin(), keys.end()), QVector<double>(values.begin(), values.end()), false);
    g->setPen(QPen(colour, 1.15, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    g->setLineStyle(QCPGraph::lsLine);
    // Without a name the graph keeps the default one QCustomPlot gave it, and that is what a
    // legend shows.
    if (!name.isEmpty())
        g->setName(name);
    return g;
}

void styleLegend(QCustomPlot* plot, bool show)
{
    // The count is taken now: a legend styled before the first curve is added stays hidden until
    // the next call.
    plot->legend->setVisible(show && plot->plottableCount() > 0);
    QColor bg = Background;
    bg.setAlpha(200);
    plot->legend->setBrush(bg);
    plot->legend->setBorderPen(QPen(Zero));
    plot->legend->setTextColor(Foreground);
    QFont f = plot->font();
    f.setPointSize(7);
    plot->legend->setFont(f);
    // The default legend is the first element of the axis rect's inset layout, hence index 0.
    if (QCPAxisRect* rect = plot->axisRect())
        rect->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
}

void blankAxis(QCustomPlot* plot)
{
    plot->xAxis->setLabel(QString());
    plot->xAxis->setTickLabels(false);
}

void setOrderTicker(QCustomPlot* plot)
{
    plot->xAxis->setTicker(QSharedPointer<OrderTicker>::create());
}
