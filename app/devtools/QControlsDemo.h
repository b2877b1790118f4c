#pragma once

#include <QWidget>

class QGridLayout;

// A sheet of standard controls, enabled and disabled, for judging a style sheet.
class QControlsDemo : public QWidget
{
    Q_OBJECT

public:
    explicit QControlsDemo(QWidget* parent = nullptr);

private:
    QGridLayout* grid;
};
