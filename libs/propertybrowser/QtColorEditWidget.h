#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QToolButton;

// The colour editor of the property browser: a swatch with the colour's text and a "..." button
// that opens the colour dialog (alpha shown).
class QtColorEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QtColorEditWidget(QWidget* parent = nullptr);

    QColor value() const { return m_colour; }
    void setValue(const QColor& colour);
    QToolButton* button() const { return m_button; }

signals:
    void valueChanged(const QColor& colour);

private:
    void choose();

    QColor m_colour;
    QLabel* m_swatch;
    QLabel* m_text;
    QToolButton* m_button;
};
