/*
 * Turns a template into finished pages by asking the callbacks for record counts, fields, values
 * and images. layout first collects one record count per template page and announces the fields,
 * then layoutPage stacks the bands and starts new pages as records fill them. renderBand copies a
 * band's items and fills them, using resolveText for the text. Page numbers are put in by a last
 * pass over the document, as the total depends on all template pages. Each callback is tested
 * before its call, so an empty one is allowed.
 */
#include "libs/report/ReportLayoutEngine.h"

#include "libs/report/DataSetInfo.h"
#include "libs/report/RptFieldObject.h"

#include <QRegularExpression>
#include <QVariant>

namespace {

// resolveText writes these exact forms back without inner spaces, so layout can find them by plain
// replacement. The closing bracket keeps "[#page]" from matching inside "[#pages]", so the order
// of the two replacements does not matter.
const QString pagePlaceholder = QStringLiteral("[#page]");
const QString pagesPlaceholder = QStringLiteral("[#pages]");

RptFieldObject::Type fieldType(ReportItemKind kind)
{
    switch (kind) {
    case ReportItemKind::Text: return RptFieldObject::Type::Text;
    case ReportItemKind::Image: return RptFieldObject::Type::Image;
    case ReportItemKind::Line: return RptFieldObject::Type::Line;
    case ReportItemKind::Rectangle: return RptFieldObject::Type::Rectangle;
    }
    // Reached only by a value outside the enumeration.
    return RptFieldObject::Type::Text;
}

} // namespace

ReportLayoutEngine::ReportLayoutEngine(Callbacks callbacks)
    : m_callbacks(std::move(callbacks))
{
}

// One template page gives at least one page in the result, and more when its records overflow.
ReportDocument ReportLayoutEngine::layout(const ReportTemplate& report)
{
    QList<int> recordCounts;
    for (int p = 0; p < report.pages.size(); ++p) {
        DataSetInfo info;
        info.reportPage = p;
        info.dataSetName = report.pages[p].dataSetName;
        if (report.pages[p].band(ReportBandKind::Data) && m_callbacks.dataSetInfo)
            m_callbacks.dataSetInfo(info);
        // Appended for pages without a data band too, so that recordCounts[p] belongs to template
        // page p in the loop below. A negative count is taken as 0.
        recordCounts.append(qMax(0, info.recordCount));
    }

    // The callback receives a temporary description with the rectangle rounded to whole units.
    // Nothing is read back from it, so changes made there do not alter the layout.
    for (int p = 0; p < report.pages.size(); ++p) {
        for (const ReportBand& band : report.pages[p].bands) {
            for (const ReportItem& item : band.items) {
                RptFieldObject field;
                field.name = item.name;
                field.type = fieldType(item.kind);
                field.rect = item.rect.toRect();
                field.reportPage = p;
                field.bandType = reportBandTypeName(band.kind);
                if (m_callbacks.field)
                    m_callbacks.field(field);
            }
        }
    }

    ReportDocument document;
    document.title = report.name;
    for (int p = 0; p < report.pages.size(); ++p)
        layoutPage(report, p, recordCounts[p], document);

    // Page numbers are known only now.
    const QString pageCount = QString::number(document.pages.size());
    // Runs over the pages of all template pages together. With three pages in the document,
    // "[#page] of [#pages]" on the second becomes "2 of 3".
    for (int n = 0; n < document.pages.size(); ++n) {
        const QString pageNumber = QString::number(n + 1);
        for (RenderedBand& band : document.pages[n].bands) {
            for (RenderedItem& item : band.items) {
                item.text.replace(pagePlaceholder, pageNumber);
                item.text.replace(pagesPlaceholder, pageCount);
            }
        }
    }
    return document;
}

