#pragma once

#include <qcustomplot.h>

class QCPHighSelectRange;

// The plot of a QCPHighChart: hands mouse events to the selection band first and points the
// wheel at the row under the cursor.
class QCPHighPlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit QCPHighPlot(QWidget* parent = nullptr);

    QCPHighSelectRange* selectRange = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
