#pragma once

#include <QVector>
#include <QtGlobal>

// Min/max levels over one column of values (a curve whose keys are row indexes 0, 1, 2, ...):
// level L holds the smallest and the largest value of every block of 8^(L+1) rows. A drawing
// asks for the span of a row range at the resolution it needs and gets it from the coarsest
// level whose blocks still fit inside one pixel column, so a redraw at full width reads a few
// thousand blocks instead of every row. The values themselves stay with their owner; the
// envelope reads them through a pointer and a stride (the value field of a graph's points).
class RowEnvelope
{
public:
    void build(const double* values, qint64 count, qsizetype strideBytes);
    qint64 count() const { return m_count; }
    // Whether the envelope reads its values at values (their owner has not moved them).
    bool readsFrom(const double* values) const { return m_values == reinterpret_cast<const char*>(values); }
    double value(qint64 row) const;
    // Smallest and largest value of rows [from, to), read from blocks no longer than maxBlock rows;
    // the range is widened to whole blocks, by less than one block at each end.
    void span(qint64 from, qint64 to, qint64 maxBlock, double& lowest, double& highest) const;

private:
    struct Level
    {
        qint64 block = 0;
        QVector<double> lows;
        QVector<double> highs;
    };
    QVector<Level> m_levels;
    const char* m_values = nullptr;
    qsizetype m_stride = sizeof(double);
    qint64 m_count = 0;
};
