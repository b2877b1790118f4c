#pragma once

#include <QWidget>

// The content of the "Welcome" dock: the four starts and the recent projects.
class uiWelcome : public QWidget
{
    Q_OBJECT

public:
    explicit uiWelcome(QWidget* parent = nullptr);
};
