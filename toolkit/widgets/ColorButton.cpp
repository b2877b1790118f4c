/*
 * Shows the current colour as a swatch and lets the user pick another. A click runs the dialog,
 * and an accepted colour goes through setColor, the same path callers use, which repaints the
 * swatch and emits the signal.
 */
#include "toolkit/widgets/ColorButton.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ColorButton::ColorButton(QWidget* parent, const QColor& color)
    : QPushButton(parent), m_color(color)
{
    connect(this, &QPushButton::clicked, this, &ColorButton::btnClicked);
    m_swatch = new QLabel(this);
    // Stretches the fixed 100 x 100 pixmap to whatever size the label has.
    m_swatch->setScaledContents(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_swatch);
    showSwatch();
}

void ColorButton::showSwatch()
{
    QPixmap pixmap(100, 100);
    pixmap.fill(m_color);
    m_swatch->setPixmap(pixmap);
}

void ColorButton::setColor(const QColor& color)
{
    setText(QString());
    m_color = color;
    showSwatch();
    emit onColorChanged(color);
}

void ColorButton::setShowAlphaChannel(bool show)
{
    m_showAlpha = show;
}

void ColorButton::btnClicked()
{
    QColorDialog::ColorDialogOptions options;
    if (m_showAlpha)
        options |= QColorDialog::ShowAlphaChannel;
    const QColor chosen = QColorDialog::getColor(m_color, this, text(), options);
    // A cancelled dialog returns an invalid colour, which leaves the button unchanged.
    if (chosen.isValid())
        setColor(chosen);
}
