#pragma once

#include <QWidget>

class QPushButton;
class QTreeWidget;
class RecallWavePlot;

// The waveform viewer window as far as the recall fills it: a data-source tree of the traces and
// the plot widget with the table of recalled blocks; each table column is drawn as a curve over the
// row index.
class RecallWaveViewer : public QWidget
{
    Q_OBJECT
public:
    explicit RecallWaveViewer(QWidget* parent = nullptr);

    // Adds the last rows of the table to the curves and shows that window of rows.
    void appendGraphRows(int rows);

    QTreeWidget* treeWidget = nullptr;
    QPushButton* btnCallWave = nullptr;
    RecallWavePlot* drop = nullptr;
};
