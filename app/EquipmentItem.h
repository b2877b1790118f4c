#pragma once

#include <QPushButton>

// A checkable type button of the wizards: information line, icon and title, top to bottom.
class EquipmentItem : public QPushButton
{
    Q_OBJECT

public:
    EquipmentItem(const QString& title, const QString& text, const QString& iconPath, QWidget* parent = nullptr);
};
