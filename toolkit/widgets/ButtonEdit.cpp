/*
 * Lays a button over the right end of a line edit. Both constructors create the button and then
 * call initButton, which needs m_button to be set.
 */
#include "toolkit/widgets/ButtonEdit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

ButtonEdit::ButtonEdit(const QString& text, QWidget* parent)
    : QLineEdit(parent)
{
    m_button = new QPushButton(text);
    initButton();
}

ButtonEdit::ButtonEdit(const QIcon& icon, QWidget* parent)
    : QLineEdit(parent)
{
    m_button = new QPushButton(icon, QString());
    m_button->setFlat(true);
    initButton();
}

void ButtonEdit::initButton()
{
    connect(m_button, &QPushButton::clicked, this, &ButtonEdit::buttonClicked);
    // Without this, a click would take keyboard focus away from the text.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    QSizePolicy policy = m_button->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    m_button->setSizePolicy(policy);

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_button);
    layout->setAlignment(Qt::AlignRight);
    setLayout(layout);
    // Reserves the button's width so that typed text does not run underneath it.
    setTextMargins(0, 0, m_button->sizeHint().width(), 0);
}
