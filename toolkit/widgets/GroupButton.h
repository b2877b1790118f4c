#pragma once

#include <QTabBar>

// A tab bar without its base line, used as a row of exclusive buttons.
class GroupButton : public QTabBar
{
    Q_OBJECT

public:
    explicit GroupButton(QWidget* parent = nullptr);
};
