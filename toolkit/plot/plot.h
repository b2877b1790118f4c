#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QCPHighChart;
class QCPItemText;
class QMouseEvent;
class XyTracer;
class XyTraceLine;

namespace Ui {
class plot;
}

// The live chart page of the instrument's waveform view: a stacked chart in a scroll area, a thin
// time-axis strip under it, a small tool frame and a cursor read-out that follows the mouse.
class plot : public QWidget
{
    Q_OBJECT
public:
    explicit plot(QWidget* parent = nullptr);
    ~plot() override;

    void clearTracers();
    void updateTracers(bool refresh);
    void autoScaleY();
    void loadCsv(const QString& path);

    XyTracer* valueTracer() const { return m_valueTracer; }
    const QList<XyTracer*>& graphTracers() const { return m_graphTracers; }
    XyTraceLine* cursorLine() const { return m_cursorLine; }
    QCPItemText* timeLabel() const { return m_timeLabel; }
    QPoint mousePos() const { return m_mousePos; }

    Ui::plot* ui = nullptr;
    bool m_tracker = true;
    bool m_autoY = false;

public slots:
    void myMoveEvent(QMouseEvent* event);
    void selectionChangedByUser();
    void on_chkTracker_stateChanged(int state);
    void on_chkLegend_stateChanged(int state);
    void on_chkAutoY_stateChanged(int state);
    void on_btnReallocate_clicked();

private:
    QString tickLabelAt(double key) const;
    void showCursorTime(double key);
    void initChart(QCPHighChart* chart);
    void initAxisWidget();
    static double typicalStep(const QString& path);

    XyTracer* m_valueTracer = nullptr;
    QList<XyTracer*> m_graphTracers;
    XyTraceLine* m_cursorLine = nullptr;
    QPointer<QCPItemText> m_timeLabel;
    QPoint m_mousePos {0, 0};
};
