/*
 * Stores the traces and the time step under one mutex and works out cell texts and numbers on
 * request. Readers copy a shared pointer to an immutable trace under the lock and read it
 * afterwards, so a long read does not hold up a writer. The mutex is not recursive: no method may
 * call another locking method while it holds the lock.
 */
#include "ui/test/motor/engine/MotorTraceTable.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

void MotorTraceTable::setShape(int columns, int rows)
{
    const QMutexLocker lock(&m_mutex);
    // Never negative, which keeps the bounds of the clamp in setTimes in order.
    m_rows = std::max(rows, 0);
    // New null pointers replace the old traces; a reader that still holds one keeps it alive.
    m_traces = QVector<Trace>(std::max(columns, 0));
    m_timeRows = 0;
    m_step = 0.0;
}

int MotorTraceTable::columnCount() const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_traces.size());
}

int MotorTraceTable::rowCount() const
{
    const QMutexLocker lock(&m_mutex);
    return m_rows;
}

void MotorTraceTable::clear()
{
    const QMutexLocker lock(&m_mutex);
    for (Trace& trace : m_traces)
        trace.reset();
    m_timeRows = 0;
    m_step = 0.0;
}

void MotorTraceTable::setTrace(int column, QVector<float> values)
{
    const QMutexLocker lock(&m_mutex);
    // Column 0 is refused because its cells come from m_step, not from a stored trace.
    if (column < 1 || column >= m_traces.size())
        return;
    if (values.size() > m_rows)
        values.resize(m_rows);
    // Gives back spare capacity, including what the cut above leaves, before the values become
    // const.
    values.squeeze();
    m_traces[column] = Trace::create(std::move(values));
}

void MotorTraceTable::setTimes(int count, double step)
{
    const QMutexLocker lock(&m_mutex);
    if (m_traces.isEmpty())
        return;
    m_timeRows = std::clamp(count, 0, m_rows);
    m_step = step;
}

MotorTraceTable::Trace MotorTraceTable::traceOf(int column) const
{
    const QMutexLocker lock(&m_mutex);
    return column >= 1 && column < m_traces.size() ? m_traces.at(column) : Trace();
}

int MotorTraceTable::filledRows(int column) const
{
    if (column == 0) {
        // This lock ends with the block, before traceOf takes the mutex itself.
        const QMutexLocker lock(&m_mutex);
        return m_traces.isEmpty() ? 0 : m_timeRows;
    }
    const Trace trace = traceOf(column);
    return trace ? int(trace->size()) : 0;
}

bool MotorTraceTable::hasCell(int row, int column) const
{
    // A column filled with 100 rows has cells 0 to 99. Negative rows are refused here because
    // filledRows gives only the upper end.
    return row >= 0 && row < filledRows(column);
}

double MotorTraceTable::number(int row, int column) const
{
    // A time is a double, whose thousandfold is not exact: it is read from its text.
    if (column == 0)
        return text(row, 0).toDouble();
    const Trace trace = traceOf(column);
    return trace && row >= 0 && row < trace->size() ? shownValue(trace->at(row)) : 0.0;
}

QString MotorTraceTable::text(int row, int column) const
{
    if (column == 0) {
        const QMutexLocker lock(&m_mutex);
        // The row limit and the step are read under one lock, so they belong to the same setTimes
        // call. With a step of 0.5, row 3 reads 1.500.
        return row >= 0 && row < m_timeRows && !m_traces.isEmpty() ? cellText(row * m_step) : QString();
    }
    const Trace trace = traceOf(column);
    return trace && row >= 0 && row < trace->size() ? cellText(trace->at(row)) : QString();
}

void MotorTraceTable::points(int column, QVector<double>& keys, QVector<double>& values) const
{
    keys.clear();
    values.clear();
    if (column == 0) {
        const int rows = filledRows(0);
        keys.reserve(rows);
        values.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            keys.append(i);
            values.append(number(i, 0));
        }
        return;
    }
    // One pointer serves the whole loop, so the curve comes from a single trace even if the column
    // is replaced meanwhile.
    const Trace trace = traceOf(column);
    if (!trace)
        return;
    keys.resize(trace->size());
    values.resize(trace->size());
    for (qsizetype i = 0; i < trace->size(); ++i) {
        keys[i] = double(i);
        values[i] = shownValue(trace->at(i));
    }
}

QVector<float> MotorTraceTable::trace(int column) const
{
    const Trace stored = traceOf(column);
    return stored ? *stored : QVector<float>();
}

QString MotorTraceTable::cellText(double value)
{
    return QString::number(value, 'f', 3);
}

double MotorTraceTable::shownValue(double value)
{
    // 0.0625 becomes 62.5, rounds to 63 and gives 0.063; -0.0625 gives -0.063.
    return std::round(value * 1000.0) / 1000.0;
}
