#pragma once

#include "analysis/HarmonicAnalysis.h"

#include <QWidget>

// THD over time as a filled line, with its peak written above.
class ThdTrendWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ThdTrendWidget(QWidget* parent = nullptr);

    void setData(const QList<ThdPoint>& points);
    const QList<ThdPoint>& points() const { return m_points; }
    // "Peak THD = ..% @ .. s" as drawn for the current points.
    QString peakText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ThdPoint> m_points;
};
