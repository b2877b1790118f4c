#pragma once

#include <QWidget>

class QLabel;
class UiEquipmentListItemBar;

// The card of a device: button bar, model icon and title, top to bottom.
class UiEquipmentListItemRect : public QWidget
{
    Q_OBJECT

public:
    UiEquipmentListItemRect(const QString& text, const QString& iconPath, const QString& id,
                            QWidget* parent = nullptr);

    void setTitle(const QString& text);
    QString title() const;
    UiEquipmentListItemBar* bar() const { return itemBar; }

private:
    UiEquipmentListItemBar* itemBar;
    QLabel* titleLabel;
};
