#pragma once

#include <QFrame>
#include <QPoint>
#include <QPointer>

class QLabel;
class QMimeData;
class QVBoxLayout;

// One row of the channel column: a chip per graph of the row between two stretches. Chips are
// pressed to select, double-clicked to delete and dragged onto another bar to move the graph.
class ChannelBar : public QFrame
{
    Q_OBJECT
public:
    explicit ChannelBar(QWidget* parent = nullptr);

    int index = 0;
    int count = 0;
    QPoint pressPos;
    QPointer<QLabel> pressedLabel;
    QVBoxLayout* layout = nullptr;

    // A bar that its column drops while the bar's own drag is still running (the drop moved its
    // last chip away) must outlive the drag; it deletes itself once the drag has ended.
    void dispose();

    // What a drop of `source`'s pressed chip does on this bar; false when it is refused.
    bool takeChipFrom(ChannelBar* source);
    static bool isChannelDrag(const QMimeData* mime);

signals:
    void GraphChannelMoved(int from, int to, QString name);
    void GraphChannelSelected(QLabel* label);
    void GraphDeleteSelected(QLabel* label);
    void heightChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QLabel* chipAt(const QPointF& pos) const;
    void startDrag();

    bool dragRunning = false;
    bool disposeAfterDrag = false;
};
