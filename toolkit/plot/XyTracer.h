#pragma once

#include <QBrush>
#include <QObject>
#include <QPen>
#include <QPointer>

class QCustomPlot;
class QCPItemText;
class QCPItemLine;
class QCPItemTracer;

// A cursor read-out on a plot: a tracer item, a text box and an arrow pointing at the point.
// Type 0 marks a key at the top edge, 1 a value at the right edge, 2 a graph's value at a key.
class XyTracer : public QObject
{
    Q_OBJECT
public:
    enum Type { KeyTracer = 0, ValueTracer = 1, DataTracer = 2 };

    XyTracer(QCustomPlot* plot, int type, QObject* parent = nullptr);
    ~XyTracer() override;

    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    void setStyle(const QPen& pen, const QColor& labelBackground);
    void setText(const QString& text);
    void setPrecision(int decimals);
    QString text() const;
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void removeItems();
    void updatePosition(double x, double y, double extra);

    QCPItemTracer* tracerItem() const { return m_tracer; }
    QCPItemText* labelItem() const { return m_label; }
    QCPItemLine* arrowItem() const { return m_arrow; }

private:
    bool m_interpolating = false;
    bool m_visible = true;
    int m_type = 0;
    // The plot owns the items; a tracer that outlives its plot (a sibling deleted first) has none.
    QPointer<QCustomPlot> m_plot;
    QCPItemText* m_label = nullptr;
    QCPItemLine* m_arrow = nullptr;
    QCPItemTracer* m_tracer = nullptr;
    int m_precision = -1;
};
