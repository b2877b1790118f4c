#pragma once

#include <QWidget>

class QCheckBox;
class QCustomPlot;
class QTableWidget;

// The plot side of the waveform viewer: the main plot of the curves, an axis strip and the table
// the curves come from (x = table row).
class RecallWavePlot : public QWidget
{
    Q_OBJECT
public:
    explicit RecallWavePlot(QWidget* parent = nullptr);

    // A labelled vertical mark at x = key.
    void addMark(double key, const QString& text);

    QCustomPlot* customPlot = nullptr;
    QCustomPlot* widget_axis = nullptr;
    QCheckBox* chkTick = nullptr;
    QTableWidget* tableWidget = nullptr;
};
