#pragma once

#include "iec/flicker/FlickerForm.h"

#include <QWidget>

class QTableWidget;

// The IEC flicker command panel of the analyser settings forms: a window of its own on which
// every control change becomes one ":IEC:FLICKER:" command line on sendCmdS (its owner writes it
// to the analyser and fills the result table DataLog with the replies). It exports DataLog as CSV.
class PowerTest : public QWidget
{
    Q_OBJECT

public:
    explicit PowerTest(QWidget* parent = nullptr);
    ~PowerTest() override;

    Ui_PowerTest* form() const { return flicker.ui(); }
    // Writes the table as text in the system's code page, whole or not at all; false with the
    // system's reason in *reason (when not null) when the file cannot be written.
    static bool exportTableCsv(QTableWidget* table, const QString& fileName, QString* reason = nullptr);

signals:
    void sendCmdS(QString line);

private slots:
    void on_RatedFrequency_currentTextChanged(const QString& text);
    void on_RatedFrequency_2_currentTextChanged(const QString& text);
    void on_iplineEdit_2_textChanged(const QString& text);
    void on_START_clicked();
    void on_STOP_clicked();
    void on_RESET_clicked();
    void on_pushButton_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_2_clicked();

private:
    void send(const QString& line);

    FlickerForm flicker;
};
