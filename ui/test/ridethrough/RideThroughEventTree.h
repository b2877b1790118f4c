#pragma once

#include <QTreeWidget>

#include <functional>

// The event list of a ride-through page: a tree whose top-level rows carry a delete cell (a cross drawn
// by RideThroughDeleteDelegate) and a branch triangle. A left press on a delete cell calls deleteCallback
// with the row and changes nothing else; a press in the indentation of a top-level row toggles its
// expansion without selecting it.
class RideThroughEventTree : public QTreeWidget
{
public:
    explicit RideThroughEventTree(QWidget* parent = nullptr);
    ~RideThroughEventTree() override;

    // Row of the top-level delete cell under point (viewport coordinates), -1 when there is none.
    int deleteCellRow(const QPoint& point) const;

    int deleteColumn = -1;
    std::function<void(int row)> deleteCallback;
    bool pressToggledExpansion = false;
    int hoveredDeleteRow = -1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};
