/*
 * Shows a three-by-two grid of framed labels and lets a left-button drag change the minimum height
 * of one row. The press picks the row by its bottom edge, with a tolerance of 4 pixels; moves then
 * apply the vertical distance, and the release puts the row back to -1, which makes moves idle.
 */
#include "editors/spreadsheet/ResizableGridWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

ResizableGridWidget::ResizableGridWidget()
{
    setupGrid();
}

ResizableGridWidget::~ResizableGridWidget() = default;

void ResizableGridWidget::setupGrid()
{
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(5);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* label = new QLabel(tr("Row %1, Col %2").arg(r).arg(c), this);
            label->setFrameStyle(QFrame::Box);
            label->setAlignment(Qt::AlignCenter);
            gridLayout->addWidget(label, r, c);
        }
    setLayout(gridLayout);
}

void ResizableGridWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int y = event->position().toPoint().y();
    int top = 0;
    for (int r = 0; r < gridLayout->rowCount(); ++r) {
        const int bottom = top + gridLayout->rowMinimumHeight(r);
        if (qAbs(bottom - y) <= 4) {
            resizingRow = r;
            lastY = y;
            return;
        }
        top = bottom;
    }
}

void ResizableGridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (resizingRow < 0)
        return;
    const int y = event->position().toPoint().y();
    // Measured from the last accepted position, so lastY advances only with the height: 40 at y
    // 100 becomes 50 at y 110.
    const int height = gridLayout->rowMinimumHeight(resizingRow) + (y - lastY);
    if (height > 10) {
        gridLayout->setRowMinimumHeight(resizingRow, height);
        lastY = y;
    }
}

void ResizableGridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    resizingRow = -1;
}
