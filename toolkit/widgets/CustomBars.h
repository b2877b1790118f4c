#pragma once

#include <qcustomplot.h>

// Bars that write each bar's value beside the bar (above it for bars on a bottom key axis) while
// showValue is non-zero.
class CustomBars : public QCPBars
{
public:
    CustomBars(QCPAxis* keyAxis, QCPAxis* valueAxis);

    int textAlignment() const { return m_textAlignment; }
    double spacing() const { return m_spacing; }
    QFont font() const { return m_font; }
    void setTextAlignment(int alignment);
    void setSpacing(double spacing);
    void setFont(const QFont& font);

    void draw(QCPPainter* painter) override;

    int showValue = 1;

    // The value as it is written beside its bar.
    static QString valueText(double value);
    // Where the value text of a bar goes, by the side the key axis sits on.
    static QRectF labelRect(const QRectF& bar, const QSizeF& text, QCPAxis::AxisType keyAxisType, double spacing);

private:
    int m_textAlignment = Qt::AlignCenter;
    double m_spacing = 5.0;
    QFont m_font{QStringLiteral("sans serif"), 8};
};
