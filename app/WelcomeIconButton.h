#pragma once

#include <QPushButton>

// A large shortcut button of the welcome page, drawn by its own style sheet.
class WelcomeIconButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};
