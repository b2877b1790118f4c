#pragma once

#include <QWidget>

class QCustomPlot;
class QTabWidget;
class QTableWidget;

// The left-hand panel of the harmonic CSV viewer: the bar plot above the harmonic data table. It
// takes "Data/Source" drops over the plot and says which axis rect a source landed on; the window
// adds, fills and moves the bars, and the loader fills the table.
class UiInputDropHarm : public QWidget
{
    Q_OBJECT

public:
    explicit UiInputDropHarm(QWidget* parent = nullptr);

    QCustomPlot* plotMBar = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QTableWidget* tablegrid = nullptr;
    QTabWidget* tabpg = nullptr;

    // The axis rect a drop at panel height y belongs to: the first whose data area ends less
    // than 44 pixels above y and starts above it; rect 0 when none does.
    int rectIndexAt(int y) const;

signals:
    void seleGraph(QString text, int rectIndex);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void stylePlot();
};
