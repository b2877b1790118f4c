// View operations of the LVRT chart: channel check boxes and colours, x and y zoom, the zoom
// window with its time labels and the cursor-value tables.
#include "ui/test/ridethrough/RideThroughPage.h"

#include "toolkit/plot/CurveColorStore.h"
#include "toolkit/plot/QCPCompareZoomPlot.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "toolkit/plot/QCPHighTitle.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "ui/test/ridethrough/RideThroughDrop.h"
#include "ui/test/shared/ChannelTree.h"

#include <QAction>
#include <QTableWidget>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace {
bool isFinite(double v)
{
    return !std::isnan(v) && std::abs(v) <= DBL_MAX;
}

QString ms3(double samples)
{
    return QString::number(samples * 5.0 / 64.0, 'f', 3);
}

QString ms1(double samples)
{
    return QString::number(samples * 5.0 / 64.0, 'f', 1) + "ms";
}

void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    if (row >= table->rowCount())
        table->setRowCount(row + 1);
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

// Key of the graph's last point before key (its first point when none lies before it).
double pointKeyBefore(QCPGraph* graph, double key)
{
    if (!graph || graph->data()->isEmpty())
        return key;
    auto it = graph->data()->findBegin(key, true);
    return it == graph->data()->constEnd() ? key : it->key;
}

// Values at the window's ends; a graph without points reads NaN at both.
double valueAtBegin(QCPGraph* graph, double key)
{
    if (graph->data()->isEmpty())
        return std::nan("");
    auto it = graph->data()->findBegin(key, true);
    return it == graph->data()->constEnd() ? std::nan("") : it->value;
}

double valueAtEnd(QCPGraph* graph, double key)
{
    if (graph->data()->isEmpty())
        return std::nan("");
    auto it = graph->data()->findEnd(key, true);
    if (it == graph->data()->constBegin())
        return it->value;
    --it;  // findEnd points past the last point in range
    return it->value;
}
}

void RideThroughPage::applyAxisStyle(QCustomPlot* plot)
{
    if (!plot)
        return;
    for (QCPAxisRect* rect : plot->axisRects()) {
        if (QCPAxis* right = rect->axis(QCPAxis::atRight)) {
            right->setNumberFormat("f");
            right->setNumberPrecision(3);
        }
    }
}

QMap<int, QString> RideThroughPage::channelNameOfGraph(QTreeWidget* tree, QCustomPlot* plot)
{
    QMap<int, QString> names;
    if (!tree || !plot)
        return names;
    QList<QTreeWidgetItem*> entries;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->type() == 2)
            entries.append(*it);
    for (int i = 12; i < entries.size(); ++i) {
        const QStringList fields = entries.at(i)->data(0, Qt::WhatsThisRole).toString().split(QLatin1Char(' '));
        bool ok = false;
        const int n = fields.value(2).toInt(&ok);
        if (ok && n >= 13 && n <= 23 && n % 2 == 1)
            names.insert(n - 1, entries.at(i)->text(0));
    }
    return names;
}

