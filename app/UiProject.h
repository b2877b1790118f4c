#pragma once

#include <QWidget>

class QNavigationWidget;

// The backstage page behind the ribbon's application button: Information, Open, Save, Save as,
// Close and Option. Choosing an entry runs its command and returns to "Information".
class UiProject : public QWidget
{
    Q_OBJECT

public:
    explicit UiProject(QWidget* parent = nullptr);

    QNavigationWidget* navigation() const { return nav; }

private:
    void runEntry(int index);
    void closePrompt();

    QNavigationWidget* nav;
    bool returning = false;
};
