#pragma once

#include <QWidget>

class QGridLayout;

// Rows of framed labels whose heights are dragged with the mouse at the bottom edge of a row.
// Nothing in the program creates it.
class ResizableGridWidget : public QWidget
{
    Q_OBJECT

public:
    ResizableGridWidget();
    ~ResizableGridWidget() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setupGrid();

    QGridLayout* gridLayout = nullptr;
    int resizingRow = -1;
    int lastY = 0;
};
