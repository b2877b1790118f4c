#pragma once

#include <QDialog>

class QComboBox;
class QProgressBar;
class QTextBrowser;

// Standard and program widgets side by side, command runner, message-box samples and
// information on the Qt build, the system and the screens.
class WidgetGallery : public QDialog
{
    Q_OBJECT

public:
    explicit WidgetGallery(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

public slots:
    void changeStyle(const QString& styleName);
    void advanceProgressBar();
    void helpOnCurrentWidget();
    void updateSystemInfo();

private:
    QWidget* buttonsGroup();
    QWidget* inputsGroup();
    QWidget* itemViewTabs();
    QWidget* textToolBox();

    QProgressBar* progressBar;
    QTextBrowser* systemInfoTextBrowser;
    QComboBox* cmdComboBox;
};
