#pragma once

#include <QObject>
#include <QSharedPointer>

class QCheckBox;
class QCPAxisTicker;
class QPushButton;
class QSplitter;
class QTableWidget;
class TestPageDrop;

// What the two fast plot panels (ZeviR512drop and FastSamplingdrop) add to the test-page panel,
// held by each of them: the second value table "ABdata" beside "tablegrid", the "Y-Reset" button
// and the hidden "Scroll" box on the time strip, the lower tab area hidden until it is needed, the
// chart plot's fast drawing, and the row operations (relayout after a channel was removed, the
// "Y-Reset" rebuild, growing and shrinking rows, the value-axis choice by selection). The twins
// differ only in what the traits say.
class FastPanel : public QObject
{
    Q_OBJECT

public:
    struct Traits
    {
        // Graphs 0 … channelGraphs − 1 are the channels of rows 0 and 1 (8 on the Z512 page,
        // 12 on the fast-sampling page).
        int channelGraphs = 8;
        // "Y-Reset": all rows share half the chart pane (Z512), or every row 150 pixels.
        bool halfPaneRows = true;
        // The comparison plot's key axis ticker, and OpenGL for the chart plot.
        QSharedPointer<QCPAxisTicker> comparisonTicker;
        bool openGl = false;
    };

    FastPanel(TestPageDrop* panel, const Traits& traits);

    // Made by the helper on the panel's form.
    QSplitter* splitter2 = nullptr;
    QTableWidget* ABdata = nullptr;
    QPushButton* btnReset = nullptr;
    QCheckBox* chkScroll = nullptr;

    const Traits& traits() const { return m_traits; }

    void selectionChangedByUserQh();
    void comparisonSelectionChanged();
    void graphMoved();
    void reallocateRows();
    // "Y-zoom out" (×1.05) and "Y-zoom in" (×0.9025, at least 20 pixels).
    void growRows();
    void shrinkRows();

private:
    void buildTables();
    void buildStripControls();
    void styleChart();

    TestPageDrop* m_panel;
    Traits m_traits;
};
