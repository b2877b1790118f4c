/*
 * Paints a laid-out document through QPainter, one device page per report page. paintDocument sets
 * the page layout, starts the painter and the pages, and hands each page to paintPage with the
 * scale from template units to device pixels. paintPage passes the items to paintItem in document
 * order, so later ones cover earlier ones. Coordinates stay in template units until paintItem
 * scales them, whereas fonts are given in points and are not scaled.
 */
#include "libs/report/ReportPainter.h"

#include "libs/report/ReportDocument.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Points per template unit (1/96 inch).
constexpr double pointsPerUnit = 72.0 / 96.0;

// 794 x 1123 units become 595.5 x 842.25 points, close enough for the fuzzy match to settle on A4.
// The margins are zero because the band positions already include the template's margins.
QPageLayout pageLayoutFor(const QSizeF& units)
{
    const QSizeF points(units.width() * pointsPerUnit, units.height() * pointsPerUnit);
    const bool landscape = points.width() > points.height();
    // The size is given upright and the orientation separately, so a wide page is turned here:
    // 842.25 x 595.5 becomes 595.5 x 842.25 with Landscape.
    const QSizeF portrait = landscape ? points.transposed() : points;
    return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QRectF scaled(const QRectF& r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

// The mitre join gives the frame square corners. A negative width is raised to zero before
// scaling.
QPen borderPen(const ReportItem& item, double k)
{
    QPen pen(item.border);
    pen.setWidthF(qMax(0.0, item.borderWidth) * k);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Paints background, content and border in that order, so the border ends up on top. The origin is
// the band's corner in template units and has to be added before scaling by k.
void paintItem(QPainter& painter, const RenderedItem& rendered, const QPointF& origin, double k)
{
    const ReportItem& item = rendered.item;
    const QRectF rect = scaled(item.rect.translated(origin), k);

    // A line is finished here: its rectangle is only the area it spans and must not be filled or
    // framed. Its thickness comes from borderWidth.
    if (item.kind == ReportItemKind::Line) {
        QPen pen(item.border.isValid() ? item.border : item.color);
        pen.setWidthF(qMax(0.0, item.borderWidth) * k);
        painter.setPen(pen);
        const QLineF line = item.line.translated(origin);
        painter.drawLine(QLineF(line.p1() * k, line.p2() * k));
        return;
    }

    if (item.fill.isValid())
        painter.fillRect(rect, item.fill);

    if (item.kind == ReportItemKind::Image && !rendered.image.isNull()) {
        // Fits the picture into the box without distortion and centres it. A 200 x 100 picture in
        // a 100 x 100 box is drawn as 100 x 50 with 25 left free above and below.
        QSizeF target = QSizeF(rendered.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        QRectF placed(QPointF(0, 0), target);
        placed.moveCenter(rect.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(placed, rendered.image);
    } else if (item.kind == ReportItemKind::Text && !rendered.text.isEmpty()) {
        QFont font = painter.font();
        if (!item.fontFamily.isEmpty())
            font.setFamily(item.fontFamily);
        // Not multiplied by k: Qt converts points with the device's own resolution, and scaling
        // here would enlarge the text twice.
        font.setPointSizeF(item.fontSize);
        font.setBold(item.bold);
        font.setItalic(item.italic);
        painter.setFont(font);
        painter.setPen(item.color);
        // Two units on the left and right, the same padding the HTML writer gives its text boxes.
        const double pad = 2.0 * k;
        const QRectF inner = rect.adjusted(pad, 0, -pad, 0);
        int flags = int(item.alignment);
        if (item.wrap)
            flags |= Qt::TextWordWrap;
        // Limits the clip to this text. Without the restore it would also cut the outer half of
        // the border below and the items that follow.
        painter.save();
        painter.setClipRect(rect);
        painter.drawText(inner, flags, rendered.text);
        painter.restore();
    }

    if (item.border.isValid() && item.borderWidth > 0) {
        painter.setPen(borderPen(item, k));
        // drawRect also fills with the current brush, which would cover the content just painted.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
}

} // namespace

// Saving and restoring leaves the caller's painter with the state it had.
void ReportPainter::paintPage(QPainter& painter, const RenderedPage& page, double unitsToDevice)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const RenderedBand& band : page.bands)
        for (const RenderedItem& item : band.items)
            paintItem(painter, item, band.rect.topLeft(), unitsToDevice);
    painter.restore();
}

// Besides a failed start, a page that cannot be begun and a failed finish also return false. The
// error pointer may be null.
bool ReportPainter::paintDocument(const ReportDocument& document, QPagedPaintDevice* device, QString* error)
{
    if (document.pages.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("ReportPainter", "The report has no page");
        return false;
    }
    // The first page's layout must be set before begin, while the device still accepts it.
    device->setPageLayout(pageLayoutFor(document.pages.first().size));
    QPainter painter;
    if (!painter.begin(device)) {
        if (error)
            *error = QCoreApplication::translate("ReportPainter", "Cannot start painting the report");
        return false;
    }
    // begin already provides the first device page, so newPage is called only from the second one
    // on.
    for (int n = 0; n < document.pages.size(); ++n) {
        if (n > 0) {
            // Printers refuse a new layout while printing (the preview does); change it only for
            // a page of another size.
            if (document.pages[n].size != document.pages[n - 1].size)
                device->setPageLayout(pageLayoutFor(document.pages[n].size));
            if (!device->newPage()) {
                if (error)
                    *error = QCoreApplication::translate("ReportPainter", "Cannot start page %1 of the report").arg(n + 1);
                painter.end();
                return false;
            }
        }
        // The device may have been set to another resolution than the logical one.
        const double unitsToDevice = device->logicalDpiX() / 96.0;
        // A device of 1200 dots per inch gives 12.5 pixels per unit, so a page 794 units wide
        // covers 9925 pixels.
        paintPage(painter, document.pages[n], unitsToDevice);
    }
    // Ending the painter completes the output and can itself fail, so success is reported only
    // after it.
    if (!painter.end()) {
        if (error)
            *error = QCoreApplication::translate("ReportPainter", "The report could not be finished");
        return false;
    }
    return true;
}
