#pragma once

class QCPAxisRect;
class QCPHighChart;

// Row layouts of a stacked chart that several panels share: which rows show (those with a visible
// graph), how tall they are, and the rebuild that gives every graph after the channel rows a row
// of its own. A row's dynamic property "height" keeps the height last given to it.
namespace ChartRows {

bool hasVisibleGraph(QCPAxisRect* rect);

struct Sizing
{
    // The height of a shown row; 0 takes the row's "height" property, at least 50 pixels.
    double height = 0.0;
    // What a shown row's minimum size becomes.
    enum Minimum { KeepMinimum, ZeroMinimum, HeightMinimum } minimum = KeepMinimum;
    // Every row, shown or not, keeps the height as its "height" property.
    bool storeHeight = false;
};

// Shows the rows with a visible graph at their height (maximum size, and minimum as asked) and
// collapses the others to nothing; the channel column follows. Returns the sum of the shown rows'
// heights (whole pixels). The caller sets the chart's height, refreshes the column and replots.
int layout(QCPHighChart* chart, const Sizing& sizing);

// After graphs were shown, hidden or removed: layout() at the rows' own heights, the chart as tall
// as the shown rows, the channel column rebuilt, a queued replot.
void relayout(QCPHighChart* chart);

// Every shown row becomes h pixels tall (minimum and maximum), every row keeps h as its
// "height"; the chart takes the sum of the shown rows, which is returned.
int resizeShownRows(QCPHighChart* chart, double h);

// Rows 0 and 1 keep graphs 0 to firstOwnGraph − 1; every later graph gets a row of its own after
// them (its value axis rescaled, in the row's legend, its selection cleared, numbers with three
// decimals), and row 0's legend holds graph 0 alone again.
void giveOwnRows(QCPHighChart* chart, int firstOwnGraph);

} // namespace ChartRows
