/*
 * Shows a colour as swatch and text and lets the user pick another in a dialog. Both the
 * constructor and the dialog's result go through setValue, which keeps field, swatch and text in
 * step.
 */
#include "libs/propertybrowser/QtColorEditWidget.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

QtColorEditWidget::QtColorEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_swatch(new QLabel(this))
    , m_text(new QLabel(this))
    , m_button(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    m_swatch->setFixedSize(16, 16);
    m_button->setText(QStringLiteral("..."));
    m_button->setFixedWidth(20);
    layout->addWidget(m_swatch);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_button);
    // Keeps the cell underneath from showing through the editor.
    setAutoFillBackground(true);
    connect(m_button, &QToolButton::clicked, this, &QtColorEditWidget::choose);
    setValue(QColor());
}

// Emits nothing, so code can load a value without it looking like a user's edit. Opaque red gives
// the style colour #ffff0000 and the text "[255, 0, 0] (255)"; an invalid colour leaves swatch and
// text empty.
void QtColorEditWidget::setValue(const QColor& colour)
{
    m_colour = colour;
    m_swatch->setStyleSheet(colour.isValid() ? QStringLiteral("background-color: %1; border: 1px solid gray;")
                                                   .arg(colour.name(QColor::HexArgb))
                                             : QStringLiteral("border: 1px solid gray;"));
    m_text->setText(colour.isValid() ? QStringLiteral("[%1, %2, %3] (%4)")
                                           .arg(colour.red())
                                           .arg(colour.green())
                                           .arg(colour.blue())
                                           .arg(colour.alpha())
                                     : QString());
}

void QtColorEditWidget::choose()
{
    const QColor chosen = QColorDialog::getColor(m_colour.isValid() ? m_colour : QColor(Qt::white), this, QString(),
                                                 QColorDialog::ShowAlphaChannel);
    // Cancelling returns an invalid colour; that and an unchanged choice end here without a
    // signal.
    if (!chosen.isValid() || chosen == m_colour)
        return;
    setValue(chosen);
    emit valueChanged(chosen);
}
