/*
 * Places a label inside a line edit by giving the edit a layout of its own and widening its text
 * margin by the label's width.
 */
#include "toolkit/widgets/FixEdit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

FixEdit::FixEdit(const QString& text, bool left, QWidget* parent)
    : QLineEdit(parent)
{
    m_label = new QLabel(text);
    placeLabel(left);
}

FixEdit::FixEdit(const QIcon& icon, bool left, QWidget* parent)
    : QLineEdit(parent)
{
    m_label = new QLabel;
    // The icon may offer less than 32 by 32, and the label then takes that smaller size.
    const QSize size = icon.actualSize(QSize(32, 32), QIcon::Normal, QIcon::Off);
    m_label->setPixmap(icon.pixmap(size, QIcon::Normal, QIcon::Off));
    placeLabel(left);
}

void FixEdit::placeLabel(bool left)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    // Measured once, so the label needs its text or pixmap before this call.
    const int width = m_label->sizeHint().width();
    if (left) {
        layout->addWidget(m_label);
        layout->addStretch();
        layout->setAlignment(Qt::AlignLeft);
        setTextMargins(width, 0, 0, 0);
    } else {
        layout->addStretch();
        layout->addWidget(m_label);
        layout->setAlignment(Qt::AlignRight);
        setTextMargins(0, 0, width, 0);
    }
    // Makes the edit the label's parent, which then deletes it.
    setLayout(layout);
}
