#pragma once

#include <QDialog>

namespace Ui {
class frmInputBox;
}

// A frameless dialog that asks for one line of text.
class frmInputBox : public QDialog
{
    Q_OBJECT

public:
    explicit frmInputBox(QWidget* parent = nullptr);
    ~frmInputBox() override;

    void setPrompt(const QString& text);
    QString getValue() const { return value; }

private slots:
    void on_btnOk_clicked();

private:
    void setUpWindow();

    Ui::frmInputBox* ui = nullptr;
    QString value;
};
