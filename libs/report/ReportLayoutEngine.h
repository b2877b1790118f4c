#pragma once

#include "libs/report/ReportDocument.h"

#include <functional>

class QVariant;
struct DataSetInfo;
struct RptFieldObject;

// Lays a template out into pages. The owner's answers come through four callbacks, always in
// this order: the data-set question of every page with a data band, then every field of the
// template, then the values and images while the bands are placed.
class ReportLayoutEngine
{
public:
    struct Callbacks
    {
        std::function<void(DataSetInfo&)> dataSetInfo;
        std::function<void(RptFieldObject&)> field;
        std::function<void(int recNo, const QString& name, QVariant& value, int reportPage)> value;
        std::function<void(int recNo, const QString& name, QImage& image, int reportPage)> image;
    };

    explicit ReportLayoutEngine(Callbacks callbacks);

    ReportDocument layout(const ReportTemplate& report);

    // A value as a text field shows it: numbers with the field's decimals, anything else as text.
    static QString formatValue(const QVariant& value, int decimals);

private:
    void layoutPage(const ReportTemplate& report, int pageIndex, int recordCount, ReportDocument& document);
    RenderedBand renderBand(const ReportBand& band, int pageIndex, int recNo, double top, double left);
    QString resolveText(const ReportItem& item, int pageIndex, int recNo, bool dataBand);

    Callbacks m_callbacks;
};
