#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class DialogPara;
}

// Edits one parameter of a parameter tree: its name (a letter or Chinese character first, then
// up to eleven letters, Chinese characters, digits or hyphens), its analyser function text
// ("SCPI") and its curve colour. OK is offered only while the name is acceptable.
class DialogPara : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPara(QWidget* parent = nullptr);
    ~DialogPara() override;

    // {name, text, colour as eight hex digits with alpha ff}
    QStringList getPara() const;
    // The same three entries; a colour that is no hex number of 32 bits gives black.
    void setPara(const QStringList& para);

    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* lineEdit_2 = nullptr;
    QPushButton* btnColor = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

public slots:
    void on_btnColor_clicked();
    void on_buttonBox_accepted();

private:
    void showColour(const QColor& colour);
    void updateOk();

    Ui::DialogPara* ui;
    QColor m_colour;
};
