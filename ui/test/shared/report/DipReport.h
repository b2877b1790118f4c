#pragma once

#include "ui/test/shared/report/DipResult.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QCPGraphData;
class QCustomPlot;
template <class DataType>
class QCPDataContainer;
typedef QCPDataContainer<QCPGraphData> QCPGraphDataContainer;
class QTreeWidget;

// The table of the dip report of the fast pages (dip extraction, fast sampling): when the dip
// began (t0), when continuous reactive-current injection began and ended (t1, t2), the drop depth,
// the mean injected current over t1 .. t2 with its verdict against the threshold, the response and
// ride-through times against their limits, and the values of the ticked RMS curves at the marks.
// Texts are translated in the page's context ("FastExtraction" or "FastSampling").
//
// A curve's value at a key is that of its last point at or before the key (its first point when
// every point lies after it), so thinned curves give the value they show at that time.
class DipReport
{
public:
    using CurveData = QSharedPointer<QCPGraphDataContainer>;
    struct CurveRow
    {
        QString name;
        CurveData data;
    };

    explicit DipReport(const char* context);

    // reactive: the injected-current curve (null when the chart has none).
    QString html(const DipResult& result, const CurveData& reactive, const QList<CurveRow>& rows) const;
    // The table of a page's report: its dip result, the injected current its dip scan reads (the
    // chart's curve 15, Irms2) and the ticked curves of its tree.
    QString pageHtml(const DipResult& result, QTreeWidget* tree, QCustomPlot* chart) const;

    // The ticked curve items of a page's tree from the thirteenth leaf on (the twelve channels are
    // never listed) whose curve the chart holds; none while it holds twelve curves or fewer.
    // Leaves name their 1-based curve number in the third field of their what's-this text.
    static QList<CurveRow> treeRows(QTreeWidget* tree, QCustomPlot* chart);
    // The curve at a 0-based index when it carries the expected name; null otherwise.
    static CurveData curveNamed(QCustomPlot* chart, int index, const QString& name);

    static double valueAt(const QCPGraphDataContainer& data, double key);
    // The sum of the curve's values at every whole key from t1 to t2, divided by t2 - t1: the mean
    // over the injection; 0 unless t0 < t1 < t2 and the curve holds points.
    static double meanBetween(const QCPGraphDataContainer* data, double t0, double t1, double t2);

private:
    QString tr(const char* text) const;

    const char* m_context;
};
