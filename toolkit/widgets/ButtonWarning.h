#pragma once

#include <QPushButton>

// Addressed by class name in the theme's style sheets; behaves exactly like QPushButton.
class ButtonWarning : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};
