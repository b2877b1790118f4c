#pragma once

#include "analysis/HarmonicAnalysis.h"

#include <QWidget>

// Bars of the interharmonics found, with amplitude above and frequency below.
class InterharmonicWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InterharmonicWidget(QWidget* parent = nullptr);

    void setData(const QList<Interharmonic>& interharmonics, double fundamental);
    const QList<Interharmonic>& interharmonics() const { return m_interharmonics; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Interharmonic> m_interharmonics;
    double m_fundamental = 50.0;
};
