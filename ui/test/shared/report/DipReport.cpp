/*
 * Turns a dip result and the chart's curves into one HTML table. pageHtml gathers the
 * injected-current curve and the ticked curves from the widgets and hands them to html, which
 * works on plain data and can be used without a page. Curves travel as shared pointers, so their
 * points are not copied. Marks stay sample keys throughout and become milliseconds only when they
 * are written.
 */
#include "ui/test/shared/report/DipReport.h"

#include "toolkit/plot/CurveValue.h"
#include "ui/test/shared/session/PageText.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <qcustomplot.h>

#include <cmath>

namespace {
// 1000 ms / 12800 samples; ms1 turns key 1280 into "100.0".
constexpr double kMsPerKey = 0.078125;
constexpr int kLeafType = 2;
constexpr int kChannelLeaves = 12;
// The reactive current of pair 2, as the dip scans take it.
constexpr int kReactiveCurve = 15;

QString ms1(double keys)
{
    return QString::number(keys * kMsPerKey, 'f', 1);
}

// Both strings are inserted as they stand, so they must already be valid HTML.
QString twoCells(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td>") + label + QStringLiteral("</td><td>") + value + QStringLiteral("</td></tr>");
}
}

DipReport::DipReport(const char* context)
    : m_context(context)
{
}

QString DipReport::tr(const char* text) const
{
    return pageText(m_context, "DipReport", text);
}

double DipReport::valueAt(const QCPGraphDataContainer& data, double key)
{
    return CurveValue::at(data, key);
}

double DipReport::meanBetween(const QCPGraphDataContainer* data, double t0, double t1, double t2)
{
    // The negated test also rejects NaN marks. It keeps the divisor t2 - t1 above zero and makes
    // sure there is a point to read below.
    if (!data || data->isEmpty() || !(t1 > t0 && t2 > t1))
        return 0.0;
    // Walk the keys and the points together: one step per key, each point passed once.
    double sum = 0.0;
    // findEnd without expansion gives the first point after t1, so the point before it holds the
    // value at t1. When no point comes before, the first point's value is used.
    auto next = data->findEnd(std::floor(t1), false);
    double value = next == data->constBegin() ? next->value : (next - 1)->value;
    // With points 1.0 at key 100 and 4.0 at key 103, t1 = 101 and t2 = 104, keys 101 and 102 add
    // 1.0 each and keys 103 and 104 add 4.0 each: the sum is 10.
    for (qint64 i = qint64(t1); double(i) <= t2; ++i) {
        while (next != data->constEnd() && next->key <= double(i)) {
            value = next->value;
            ++next;
        }
        sum += value;
    }
    return sum / (t2 - t1);
}

QString DipReport::html(const DipResult& r, const CurveData& reactive, const QList<CurveRow>& rows) const
{
    QString html = QStringLiteral("<table width='100%' border='1' bordercolor='#666666' align='center' frame='border' "
                                  "cellspacing='0' cellpadding='1' rules='all' style='font-size:10pt;'>");
    html += twoCells(tr("Occurrence time") + QStringLiteral(" (t0)"), ms1(r.markT0) + QStringLiteral("ms"));
    html += twoCells(tr("Continuous injection start time") + QStringLiteral(" (t1)"), ms1(r.markT1) + QStringLiteral("ms"));
    html += twoCells(tr("End time of continuous injection") + QStringLiteral(" (t2)"), ms1(r.markT2) + QStringLiteral("ms"));
    // The depth as set for the test, not as measured.
    html += twoCells(tr("Drop depth U1"), QString::number(r.dropToVoltage / r.ratedVoltage * 100.0, 'f', 2)
                                              + QStringLiteral("%"));
    const double mean = meanBetween(reactive.data(), r.markT0, r.markT1, r.markT2);
    html += twoCells(tr("Reactive current injection Iq1"), QString::number(mean, 'f', 1));
    html += QStringLiteral("<tr><td colspan='4'></td></tr>");

    // Marks that are missing or out of order give 0.0ms instead of a negative time.
    const double response = r.markT1 > r.markT0 ? r.markT1 - r.markT0 : 0.0;
    html += QStringLiteral("<tr><td>") + tr("Dynamic response time") + QStringLiteral("</td><td>") + ms1(response)
            + QStringLiteral("ms</td><td>&lt;100ms </td></tr>");
    const double kept = r.markT2 > r.markT0 ? r.markT2 - r.markT0 : 0.0;
    html += QStringLiteral("<tr><td>") + tr("Keep connected?") + QStringLiteral("</td><td>") + ms1(kept)
            + QStringLiteral("ms</td><td>&gt;625ms</td></tr>");
    // The text goes into the table as HTML, hence the escaped less-than sign.
    const QString verdict = QStringLiteral("Iq1=") + QString::number(mean, 'f', 1)
                            + (mean >= r.injectionThreshold ? QStringLiteral("≥") : QStringLiteral("&lt;"))
                            + QStringLiteral("1.0p.u.");
    html += QStringLiteral("<tr><td>") + tr("Reactive current effective output?") + QStringLiteral("</td><td>") + verdict
            + QStringLiteral("</td><td>>≥1.0p.u.</td></tr>");

    html += QStringLiteral("<tr align='center'><td> </td><td align='center'>t0</td><td align='center'>t1</td>"
                           "<td align='center'>t2</td></tr>");
    for (const CurveRow& row : rows) {
        QString cells;
        // Each piece closes the cell before it and opens its own, so the row's end closes the last
        // one. A mark at 0 or a curve without points leaves its cell empty, which keeps the
        // columns aligned.
        for (double mark : {r.markT0, r.markT1, r.markT2}) {
            const bool shown = mark > 0.0 && row.data && !row.data->isEmpty();
            cells += QStringLiteral("</td><td>") + (shown ? QString::number(valueAt(*row.data, mark), 'f', 3) : QString());
        }
        html += QStringLiteral("<tr><td>") + row.name + cells + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

// When the chart lacks the expected curve, html receives null and the mean is 0.0.
QString DipReport::pageHtml(const DipResult& result, QTreeWidget* tree, QCustomPlot* chart) const
{
    return html(result, curveNamed(chart, kReactiveCurve, QStringLiteral("Irms2")), treeRows(tree, chart));
}

// Rows follow the order of the tree.
QList<DipReport::CurveRow> DipReport::treeRows(QTreeWidget* tree, QCustomPlot* chart)
{
    QList<CurveRow> rows;
    if (!tree || !chart || chart->graphCount() <= kChannelLeaves)
        return rows;
    int leaves = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        // The order of the tests matters: other item types are not counted, but unticked leaves
        // are, so the first twelve leaves are passed over whatever their state. A partly checked
        // leaf counts as ticked.
        if (item->type() != kLeafType || ++leaves <= kChannelLeaves || item->checkState(0) == Qt::Unchecked)
            continue;
        bool ok = false;
        // A third field of "16" gives index 15. A missing field yields an empty string, which
        // fails the conversion and skips the leaf.
        const int index = item->whatsThis(0).split(QLatin1Char(' ')).value(2).toInt(&ok) - 1;
        if (!ok || index < 0 || index >= chart->graphCount())
            continue;
        rows.append({item->text(0), chart->graph(index)->data()});
    }
    return rows;
}

// Checking the name as well as the index keeps a chart with another curve order from supplying the
// wrong curve.
DipReport::CurveData DipReport::curveNamed(QCustomPlot* chart, int index, const QString& name)
{
    if (!chart || index < 0 || index >= chart->graphCount() || chart->graph(index)->name() != name)
        return CurveData();
    return chart->graph(index)->data();
}
