#pragma once

#include <QDialog>

class QSpinBox;

// Asks for the rows and columns of a table to insert (1 to 100 each, 6 by 6 at first).
class TableSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TableSizeDialog(QWidget* parent = nullptr);

    QSpinBox* rowsSpin = nullptr;
    QSpinBox* colsSpin = nullptr;
};
