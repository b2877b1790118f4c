#pragma once

#include "ui/test/shared/panel/TestPageDrop.h"

class FastPanel;

// The plot panel of the fast-sampling page: the test-page panel with the fast-panel parts it
// shares with the Z512 panel (second value table, "Y-Reset", "Scroll", row operations), the
// chart drawn through OpenGL, a right-click menu that copies selected curves into the comparison
// plot, and keys read as samples at 12800 per second.
class FastSamplingdrop : public TestPageDrop
{
    Q_OBJECT

public:
    explicit FastSamplingdrop(QWidget* parent = nullptr);

    FastPanel* twin() const { return m_twin; }

    QPushButton* btnReset = nullptr;
    QCheckBox* chkScroll = nullptr;

    // Empties the comparison plot (curves and marks).
    void clsPlot();

public slots:
    void selectionChangedByUser() override;
    void selectionChangedByUserQh();
    void on_btnReallocate_clicked();
    void GraphMoved();

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    FastPanel* m_twin = nullptr;
};
