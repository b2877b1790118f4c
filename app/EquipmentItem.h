#pragma once

#include <QPushButton>

// A checkable type button of the wizards: information line, icon and title, top to bottom.
class EquipmentItem : public QPushButton
{
    Q_OBJECT

public:
    EquipmentItem(const QString& title, const QString& text, const QString& iconPath, QWidget* parent = nullptr);

    // A push button measures only its own text and icon, which a tile leaves empty; the tile's
    // labels decide its size instead.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
