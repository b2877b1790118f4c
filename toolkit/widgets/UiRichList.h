#pragma once

#include <QWidget>

class QVBoxLayout;

// A vertical list of clickable rows (UiRichListItem); a click reports the row's title and info
// as they were when the row was added.
class UiRichList : public QWidget
{
    Q_OBJECT

public:
    explicit UiRichList(QWidget* parent = nullptr);

    void addItem(const QString& title, const QString& info, const QString& iconPath);
    void clear();
    int count() const;

signals:
    void item_clicked(QString title, QString info);

private:
    QVBoxLayout* m_layout = nullptr;
};
