#pragma once

#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// The data table of a motor test page, without widgets: a fixed number of rows and columns, column
// 0 the time of each row, every other column the trace of one channel. A trace is kept packed, as
// the single-precision values the analyser sent (four bytes a value), for the rows it reached; the
// time column is kept as its step, row i holding i x step. A cell exists where a value was stored:
// the rows a trace filled, and the time column once a retrieval has written it. A cell shows its
// value with three decimals and reads as the number that text says, so a curve drawn from the
// table, the read-out and the exports all give what the table shows.
//
// Thread-safe: a retrieval stores its traces from the thread pool while the page reads the cells.
// A stored trace is not changed again, only replaced; a reader takes it under the lock and reads
// it outside.
class MotorTraceTable
{
public:
    // columns and rows of the page's table; every cell emptied.
    void setShape(int columns, int rows);
    int columnCount() const;
    int rowCount() const;
    // Every cell emptied; the shape stays.
    void clear();
    // values into column (1 .. columns - 1) from row 0 on; values beyond the table's rows are not
    // kept, nor a column the table does not have.
    void setTrace(int column, QVector<float> values);
    // Column 0: rows 0 .. count - 1 hold row x step (as many as the table has).
    void setTimes(int count, double step);

    // The rows of column that hold a cell: rows 0 .. filledRows - 1.
    int filledRows(int column) const;
    bool hasCell(int row, int column) const;
    // The cell's text; a null string where there is no cell.
    QString text(int row, int column) const;
    // The cell's value as its text reads; 0 where there is no cell.
    double number(int row, int column) const;
    // One point (row, number) per cell of column, in row order.
    void points(int column, QVector<double>& keys, QVector<double>& values) const;
    // The values of a channel's column as they were stored; empty without a trace.
    QVector<float> trace(int column) const;

    // A value as a cell shows it, with three decimals.
    static QString cellText(double value);
    // The number that cellText(value) reads back as for a single-precision value, worked out
    // without the text: value x 1000 is exact in double precision, and the text rounds it to the
    // nearest whole number, halves away from zero, as std::round does.
    static double shownValue(double value);

private:
    using Trace = QSharedPointer<const QVector<float>>;
    Trace traceOf(int column) const;

    mutable QMutex m_mutex;
    int m_rows = 0;
    // Index = column; entry 0 stays empty (the time column).
    QVector<Trace> m_traces;
    int m_timeRows = 0;
    double m_step = 0.0;
};
