#pragma once

#include <qcustomplot.h>

// A row of a QCPHighChart. A hidden row lays out as QCPAxisRect does (its axes still count for
// the rows' common margins) but not its legend, which nothing shows; the legend is laid out again
// in the first layout pass that finds the row shown, before it is drawn. Axes that are hidden
// (the rows show only their time and value axes) work out no ticks or tick labels.
class QCPHighAxisRect : public QCPAxisRect
{
    Q_OBJECT
public:
    explicit QCPHighAxisRect(QCustomPlot* parentPlot, bool setupDefaultAxes = true);

    void update(UpdatePhase phase) override;

private:
    // Stands in for the row's inset layout while a hidden row is laid out.
    QCPLayoutInset* m_idleInset = nullptr;
};