// Stacks the bands from the top margin down: the title on the first page only, the header on each
// page, then one data band per record. On a page of height 1123 with margins of 38, a header of 30
// and a footer of 40, records start at 68 and must end by 1045, so 48 bands of height 20 fit and
// the 49th opens a new page.
void ReportLayoutEngine::layoutPage(const ReportTemplate& report, int pageIndex, int recordCount,
                                    ReportDocument& document)
{
    const ReportPageTemplate& page = report.pages[pageIndex];
    const ReportBand* title = page.band(ReportBandKind::Title);
    const ReportBand* header = page.band(ReportBandKind::Header);
    const ReportBand* data = page.band(ReportBandKind::Data);
    const ReportBand* footer = page.band(ReportBandKind::Footer);

    const double left = page.margins.left();
    const double top = page.margins.top();
    // The top of the footer and at the same time the lower limit for data bands. A page without a
    // footer uses the space down to the margin.
    const double bottom = page.size.height() - page.margins.bottom() - (footer ? footer->height : 0.0);

    double y = top;
    bool pageHasData = false;
    // Resets y and pageHasData, which the record loop shares with this lambda. The current page is
    // fetched with last() each time, since appending to the list can move its elements and would
    // break a kept reference.
    auto startPage = [&](bool first) {
        RenderedPage rendered;
        rendered.templatePage = pageIndex;
        rendered.size = page.size;
        document.pages.append(rendered);
        y = top;
        pageHasData = false;
        if (first && title) {
            document.pages.last().bands.append(renderBand(*title, pageIndex, 0, y, left));
            y += title->height;
        }
        if (header) {
            document.pages.last().bands.append(renderBand(*header, pageIndex, 0, y, left));
            y += header->height;
        }
    };
    // The footer has a fixed place at the bottom, however few records stand above it.
    auto finishPage = [&]() {
        if (footer)
            document.pages.last().bands.append(renderBand(*footer, pageIndex, 0, bottom, left));
    };

    // Started before any record is looked at, so a page with no data band or no records still
    // shows its title, header and footer.
    startPage(true);
    if (data) {
        // The small tolerance keeps a band that ends exactly on the limit from being pushed to the
        // next page by rounding in the repeated additions to y.
        for (int rec = 0; rec < recordCount; ++rec) {
            // A band taller than an empty page is still placed (and cut) rather than looping.
            if (y + data->height > bottom + 1e-6 && pageHasData) {
                // The old page must get its footer first: both lambdas work on the last page in
                // the document.
                finishPage();
                startPage(false);
            }
            document.pages.last().bands.append(renderBand(*data, pageIndex, rec, y, left));
            y += data->height;
            pageHasData = true;
        }
    }
    finishPage();
}

// The height comes from the template, but the width is worked out: it starts at zero and grows to
// the item reaching furthest right. With left at 38 and items ending at 100 and 250, the band's
// right edge is 288 and its width 250.
RenderedBand ReportLayoutEngine::renderBand(const ReportBand& band, int pageIndex, int recNo, double top, double left)
{
    RenderedBand rendered;
    rendered.kind = band.kind;
    rendered.recNo = recNo;
    rendered.rect = QRectF(left, top, 0.0, band.height);
    const bool dataBand = band.kind == ReportBandKind::Data;
    for (const ReportItem& item : band.items) {
        RenderedItem out;
        out.item = item;
        rendered.rect.setRight(qMax(rendered.rect.right(), left + item.rect.right()));
        if (item.kind == ReportItemKind::Text) {
            out.text = resolveText(item, pageIndex, recNo, dataBand);
        } else if (item.kind == ReportItemKind::Image && m_callbacks.image) {
            // The image is asked for by the item's name and stays null when the callback sets
            // nothing.
            m_callbacks.image(recNo, item.name, out.image, pageIndex);
        }
        rendered.items.append(out);
    }
    return rendered;
}

// Copies the text piece by piece and replaces each bracketed name. For record number 4, counted
// from 0, "No. [#record]: [item]" becomes "No. 5: " followed by the value supplied for "item".
// Inserted values are not searched for further names here.
QString ReportLayoutEngine::resolveText(const ReportItem& item, int pageIndex, int recNo, bool dataBand)
{
    // A name is at least one character and holds no brackets itself, so "[]" stays as plain text.
    // The expression is static to avoid building it anew for each item.
    static const QRegularExpression placeholder(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    QString result;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(item.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(item.text).mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1).trimmed();
        // The numbers are not known yet, so the marker is put back for the last pass in layout.
        // The name was trimmed, so "[ #page ]" also ends up in the form that pass looks for.
        if (name == QLatin1String("#page") || name == QLatin1String("#pages")) {
            result += QLatin1Char('[') + name + QLatin1Char(']');
        } else if (name == QLatin1String("#record")) {
            // Counted from 1 for the reader, and empty outside a data band, where there is no
            // current record.
            result += dataBand ? QString::number(recNo + 1) : QString();
        } else {
            // Stays invalid when the callback does not set it, and formatValue then yields an
            // empty string.
            QVariant value;
            if (m_callbacks.value)
                m_callbacks.value(recNo, name, value, pageIndex);
            result += formatValue(value, item.decimals);
        }
    }
    // The rest after the last placeholder, or the whole text when there was none.
    result += QStringView(item.text).mid(last);
    return result;
}

// Only Double and Float values use the decimals: 3.14159 with two decimals gives "3.14", while an
// integer 5 stays "5". Missing, infinite and not-a-number values leave the field empty.
QString ReportLayoutEngine::formatValue(const QVariant& value, int decimals)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = value.toDouble();
        if (!qIsFinite(v))
            return QString();
        return decimals >= 0 ? QString::number(v, 'f', decimals) : QString::number(v);
    }
    default:
        return value.toString();
    }
}
