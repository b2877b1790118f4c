#pragma once

#include "ui/test/ridethrough/LvrtRptSummary.h"
#include "ui/test/ridethrough/LvrtRptValues.h"

#include <QList>
#include <QVariant>

struct LvrtReportSource;

// The records of the LVRT report and the values its template asks for by name. Values at the
// marks, the sequence components and the effective reactive current are read from the recorded
// samples, so an event outside the chart's current view reports its own values.
class LvrtReportRecords
{
public:
    QList<LvrtRptSummary> summaries;
    QList<LvrtRptValues> values;

    // One record per reported event, or one of the page's marks when no event is reported.
    void build(const LvrtReportSource& source);
    // The answer to a template name for record recNo (0.0 outside the records).
    QVariant value(int recNo, const QString& name);

    QString levelName = QStringLiteral("V_dip");  // taken from the source by build()
    QString logTag = QStringLiteral("LVRTReport");

    int count() const { return int(summaries.size()); }
};
