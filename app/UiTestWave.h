#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QDialog;

// A waveform view with its tool bar around a drop target (kept for the test workspace's family;
// no page opens it).
class UiTestWave : public QWidget
{
    Q_OBJECT

public:
    explicit UiTestWave(QWidget* parent = nullptr);

    // Builds the export-options dialog; set by the library that provides it (exportOptionsDialogFactory).
    static std::function<QDialog*(QWidget* parent)>& exportDialogFactory();

private:
    void runExportDialog();

    QTimer timer;
    QString first;
    QString second;
};
