#pragma once

#include <QMainWindow>

// The CSV curve viewer window. Its table and plot are not built yet.
class UiInput : public QMainWindow
{
    Q_OBJECT

public:
    explicit UiInput(QWidget* parent = nullptr);

    // Not built yet: says so and reads nothing.
    bool loadCsvFile(const QString& path, bool newFile);

private:
    bool refuse(const QString& path);
};
