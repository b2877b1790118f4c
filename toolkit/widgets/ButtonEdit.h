#pragma once

#include <QLineEdit>

class QPushButton;

// A line edit with a button at its right end; the button's clicks are forwarded.
class ButtonEdit : public QLineEdit
{
    Q_OBJECT

public:
    ButtonEdit(const QString& text, QWidget* parent = nullptr);
    ButtonEdit(const QIcon& icon, QWidget* parent = nullptr);

    QPushButton* button() const { return m_button; }

signals:
    void buttonClicked(bool checked);

private:
    void initButton();

    QPushButton* m_button = nullptr;
};
