/*
 * Writes the viewer's data as CSV in two ways: the table as the canvas shows it, and the curves
 * inside the selected band. The band export takes its rows from the first graph's keys and looks
 * up every other graph at those keys, so the first graph decides which lines appear. Header and
 * lines walk the graphs in the same order, which keeps the columns aligned.
 */
#include "viewers/UiInput.h"

#include "app/services/OutputDirectory.h"
#include "toolkit/plot/QCPHighChart.h"
#include "toolkit/plot/QCPHighPlot.h"
#include "toolkit/plot/QCPHighSelectRange.h"
#include "viewers/TableCsvExport.h"
#include "viewers/UiInputDrop.h"
#include "viewers/data/DataStorage.h"

#include <QDateTime>
#include <QMessageBox>

namespace {
// The point of graph at key, else its last point before key, else its first point.
double valueAt(const QCPGraph* graph, double key)
{
    auto data = graph->data();
    if (data->isEmpty())
        return 0.0;
    // With points at keys 2 and 5, key 4 finds 5, which is no exact match, and steps back to the
    // value at 2; key 1 takes the value at 2 and key 9 the value at 5.
    auto it = std::lower_bound(data->constBegin(), data->constEnd(), key,
                               [](const QCPGraphData& p, double k) { return p.key < k; });
    if (it != data->constEnd() && it->key == key)
        return it->value;
    return it == data->constBegin() ? it->value : (it - 1)->value;
}
} // namespace

void UiInput::exportTable()
{
    const QString proposed = OutputDirectory::instance().filePath(
        tr("Wave") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")));
    exportTableAsCsv(this, canvas->shownTable(), proposed);
}

void UiInput::exportZoomWindowCsv()
{
    exportRangeData();
}

void UiInput::exportRangeData()
{
    QCustomPlot* plot = canvas->plotQh->plot();
    const double left = selectBand->leftKey;
    const double right = selectBand->rightKey;
    // No file dialog is shown: the path is fixed here and the message box names it afterwards.
    const QString path = OutputDirectory::instance().filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMd-HHmmss")) + QStringLiteral(".csv"));
    QString text = tr("Time");
    for (int i = 0; i < plot->graphCount(); ++i)
        text += QLatin1Char(',') + plot->graph(i)->name();
    text += QLatin1Char('\n');
    // Without curves or points the file is still written, with the header line alone.
    if (plot->graphCount() > 0 && plot->graph(0)->dataCount() > 0) {
        auto data = plot->graph(0)->data();
        // The range is widened by one point on each side where there is one. For keys 0 to 9 and a
        // band from 2.5 to 5.5, first moves from 3 back to 2 and last stands on 6, so rows 2 to 6
        // are written.
        auto first = std::lower_bound(data->constBegin(), data->constEnd(), left,
                                      [](const QCPGraphData& p, double k) { return p.key < k; });
        if (first != data->constBegin())
            --first;
        auto last = std::upper_bound(data->constBegin(), data->constEnd(), right,
                                     [](double k, const QCPGraphData& p) { return k < p.key; });
        // The loop below includes last, so it must point at a real element and not at the end.
        if (last == data->constEnd())
            --last;
        for (auto it = first; it <= last; ++it) {
            // Keys are rows of the store; each line carries its row's own time text.
            text += canvas->rowText(int(std::lround(it->key)));
            for (int i = 0; i < plot->graphCount(); ++i)
                text += QStringLiteral(",%0").arg(valueAt(plot->graph(i), it->key), 0, 'g', 6);
            text += QLatin1Char('\n');
        }
    }
    QString reason;
    const bool ok = writeLocalText(path, text, &reason);
    QMessageBox box(QMessageBox::Information, tr("Export Csv"),
                    ok ? path + tr(" Export succeeded!") : tr("%1 could not be written.").arg(path) + QLatin1Char('\n') + reason,
                    QMessageBox::Ok);
    box.exec();
}
