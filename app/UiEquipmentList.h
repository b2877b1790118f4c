#pragma once

#include <QListWidget>

class UiEquipmentListItem;

// The device cards of the project, one per row.
class UiEquipmentList : public QListWidget
{
    Q_OBJECT

public:
    explicit UiEquipmentList(QWidget* parent = nullptr);

    void addItem(const QString& text, const QString& iconPath, const QString& id, const QString& alias = QString());
    // The card of id shows its alias, "-" and ip.
    void updateItem(const QString& id, const QString& ip);
    QListWidgetItem* findItem(const QString& id) const;
    UiEquipmentListItem* card(const QString& id) const;

public slots:
    bool connectEquip(QString id, bool connect);
    void deleteEquip(QString id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onItemClicked(QListWidgetItem* item);
};
