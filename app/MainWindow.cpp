#include "app/MainWindow.h"

MainWindow* theMainWindow = nullptr;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    theMainWindow = this;
    setWindowTitle(QStringLiteral("Zantor"));
    resize(1280, 800);
}

MainWindow::~MainWindow() = default;
