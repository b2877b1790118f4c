#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <qcustomplot.h>

// Translucent band over all rows of a QCPHighChart. Its edges are kept as widget pixels and as
// key-axis coordinates; pages read leftKey/rightKey and restyle the six items directly.
class QCPHighSelectRange : public QCPLayerable
{
    Q_OBJECT
public:
    explicit QCPHighSelectRange(QCPAxisRect* rect);

    void setPixelRange(double leftPixel, double rightPixel);
    void updateItems();
    bool handleMousePress(QMouseEvent* event);
    bool handleMouseMove(QMouseEvent* event);
    bool handleMouseRelease();

    void setPenColor(const QColor& color) { penColor_ = color; }
    QColor penColor() const { return penColor_; }
    void setBrushColor(const QColor& color) { brushColor_ = color; }
    QColor brushColor() const { return brushColor_; }

    // Keys and values of one graph from the last point before the band up to the first after it.
    QPair<QVector<double>, QVector<double>> graphDataInRange(int row, int graphIndex) const;

    bool needUpdate = false;
    double leftPixel = 0;
    double rightPixel = 0;
    double leftKey = 0;
    double rightKey = 0;
    QPointer<QCPItemText> startLabel;
    QPointer<QCPItemLine> startLine;
    QPointer<QCPItemText> endLabel;
    QPointer<QCPItemLine> endLine;
    QPointer<QCPItemLine> bracketLine;
    QPointer<QCPItemText> widthLabel;
    int hitPart = 0;
    bool dragging = false;
    bool dragStarted = false;
    QPoint pressPos;
    bool pressed = false;
    double pressLeft = 0;
    double pressRight = 0;

signals:
    void reSizer(QString text);

public slots:
    void on_mouse_wheel_in_plot(QWheelEvent* event);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    static QCPAxis* keyAxisOf(QCustomPlot* plot);
    bool hasLayer() const;
    bool itemsComplete() const;
    void refreshItems();
    QCPItemText* makeText(const QMargins& padding);
    QCPItemLine* makeLine();

    QColor penColor_ {100, 100, 100, 100};
    QColor brushColor_ {120, 120, 120, 150};
};