void RideThroughPage::ItemCheckChanged(QTreeWidgetItem* item, int column)
{
    if (!item || column > 0)
        return;
    const bool visible = item->checkState(0) != Qt::Unchecked;
    if (item->type() == 2) {
        CurveColorStore& store = CurveColorStore::instance();
        QJsonObject section = store.visibility.value(tag()).toObject();
        section.insert(item->text(0), visible);
        store.visibility.insert(tag(), section);
        store.save();
    }
    QCustomPlot* plot = m_drop->plotQh->plot();
    if (!m_chartReady || plot->graphCount() < 12)
        return;
    if (item->type() == 1) {
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, visible ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (item->type() != 2)
        return;
    const int k = item->data(0, Qt::WhatsThisRole).toString().split(QLatin1Char(' ')).value(2).toInt() - 1;
    if (k < 0 || k >= plot->graphCount())
        return;
    QCPGraph* graph = plot->graph(k);
    graph->setVisible(visible);

    QCPAxis* right = graph->keyAxis() ? graph->keyAxis()->axisRect()->axis(QCPAxis::atRight) : nullptr;
    if (right) {
        double lo = DBL_MAX;
        double hi = -DBL_MAX;
        bool any = false;
        for (QCPGraph* other : graph->keyAxis()->axisRect()->graphs()) {
            if (!other->visible())
                continue;
            for (auto it = other->data()->constBegin(); it != other->data()->constEnd(); ++it) {
                if (!isFinite(it->value))
                    continue;
                lo = std::min(lo, it->value);
                hi = std::max(hi, it->value);
                any = true;
            }
        }
        if (any && hi >= lo) {
            double pad = (hi - lo) * 0.05;
            if (pad < 1e-6)
                pad = std::abs(hi) * 0.05 + 1e-6;
            right->setRange(lo - pad, hi + pad);
        }
    }
    relayoutChartRows();
    m_drop->plotQh->title()->refresh();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void RideThroughPage::selectColor(QTreeWidgetItem* item, int)
{
    if (!item || item->type() != 2)
        return;
    const QColor colour = ChannelTree::chooseColour(this, item, tag());
    if (!colour.isValid())
        return;
    QStringList fields = item->data(0, Qt::WhatsThisRole).toString().split(QLatin1Char(' '));
    if (fields.size() >= 3) {
        fields[1] = ChannelTree::colourToken(colour);
        item->setData(0, Qt::WhatsThisRole, fields.join(QLatin1Char(' ')));
        QCustomPlot* plot = m_drop->plotQh->plot();
        const int g = fields.at(2).toInt() - 1;
        if (g >= 0 && g < plot->graphCount())
            plot->graph(g)->setPen(QPen(colour));
    }
    m_drop->plotQh->title()->refresh();
}

void RideThroughPage::toggleZoomWindow()
{
    if (!m_zoomBand)
        return;
    m_zoomWindowShown = !m_zoomBand->visible();
    const int q = m_drop->plotQh->plot()->width() / 5;
    m_zoomBand->setPixelRange(1.5 * q, 3 * q);
    if (m_zoomWindowShown)
        rangDis(true, m_zoomBand->leftKey, m_zoomBand->rightKey);
    m_zoomBand->setVisible(m_zoomWindowShown);
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(m_zoomBand->startLabel.data()),
                                  static_cast<QCPAbstractItem*>(m_zoomBand->endLabel.data()),
                                  static_cast<QCPAbstractItem*>(m_zoomBand->widthLabel.data()),
                                  static_cast<QCPAbstractItem*>(m_zoomBand->startLine.data()),
                                  static_cast<QCPAbstractItem*>(m_zoomBand->endLine.data()),
                                  static_cast<QCPAbstractItem*>(m_zoomBand->bracketLine.data())})
        if (item)
            item->setVisible(m_zoomWindowShown);
    m_exportDataAction->setVisible(m_zoomWindowShown);
    m_exportCurveAction->setVisible(!m_zoomWindowShown);
    m_drop->plotQh->plot()->replot(QCustomPlot::rpQueuedReplot);
}

void RideThroughPage::fillCursorTables(double from, double to, bool writeNames)
{
    QCustomPlot* plot = m_drop->plotQh->plot();
    QCPGraph* first = plot->graphCount() > 0 ? plot->graph(0) : nullptr;
    const double a = pointKeyBefore(first, from);
    const double b = pointKeyBefore(first, to);
    if (m_zoomBand) {
        if (m_zoomBand->startLabel) {
            m_zoomBand->startLabel->position->setCoords(a, 18);
            if (!writeNames)
                m_zoomBand->startLabel->setText(ms1(a));
        }
        if (m_zoomBand->endLabel) {
            m_zoomBand->endLabel->position->setCoords(b, 18);
            if (!writeNames)
                m_zoomBand->endLabel->setText(ms1(b));
        }
        if (m_zoomBand->widthLabel) {
            m_zoomBand->widthLabel->setText(ms1(b - a));
            m_zoomBand->widthLabel->position->setCoords((a + b) / 2.0, 10);
        }
    }
    for (QTableWidget* table : {m_drop->tablegrid, m_drop->ABdata}) {
        setCell(table, 0, 1, ms3(a));
        setCell(table, 0, 2, ms3(b));
        setCell(table, 0, 3, ms3(b - a));
    }
    const double endKey = writeNames ? to : to - 2;
    for (int g = 0; g < plot->graphCount(); ++g) {
        QTableWidget* table = g < 12 ? m_drop->tablegrid : m_drop->ABdata;
        const int row = g < 12 ? g + 1 : g - 11;
        if (!writeNames && row >= table->rowCount())
            continue;
        QCPGraph* graph = plot->graph(g);
        if (writeNames) {
            setCell(table, row, 0, graph->name());
            table->item(row, 0)->setForeground(graph->pen().color());
        }
        const double start = valueAtBegin(graph, from);
        const double end = valueAtEnd(graph, endKey);
        setCell(table, row, 1, QString::number(start, 'f', 3));
        setCell(table, row, 2, QString::number(end, 'f', 3));
        setCell(table, row, 3, QString::number(end - start, 'f', 3));
    }
}

