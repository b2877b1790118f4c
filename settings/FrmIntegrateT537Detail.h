#pragma once

#include "settings/engine/RtTimeParts.h"

#include <QDialog>
#include <QList>

namespace Ui {
class FrmIntegrateT537Detail;
}
class QDateTimeEdit;
class QLineEdit;
class QWidget;

// The integration detail dialog of the T537 and T573 settings forms: per element (1 to 8) the
// integration timer and the real-time integration window. "Unified Control" makes row 1 stand for
// every element: the other rows are closed and take row 1's values. It holds no commands; the form
// fills the rows, runs it and reads the rows back.
class FrmIntegrateT537Detail : public QDialog
{
    Q_OBJECT
public:
    explicit FrmIntegrateT537Detail(QWidget* parent = nullptr);
    ~FrmIntegrateT537Detail() override;

    void setElementCount(int n);
    int elementCount() const { return m_rows; }
    void setTimer(int k, int hours, int minutes, int seconds);
    void timer(int k, int* hours, int* minutes, int* seconds) const;
    void setRtStart(int k, int year, int month, int day, int hour, int minute, int second);
    void setRtEnd(int k, int year, int month, int day, int hour, int minute, int second);
    void rtStart(int k, RtTimeParts* parts) const;
    void rtEnd(int k, RtTimeParts* parts) const;
    bool isUnified() const;
    void setUnified(bool on);
    void applyUnifiedState();
    void copyFirstToAll();

public slots:
    void accept() override;

private slots:
    void on_chkIntUnified_toggled(bool checked);

private:
    struct Row
    {
        QLineEdit* hours = nullptr;
        QLineEdit* minutes = nullptr;
        QLineEdit* seconds = nullptr;
        QDateTimeEdit* start = nullptr;
        QDateTimeEdit* end = nullptr;
        QList<QWidget*> widgets;
    };

    const Row* row(int k) const;
    QString timerRefusal() const;
    static void setEdit(QDateTimeEdit* edit, int year, int month, int day, int hour, int minute, int second);
    static void readEdit(const QDateTimeEdit* edit, RtTimeParts* parts);

    Ui::FrmIntegrateT537Detail* ui = nullptr;
    int m_rows = 8;
    bool m_guard = false;
    Row m_row[8];
};
