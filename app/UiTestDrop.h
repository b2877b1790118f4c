#pragma once

#include <QLabel>

// A label that collects dropped data-source descriptions ("Data/Source"), one per line.
class UiTestDrop : public QLabel
{
    Q_OBJECT

public:
    explicit UiTestDrop(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
