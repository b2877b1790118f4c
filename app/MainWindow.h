#pragma once

#include <QMainWindow>

class MainWindow;

// The one main window of the process; set in its constructor, never cleared.
extern MainWindow* theMainWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
};
