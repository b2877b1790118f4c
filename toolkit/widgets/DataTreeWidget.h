#pragma once

#include <QTreeWidget>

// A tree whose child items are dragged out as plain text (their column-0 text).
class DataTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DataTreeWidget(QWidget* parent = nullptr);

    static QPixmap dragPixmap(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
};
