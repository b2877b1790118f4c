#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

// The backstage's option form (nothing reads or stores it).
class UiPjOption : public QWidget
{
    Q_OBJECT

public:
    explicit UiPjOption(QWidget* parent = nullptr);

    QComboBox* screenshotMode;
    QComboBox* copyImported;
    QLineEdit* temporaryPath;
    QLineEdit* fileSize;
};
