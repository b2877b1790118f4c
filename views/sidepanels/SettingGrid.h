#pragma once

#include <QGridLayout>

class QWidget;

// The grid of a side-panel setting page: the content metrics of the application settings, labels
// in column 0, controls in columns 1 and 2, and a stretching column 3 that keeps them at the left.
class SettingGrid : public QGridLayout
{
public:
    explicit SettingGrid(QWidget* page);

    // Label text in column 0 of row; control (when given) in column 1.
    void addRow(int row, const QString& label, QWidget* control = nullptr, Qt::Alignment alignment = {});
};
