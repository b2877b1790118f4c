#pragma once

#include <QMainWindow>

// The harmonic CSV curve viewer window. Its table and plot are not built yet.
class UiInputHarm : public QMainWindow
{
    Q_OBJECT

public:
    explicit UiInputHarm(QWidget* parent = nullptr);

    // Not built yet: says so and reads nothing.
    bool loadHarmonicCsv(const QString& path);

private:
    bool refuse(const QString& path);
};
