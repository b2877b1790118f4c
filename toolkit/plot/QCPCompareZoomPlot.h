#pragma once

#include <qcustomplot.h>

// A plot comparing curves of different units on several value axes of axis rect 0. A click on a
// curve or near a value-axis side brings that curve to the front and points drag and wheel at its
// value axis; a click on empty area returns to panning time.
class QCPCompareZoomPlot : public QCustomPlot
{
public:
    explicit QCPCompareZoomPlot(QWidget* parent = nullptr);

    void resetActivePlottable();

    QCPAbstractPlottable* activePlottable = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void forgetRemovedActive();
    bool inRightZone(QCPAxisRect* rect, double x) const;
    bool inLeftZone(QCPAxisRect* rect, double x) const;
    QCPAxis* edgeAxis(QCPAxisRect* rect, double x) const;
    void activate(QCPAbstractPlottable* plottable);
};
