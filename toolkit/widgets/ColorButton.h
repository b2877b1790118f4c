#pragma once

#include <QColor>
#include <QPushButton>

class QLabel;

// A push button filled with a colour swatch; a click opens the colour dialog.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr, const QColor& color = QColor());

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setShowAlphaChannel(bool show);
    QLabel* swatch() const { return m_swatch; }

signals:
    void onColorChanged(QColor color);

public slots:
    void btnClicked();

private:
    void showSwatch();

    QColor m_color;
    bool m_showAlpha = false;
    QLabel* m_swatch = nullptr;
};
