#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The small modal "please wait" window shown while the GUI thread works on something that takes
// seconds. It does no work itself: its user sets the texts and the range, drives the bar and closes
// it. keepRunning is the user's way to ask stoppable work to end (Stop or closing the window).
class messgeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit messgeWindow(QWidget* parent = nullptr);
    ~messgeWindow() override;

    QLabel* label = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* stopButton = nullptr;
    int keepRunning = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
};
