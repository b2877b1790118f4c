#pragma once

#include "toolkit/plot/QCPHighGraph.h"

#include <QVector>

// A motor page's curve drawn from a trace of the page's data table as it is stored (the
// analyser's single-precision values, shared with the table, never copied): point i has key i and
// the value the table shows for row i. The graph's own points are only what it draws: before each
// replot they are made again for the time range in view, the samples themselves while there are
// few enough for the chart's width, else for each of about two slices per pixel column its
// smallest and largest sample, at their own rows (so a line through them shows every swing). Its
// ranges, and what a page reads of its values (MotorCurvePoints), come from the samples.
//
// Without samples (a curve of the time column) it is a graph of its own points as any other.
class MotorCurveGraph : public QCPHighGraph
{
    Q_OBJECT

public:
    MotorCurveGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // The curve's samples; an empty trace leaves it without points.
    void setSamples(const QVector<float>& samples);
    bool hasSamples() const { return m_hasSamples; }
    int sampleCount() const { return int(m_samples.size()); }
    // Row i's value as the table shows it.
    double sampleValue(int i) const;

    // Every sample as a point, for the comparison plot's copies of the curve: made when first
    // asked for, and filled again in place with new samples, so that the copies show them too.
    QSharedPointer<QCPGraphDataContainer> sharedPoints();

    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

private:
    // The drawn points for the key axis's range and width; nothing when they are made already.
    void updateDrawnPoints();
    void fillSharedPoints();

    QVector<float> m_samples;
    bool m_hasSamples = false;
    QSharedPointer<QCPGraphDataContainer> m_shared;
    // What the drawn points were made for.
    struct Made
    {
        const float* samples = nullptr;
        qsizetype count = -1;
        double lower = 0;
        double upper = 0;
        int slices = 0;
        bool operator==(const Made& o) const
        {
            return samples == o.samples && count == o.count && lower == o.lower && upper == o.upper && slices == o.slices;
        }
    } m_made;
};
