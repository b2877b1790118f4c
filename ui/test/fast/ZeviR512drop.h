#pragma once

#include "ui/test/shared/panel/TestPageDrop.h"

#include <QPointer>

class FastPanel;

// The plot panel of the Z512 fast-curve page: the stacked chart whose keys are milliseconds, the
// time strip with its cursor, and the lower tabs with the two value tables and the comparison
// plot. Its right click offers no menu, so the comparison plot stays empty unless the page fills
// it. The fast-panel parts and row operations are shared with the fast-sampling panel.
class ZeviR512drop : public TestPageDrop
{
    Q_OBJECT

public:
    explicit ZeviR512drop(QWidget* parent = nullptr);

    FastPanel* twin() const { return m_twin; }

    QPushButton* btnReset = nullptr;
    QCheckBox* chkScroll = nullptr;
    // Made by the first cursor move; gone (null) once the page clears the strip.
    QPointer<QCPItemText> cursorText;
    QPointer<QCPItemLine> cursorLine;

    // Selected chart curves into the comparison plot, each on a left axis of its own; and back out.
    void addSelectedToComparison();
    void clearComparison();

public slots:
    void contextMenuRequest(QPoint pos) override;
    void selectionChangedByUser() override;
    void selectionChangedByUserQh();
    void myMoveEvent(QMouseEvent* event) override;
    void myMoveEventA(QMouseEvent* event) override;
    void on_btnReallocate_clicked();
    void GraphMoved();

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    void showCursor(double key);

    FastPanel* m_twin = nullptr;
};
