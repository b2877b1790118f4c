/*
 * Assembles the fast-sampling plot panel from a TestPageDrop base, set up by fastParts, and a
 * FastPanel, set up by fastTraits and held in m_twin. Slots for selections, row reallocation and
 * moved graphs pass straight to the FastPanel, while clearing the comparison goes to the base.
 */
#include "ui/test/fast/FastSamplingdrop.h"

#include "toolkit/plot/MyTickerFixed.h"
#include "ui/test/fast/FastPanel.h"

#include <QDragMoveEvent>

namespace {
TestPageDrop::Parts fastParts()
{
    TestPageDrop::Parts parts;
    parts.readout = false;
    parts.comparisonPointer = false;
    return parts;
}

FastPanel::Traits fastTraits()
{
    FastPanel::Traits traits;
    traits.channelGraphs = 12;
    traits.halfPaneRows = false;
    traits.comparisonTicker = QSharedPointer<MyTickerFixed>::create();
    traits.openGl = true;
    return traits;
}
}

FastSamplingdrop::FastSamplingdrop(QWidget* parent)
    : TestPageDrop(parent, fastParts())
{
    m_twin = new FastPanel(this, fastTraits());
    // These are second pointers to widgets the FastPanel made, so they can be copied only after it
    // exists.
    splitter2 = m_twin->splitter2;
    ABdata = m_twin->ABdata;
    btnReset = m_twin->btnReset;
    chkScroll = m_twin->chkScroll;
}

void FastSamplingdrop::clsPlot()
{
    clearCompare();
}

void FastSamplingdrop::selectionChangedByUser()
{
    m_twin->comparisonSelectionChanged();
}

void FastSamplingdrop::selectionChangedByUserQh()
{
    m_twin->selectionChangedByUserQh();
}

void FastSamplingdrop::on_btnReallocate_clicked()
{
    m_twin->reallocateRows();
}

void FastSamplingdrop::GraphMoved()
{
    m_twin->graphMoved();
}

void FastSamplingdrop::dragMoveEvent(QDragMoveEvent* event)
{
    // Calls the ChartPanel handler directly, passing over any override in TestPageDrop.
    ChartPanel::dragMoveEvent(event);
}
