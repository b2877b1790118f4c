#pragma once

#include "ui/test/ridethrough/LvrtReportPlots.h"
#include "ui/test/ridethrough/LvrtReportRecords.h"

#include <QHash>
#include <QObject>
#include <QSize>

class QImage;
class QtRPT;
struct DataSetInfo;
struct LvrtReportSource;
struct RptFieldObject;

// Answers the questions of the LVRT page's template report: the record count, the field sizes,
// every value by name and the three plot pictures. Lives as long as the page, so the field sizes
// reported once are kept for later reports.
class LvrtReportBuilder : public QObject
{
    Q_OBJECT

public:
    explicit LvrtReportBuilder(QObject* parent = nullptr);

    void setPlots(const LvrtReportPlots& plots) { m_plots = plots; }

    // Prepares a fresh report: resolution, connections, the records of the source; then loads the
    // template. Returns whether the template loaded.
    bool buildQtRpt(QtRPT* report, const LvrtReportSource& source,
                    const QString& templatePath = QStringLiteral("rpt/lvrt.xml"));

    LvrtReportRecords m_records;            // m_rptSummaries and m_rptValues, one entry per record
    QHash<QString, QSize> m_rptFieldSizes;  // by field name, kept for the builder's life

    // Picture sizes where the template did not report a field of that name.
    static QSize defaultImageSize(const QString& name);

public slots:
    void setValue(const int recNo, const QString paramName, QVariant& paramValue, const int reportPage);
    void setValueImage(const int recNo, const QString paramName, QImage& paramValue, const int reportPage);
    void setDSInfo(DataSetInfo& dsInfo);
    void setField(RptFieldObject& fieldObject);

private:
    QSize imageSize(const QString& name) const;
    QImage render(QCustomPlot* plot, const QSize& size) const;
    void renderMain(int recNo, QImage& image, const QSize& size);
    void renderZoom(int recNo, QImage& image, const QSize& size);
    // The time strip under the main picture, over the same window.
    void renderAxis(int recNo, QImage& image, const QSize& size);
    // The record's marks, normalised; viewEnd: where its view ends (the last mark, or the end of an
    // incomplete event's record).
    bool normalizedMarks(int recNo, double marks[4], double* viewEnd = nullptr) const;

    LvrtReportPlots m_plots;
};
