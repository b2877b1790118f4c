#pragma once

#include <QPushButton>

// The button at the left end of the ribbon's tab row.
class SARibbonApplicationButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SARibbonApplicationButton(QWidget* parent = nullptr);
    explicit SARibbonApplicationButton(const QString& text, QWidget* parent = nullptr);
};
