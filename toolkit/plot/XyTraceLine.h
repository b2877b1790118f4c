#pragma once

#include <QObject>
#include <QPointer>

class QCustomPlot;
class QCPItemText;
class QCPItemStraightLine;

// The cursor itself: a dashed vertical line lettered at its top (type 0), a dashed horizontal
// line (type 1), or both (type 2). Successive vertical lines of the process are lettered A, B, ...
class XyTraceLine : public QObject
{
public:
    enum Type { VerticalLine = 0, HorizontalLine = 1, Both = 2 };

    XyTraceLine(QCustomPlot* plot, int type, QObject* parent = nullptr);
    ~XyTraceLine() override;

    void initLines();
    void updatePosition(double x, double y);

    QCPItemText* label() const { return m_label; }
    QCPItemStraightLine* verticalLine() const { return m_vertical; }
    QCPItemStraightLine* horizontalLine() const { return m_horizontal; }

    static QString markerLetter(int count);
    // The next vertical line is lettered "A" again.
    static void resetLetters();

private:
    QCPItemText* m_label = nullptr;
    QCPItemStraightLine* m_vertical = nullptr;
    int m_type = 0;
    // The plot owns the items; a line that outlives its plot (a sibling deleted first) has none.
    QPointer<QCustomPlot> m_plot;
    QCPItemStraightLine* m_horizontal = nullptr;
};
