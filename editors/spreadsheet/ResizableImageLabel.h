#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>

// A picture floating over the spreadsheet grid (a child of the grid's viewport). It belongs to one
// cell, whose image record (user role) it writes back whenever the left button is released: the
// offset from the cell's corner and the shown size. Dragged anywhere; resized from eight handles
// that show while it has the focus; every resize scales from the picture last given.
class ResizableImageLabel : public QLabel
{
    Q_OBJECT

public:
    enum ResizeHandle { None = 0, TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right };

    explicit ResizableImageLabel(QWidget* parent);
    ~ResizableImageLabel() override;

    void setPixmap(const QPixmap& pixmap);
    ResizeHandle handleAt(const QPoint& pos) const;
    void updateCellData();

    int row = -1;
    int col = -1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QCursor cursorFor(ResizeHandle handle) const;

    bool dragging = false;
    bool resizing = false;
    QPoint dragStartGlobal;
    QRect dragStartGeometry;
    QPoint resizeStartGlobal;
    QRect resizeStartGeometry;
    ResizeHandle currentHandle = None;
    int handleSize = 6;
    QPixmap originalPixmap;
};
