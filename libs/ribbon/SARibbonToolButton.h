#pragma once

#include <QToolButton>

// A large ribbon button: icon on top, text below, following its action (visibility included).
class SARibbonToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit SARibbonToolButton(QAction* action, QWidget* parent = nullptr);

    void setWordWrap(bool on);
    bool wordWrap() const;

protected:
    void actionEvent(QActionEvent* event) override;

private:
    void syncWithAction();

    bool wrap = false;
};
