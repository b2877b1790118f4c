#pragma once

#include <QDialog>

namespace Ui {
class ExportType;
}

// Choice of a sampling interval for a data export (one value per 1 .. 12800 samples).
class ExportType : public QDialog
{
    Q_OBJECT

public:
    explicit ExportType(QWidget* parent = nullptr);
    ~ExportType() override;

private:
    Ui::ExportType* ui;
};
