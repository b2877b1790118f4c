#pragma once

#include <QStringList>
#include <QWidget>

class QCPBarsGroup;
class QCustomPlot;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

// The harmonic viewer window that the harmonic recall fills: a data-source tree of channels, a table
// with one row per recalled block, and a bar chart of the chosen row. It holds what the recall needs
// until the harmonic CSV curve viewer can take recalled blocks itself.
class RecallHarmViewer : public QWidget
{
    Q_OBJECT
public:
    explicit RecallHarmViewer(QWidget* parent = nullptr);

    // 3 last row, 0 first, 1 previous, 2 next, 7 the row typed into the spin box.
    void gotoRow(int mode);
    void drawBars(int row);

    QTreeWidget* treeWidget = nullptr;
    QTableWidget* tableWidget = nullptr;
    QCustomPlot* customPlot = nullptr;
    QPushButton* btnCallHarm = nullptr;
    QSpinBox* spinRow = nullptr;
    // Entry 0: the highest order as text; then one entry per channel (name, start column).
    QStringList channelNames;
    QStringList channelStarts;
    QCPBarsGroup* barsGroup = nullptr;
};