void RideThroughPage::rangDis(bool show, double from, double to)
{
    if (!show)
        return;
    if (m_drop->plotM->graphCount() > 0) {
        m_drop->plotM->xAxis->setRange(from, to);
        m_drop->plotM->replot(QCustomPlot::rpQueuedReplot);
    }
    for (QTableWidget* table : {m_drop->tablegrid, m_drop->ABdata}) {
        table->clearContents();
        table->setRowCount(1);
        setCell(table, 0, 0, tr("Time(ms)"));
    }
    fillCursorTables(from, to, true);
}

void RideThroughPage::reSizer(QString)
{
    if (!m_zoomBand)
        return;
    for (QTableWidget* table : {m_drop->tablegrid, m_drop->ABdata})
        setCell(table, 0, 0, tr("Time(ms)"));
    fillCursorTables(m_zoomBand->leftKey, m_zoomBand->rightKey, false);
    if (m_drop->plotM->graphCount() > 0) {
        m_drop->plotM->xAxis->setRange(m_zoomBand->leftKey, m_zoomBand->rightKey);
        m_drop->plotM->replot(QCustomPlot::rpQueuedReplot);
    }
}

void RideThroughPage::onXZoomInTriggered()
{
    QCPAxis* axis = m_drop->widget_axis->xAxis;
    const QCPRange r = axis->range();
    const double w = r.size();
    axis->setRange(r.lower + 0.1 * w, r.upper - 0.1 * w);
    m_drop->widget_axis->replot(QCustomPlot::rpQueuedReplot);
    m_redrawTimer->stop();
    refreshPlotFromPyramid();
}

void RideThroughPage::onXZoomOutTriggered()
{
    QCPAxis* axis = m_drop->widget_axis->xAxis;
    const QCPRange r = axis->range();
    const double w = r.size();
    axis->setRange(r.lower - 0.1 * w, r.upper + 0.1 * w);
    m_drop->widget_axis->replot(QCustomPlot::rpQueuedReplot);
    m_redrawTimer->stop();
    refreshPlotFromPyramid();
}

void RideThroughPage::setRowHeights(double h)
{
    QCPHighChart* chart = m_drop->plotQh;
    QCustomPlot* plot = chart->plot();
    double total = 0;
    for (int row = 0; row < plot->axisRectCount(); ++row) {
        QCPAxisRect* rect = plot->axisRect(row);
        rect->setProperty("height", h);
        if (rect->visible()) {
            rect->setMinimumSize(0, int(h));
            rect->setMaximumSize(16777215, int(h));
            total += h;
        }
    }
    chart->setFixedHeight(int(total));
    chart->title()->UpdateHeight();
    if (plot->yAxis)
        plot->yAxis->rescale();
    plot->replot(QCustomPlot::rpQueuedReplot);
    m_redrawTimer->stop();
    refreshPlotFromPyramid();
}

void RideThroughPage::onYZoomOutTriggered()
{
    QCustomPlot* plot = m_drop->plotQh->plot();
    if (!plot->axisRect(0))
        return;
    setRowHeights(plot->axisRect(0)->property("height").toDouble() * 1.05);
}

void RideThroughPage::onYZoomInTriggered()
{
    QCustomPlot* plot = m_drop->plotQh->plot();
    if (!plot->axisRect(0))
        return;
    double h = plot->axisRect(0)->property("height").toDouble() * 0.95;
    h = h > 30 ? h * 0.95 : 30;
    setRowHeights(h);
}

void RideThroughPage::onYAdaptiveTriggered()
{
    if (m_drop->plotQh->plot()->graphCount() == 0)
        return;
    m_redrawTimer->stop();
    refreshPlotFromPyramid();
}

void RideThroughPage::onZoomWindowTriggered()
{
    if (m_drop->plotQh->plot()->graphCount() > 0)
        toggleZoomWindow();
}
