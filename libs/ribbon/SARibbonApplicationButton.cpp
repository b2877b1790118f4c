/*
 * Sets up a flat push button that takes no focus from clicks or Tab and stretches to its row's
 * height.
 */
#include "libs/ribbon/SARibbonApplicationButton.h"

SARibbonApplicationButton::SARibbonApplicationButton(QWidget* parent)
    : SARibbonApplicationButton(QString(), parent)
{
}

SARibbonApplicationButton::SARibbonApplicationButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}
