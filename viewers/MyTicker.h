#pragma once

#include <qcustomplot.h>

class DataStorage;
class QTableWidget;

// Time labels of the plain viewer's curve axes: the key k names stored row floor(k), whose first
// field is the label. A text of three blank-separated parts (date, time, milliseconds) reads as
// the date over "time.ms"; any other text has its blanks turned into line breaks.
class MyTicker : public QCPAxisTickerFixed
{
public:
    MyTicker(QTableWidget* table, DataStorage* storage, int mode);

    // The label text of a row's time text (a text too long for a label is cut).
    static QString labelOf(const QString& time);
    static constexpr int kLabelChars = 64;

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

    QTableWidget* m_table = nullptr;
    DataStorage* m_storage = nullptr;
    int m_mode = 0;
};
