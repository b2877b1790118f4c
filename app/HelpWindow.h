#pragma once

#include <QDialog>

namespace Ui {
class HelpWindow;
}

// The licence notice of the libraries the program is built on.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The notice as rich text: built from the libraries this build links and the Qt it runs on.
    static QString licenceNotice();

private:
    Ui::HelpWindow* ui;
};
