// The building blocks the harmonics and flicker reports share: style sheet, cells, captions,
// numbers, the document and its head, and the page-break measurement with the pagination passes.
#include "iec/report/IecReport.h"
#include "iec/report/IecReportText.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVariant>

#include <cmath>

namespace IecReport {

using namespace Text;

// Supplies the HTML fragments and style sheet that the report bodies are put together from, and
// finds where long tables must be split. A body callback's HTML becomes a document in
// makeDocument, tableBreaks lays that out with printer geometry, and paginate feeds the resulting
// row positions back into the body until they repeat. The class names written by the cell helper
// have to exist in the style sheet, and the image names registered here have to match those used
// in the bodies.
QString styleSheet()
{
    static const char* format =
        "body{color:#000000; font-family:\"%1\"; font-size:%2pt; line-height:150%;}"
        "h1{font-size:%3pt; font-weight:bold; text-align:center; margin:0 0 6px 0;}"
        "h2{font-size:%4pt; font-weight:bold; margin:20px 0 8px 0;}"
        "p{font-size:%2pt; margin:0 0 6px 0; line-height:150%;}"
        "p.sub{font-size:%5pt; color:#333333; margin:0 0 6px 0; line-height:150%;}"
        "p.cap{font-size:%5pt; font-weight:bold; text-align:center; margin:12px 0 4px 0;}"
        "p.fig{font-size:%5pt; text-align:center; margin:4px 0 14px 0;}"
        "p.img{text-align:center; margin:0; line-height:100%;}"
        "td{font-size:%2pt; border:none; line-height:140%;}"
        "td.th{font-weight:bold; white-space:nowrap;}"
        "td.h{font-weight:bold; text-align:center; background-color:%6;}"
        "td.hl{font-weight:bold; text-align:left;   background-color:%6;}"
        "td.hn{font-weight:bold; text-align:right;  background-color:%6;}"
        "td.n{text-align:right;}"
        "td.c{text-align:center;}"
        "td.sm{font-size:%5pt;}"
        "td.tl{border-top:2px solid #000000;}"
        "td.hd{border-bottom:1px solid #000000;}"
        "td.bl{border-bottom:2px solid #000000;}";
    auto pt = [](double v) { return QString::number(v, 'f', 1); };
    return QString::fromLatin1(format)
        .arg(QStringLiteral("Microsoft YaHei"), pt(9), pt(18), pt(12), pt(8), QColor(0xf0, 0xf0, 0xf0).name());
}

QString numberText(double value, int decimals)
{
    // NaN and infinities become an em dash, so an unusable value never prints as a number.
    if (!std::isfinite(value))
        return QString(QChar(0x2014));
    return QString::number(value, 'f', decimals);
}

// Rules is a set of bits: 1 adds the thick top line, 2 the thin header line, 4 the thick bottom
// line. Classes "n" with rules 4 gives "n bl". The text goes in as HTML, so plain text has to be
// escaped by the caller.
QString cell(const QString& text, const QString& classes, int rules)
{
    QString cls = classes;
    if (rules & 1)
        cls += QStringLiteral(" tl");
    if (rules & 2)
        cls += QStringLiteral(" hd");
    if (rules & 4)
        cls += QStringLiteral(" bl");
    return QStringLiteral("<td class=\"%1\">%2</td>").arg(cls, text);
}

// Leaves the table open; the caller appends the rows and the closing tag.
QString tableOpen()
{
    return QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"4\" width=\"%1\">").arg(QStringLiteral("100%"));
}

QString sectionHeading(const QString& number, const QString& title, bool newPage)
{
    return QStringLiteral("<h2%1>%2&nbsp;&nbsp;%3</h2>")
        .arg(newPage ? QStringLiteral(" style=\"page-break-before:always\"") : QString(), number, title);
}

QString tableCaption(const QString& number, const QString& title)
{
    return tr("<p class=\"cap\">Table %1&nbsp;&nbsp;%2</p>").arg(number, title);
}

