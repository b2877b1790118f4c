#pragma once

#include <QWidget>

class QListWidget;
class QStackedWidget;

// A fixed-width list on the left whose rows select the pages of a stack on the right;
// row i of the list and page i of the stack belong together.
class QNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QNavigationWidget(QWidget* parent = nullptr);

    // iconPath: the row's icon file, or a theme icon's name (ActionIcon).
    void addTab(QWidget* page, const QString& text, const QString& toolTip = QString(),
                const QString& iconPath = QString());
    int insertTab(int index, QWidget* page, const QString& text, const QString& toolTip = QString(),
                  const QString& iconPath = QString());
    void removeTab(int index);
    void setTabText(int index, const QString& text);
    void setTabToolTip(int index, const QString& tip);

    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);

    QListWidget* listWidget() const { return list; }
    QStackedWidget* stackedWidget() const { return stack; }

signals:
    void currentIndexChanged(int index);

private slots:
    void changeTab(int index);

private:
    QListWidget* list = nullptr;
    QStackedWidget* stack = nullptr;
};
