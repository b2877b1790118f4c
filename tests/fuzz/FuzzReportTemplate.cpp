// A report template (XML a user may edit) read, laid out over three records and written as HTML.
#include "libs/report/DataSetInfo.h"
#include "libs/report/ReportDocument.h"
#include "libs/report/ReportHtmlWriter.h"
#include "libs/report/ReportLayoutEngine.h"
#include "libs/report/ReportTemplateReader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QVariant>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReportTemplateReader reader;
    const auto parsed = reader.readData(FuzzSupport::bytes(data, size));
    if (!parsed)
        return 0;
    ReportLayoutEngine::Callbacks callbacks;
    callbacks.dataSetInfo = [](DataSetInfo& info) { info.recordCount = 3; };
    callbacks.value = [](int record, const QString&, QVariant& value, int) { value = 1234.5678 * record; };
    const ReportDocument document = ReportLayoutEngine(callbacks).layout(*parsed);
    ReportHtmlWriter::toHtml(document);
    return 0;
}
