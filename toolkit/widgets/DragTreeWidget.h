#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeWidget>

class QLabel;

// The tree of data sources beside a plot panel. Items of type 2 and above are dragged out in the
// "Data/Source" format; the tree also accepts that format, both for items moved inside it and for
// items coming from another tree. Type 0 is a root heading, type 1 a group.
class DragTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DragTreeWidget(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Drags start only from this class's own mouse handling, never from the view's.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool isInside(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor) const;
    // The pressed item, or none once the page has removed it from the tree.
    QTreeWidgetItem* livePressedItem();

    QPoint dragStartPoint{0, 0};
    QTreeWidgetItem* pressedItem = nullptr;
    QPersistentModelIndex pressedIndex;
    QLabel* dragLabel = nullptr;
    bool dragAllowed = true;
};
