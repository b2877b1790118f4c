#pragma once

#include <QDialog>

namespace Ui {
class FrmIntegrateZ512Detail;
}
class QLineEdit;

// The integration timers of the Z512's four elements, one row per element (hours, minutes,
// seconds). "Unified Control" makes rows 2 to 4 follow row 1.
class FrmIntegrateZ512Detail : public QDialog
{
    Q_OBJECT
public:
    explicit FrmIntegrateZ512Detail(QWidget* parent = nullptr);
    ~FrmIntegrateZ512Detail() override;

    // Rows 0 to 3; other rows are ignored (rowTimer gives 0:0:0 for them).
    void setRowTimer(int row, int hours, int minutes, int seconds);
    void rowTimer(int row, int& hours, int& minutes, int& seconds) const;
    void setUnified(bool unified);
    void updateRowEnables();

    Ui::FrmIntegrateZ512Detail* ui = nullptr;

private slots:
    void on_chkIntUnified_toggled(bool checked);
    void onUnifiedTimerEdited();

private:
    QLineEdit* edit(int row, int part) const;
    void copyRowOne();
};
