#pragma once

#include "analysis/HarmonicAnalysis.h"

#include <QWidget>

// Bars of harmonic amplitudes: the fundamental in blue, odd orders in orange, even ones in green,
// each with its amplitude above and its frequency below.
class HarmonicBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HarmonicBarWidget(QWidget* parent = nullptr);

    void setData(const QList<HarmonicAmplitude>& harmonics, double fundamental);
    const QList<HarmonicAmplitude>& harmonics() const { return m_harmonics; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<HarmonicAmplitude> m_harmonics;
    double m_fundamental = 50.0;
};