QString figureCaption(const QString& number, const QString& title)
{
    return tr("<p class=\"fig\">Figure %1&nbsp;&nbsp;%2</p>").arg(number, title);
}

// The document has no parent, so the caller must delete it.
QTextDocument* makeDocument(const IecReportImages& images, const QString& html)
{
    auto* doc = new QTextDocument;
    // The default style sheet affects only HTML set after it, so it must come before setHtml.
    doc->setDefaultStyleSheet(styleSheet());
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("iecreport:wave")), images.wave);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("iecreport:harmU")), images.harmU);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("iecreport:harmI")), images.harmI);
    doc->setHtml(html);
    return doc;
}

void setHead(QTextDocument* doc, const QString& title)
{
    // Stored as dynamic properties, so title and time travel with the document. The second one
    // holds the generation time as text, fixed at this call.
    doc->setProperty("iecHeadTitle", title);
    doc->setProperty("iecHeadNumber",
                     tr("Generated: ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Returns one list per top-level table of more than 19 rows, in document order. Each entry is a
// data row position, header rows not counted, at which a new page begins. The result is empty for
// a null document or an unusable page size.
BreakLists tableBreaks(QTextDocument* doc)
{
    BreakLists result;
    if (!doc)
        return result;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat); // the geometry of the PDF output
    setUpPrinter(printer);
    const int dpi = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(dpi);
    // QRect's right and bottom lie one pixel inside the true edge, so these are width and height
    // less one; the 1 is added back below.
    const int w = paint.right() - paint.left();
    const int h = paint.bottom() - paint.top();
    if (w <= 8 || h <= 8)
        return result;
    // The body is the paint height less 42 points, converted to printer pixels: 700 pixels at 1200
    // dpi.
    const double body = (h + 1) - 22.0 * dpi / 72.0 - 20.0 * dpi / 72.0;
    if (body < 10)
        return result;
    // Text must be measured at the printer's resolution, because the page size set next is in its
    // pixels.
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(QSizeF(w + 1, body));
    QTextFrame* root = doc->rootFrame();
    for (QTextFrame* child : root->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        // Skipped tables add no entry, so callers must count long tables only.
        if (!table || table->rows() <= 19)
            continue;
        const int headerRows = table->format().headerRowCount();
        QList<int> breaks;
        int previousPage = -1;
        for (int r = 0; r < table->rows(); ++r) {
            const QTextBlock block = table->cellAt(r, 0).firstCursorPosition().block();
            const double y = doc->documentLayout()->blockBoundingRect(block).top();
            // Positions run on through all pages: with a body of 1000, a row at 2050 is on page 2,
            // counted from 0.
            const int page = int(y / body);
            // With one header row, a page change at table row 23 is recorded as data row 22. A
            // change at the first data row is ignored, since splitting there would leave a table
            // with no data.
            if (r > 0 && page != previousPage && r - headerRows > 0)
                breaks << r - headerRows;
            previousPage = page;
        }
        // An empty list is added too, which keeps later tables at their expected index.
        result << breaks;
    }
    // The printer is a local object, so the layout must let go of it before the return.
    doc->documentLayout()->setPaintDevice(nullptr);
    return result;
}

QTextDocument* paginate(const std::function<QString(const BreakLists&, bool single)>& body,
                        const std::function<QTextDocument*(const QString& html)>& make)
{
    // Measures the unsplit form, with closing lines already drawn at the assumed breaks, and
    // deletes the trial document.
    auto measure = [&](const BreakLists& breaks) {
        QTextDocument* doc = make(body(breaks, true));
        const BreakLists found = tableBreaks(doc);
        delete doc;
        return found;
    };
    BreakLists breaks = measure({});
    // Closing lines can move rows, so the breaks are measured again until two passes agree. After
    // four repeats the latest result is used; without any break the loop ends at once.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (const QList<int>& list : std::as_const(breaks))
            any = any || !list.isEmpty();
        if (!any)
            break;
        const BreakLists next = measure(breaks);
        if (next == breaks)
            break;
        breaks = next;
    }
    return make(body(breaks, false));
}

} // namespace IecReport
