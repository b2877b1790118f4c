#pragma once

#include <QWidget>

class QGridLayout;

// The four starts of the welcome page (device, analysis, test, open) with their steps.
class UiPjNewGrid : public QWidget
{
    Q_OBJECT

public:
    explicit UiPjNewGrid(QWidget* parent = nullptr);

private:
    QGridLayout* grid;
};
