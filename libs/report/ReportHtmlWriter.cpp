/*
 * Builds one HTML string from a laid-out document and, through write, stores it as UTF-8. toHtml
 * walks pages, bands and items in their stored order, and the helpers above it each return the
 * markup or style text for one piece. Positions stay relative: a band's box is placed on its page,
 * an item's box in its band, which works because the stylesheet in toHtml positions them
 * absolutely. Lines are held back while the items are written and follow as one SVG per band.
 * Nothing is kept between calls.
 */
#include "libs/report/ReportHtmlWriter.h"

#include "libs/report/ReportDocument.h"
#include "platform/ReplacedFile.h"

#include <QCoreApplication>
#include <QBuffer>

namespace {

// QString::number ignores the user's locale, so the decimal separator is the point CSS requires.
// 12.5 gives "12.50px".
QString px(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("px");
}

// An opaque colour becomes #rrggbb. That form would drop the transparency, so other colours use
// rgba() with the alpha as a fraction: alpha 128 is 128/255 and is written as 0.502.
QString cssColour(const QColor& c)
{
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

// The rectangle must already be relative to the enclosing box: the page for a band, the band for
// an item.
QString boxStyle(const QRectF& r)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;").arg(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
}

// An invalid colour adds no rule, which leaves the box transparent or borderless. The border needs
// no correction of the box size, since the stylesheet sets box-sizing to border-box and the border
// is taken from inside the width and height.
QString fillAndBorder(const ReportItem& item)
{
    QString css;
    if (item.fill.isValid())
        css += QStringLiteral("background:%1;").arg(cssColour(item.fill));
    if (item.border.isValid() && item.borderWidth > 0)
        css += QStringLiteral("border:%1 solid %2;").arg(px(item.borderWidth), cssColour(item.border));
    return css;
}

// The outer div is the field's box and a flex container; the inner span holds the text, so the
// flex rules can move it as a whole in both directions.
QString textHtml(const RenderedItem& rendered)
{
    const ReportItem& item = rendered.item;
    QString css = boxStyle(item.rect) + fillAndBorder(item);
    css += QStringLiteral("display:flex;padding:0 2px;overflow:hidden;");
    const Qt::Alignment h = item.alignment & Qt::AlignHorizontal_Mask;
    const Qt::Alignment v = item.alignment & Qt::AlignVertical_Mask;
    const QString justify = h & Qt::AlignHCenter ? QStringLiteral("center")
                          : h & Qt::AlignRight   ? QStringLiteral("flex-end") : QStringLiteral("flex-start");
    // justify-content only moves the span. Once the text wraps, the lines inside the span also
    // need text-align, so both are derived from the same horizontal flag.
    const QString textAlign = h & Qt::AlignHCenter ? QStringLiteral("center")
                            : h & Qt::AlignRight   ? QStringLiteral("right") : QStringLiteral("left");
    // Without a top or bottom flag the text is centred vertically, matching the AlignVCenter
    // default of ReportItem.
    const QString alignItems = v & Qt::AlignTop    ? QStringLiteral("flex-start")
                             : v & Qt::AlignBottom ? QStringLiteral("flex-end") : QStringLiteral("center");
    css += QStringLiteral("justify-content:%1;text-align:%2;align-items:%3;").arg(justify, textAlign, alignItems);
    // CSS has 72 points to 96 pixels, the same ratio as points to template units, so the size is
    // passed on unchanged: 10pt covers 13.33px.
    css += QStringLiteral("font-size:%1pt;color:%2;").arg(item.fontSize).arg(cssColour(item.color));
    // The family stands in a single-quoted CSS string, which a quote in the name would end early,
    // so quotes are removed. The escaping is for the double-quoted style attribute around it.
    if (!item.fontFamily.isEmpty())
        css += QStringLiteral("font-family:'%1';").arg(QString(item.fontFamily).remove(QLatin1Char('\'')).toHtmlEscaped());
    if (item.bold)
        css += QStringLiteral("font-weight:bold;");
    if (item.italic)
        css += QStringLiteral("font-style:italic;");
    // Both values keep line breaks and repeated spaces, which HTML would otherwise collapse;
    // pre-wrap also breaks lines at the box's edge.
    css += item.wrap ? QStringLiteral("white-space:pre-wrap;") : QStringLiteral("white-space:pre;");
    QString nameAttr;
    if (!item.name.isEmpty())
        nameAttr = QStringLiteral(" data-name=\"%1\"").arg(item.name.toHtmlEscaped());
    // All three values go into a single arg() call, which replaces them in one pass. With chained
    // calls a "%2" inside a field's text would be taken for a place marker.
    return QStringLiteral("<div class=\"text\"%1 style=\"%2\"><span>%3</span></div>\n")
        .arg(nameAttr, css, rendered.text.toHtmlEscaped());
}

// The picture is encoded as PNG in memory and embedded as base64. object-fit:contain keeps its
// proportions inside the box, as paintItem does with KeepAspectRatio.
QString imageHtml(const RenderedItem& rendered)
{
    const ReportItem& item = rendered.item;
    const QString css = boxStyle(item.rect) + fillAndBorder(item) + QStringLiteral("object-fit:contain;");
    const QString nameAttr = QStringLiteral(" data-name=\"%1\"").arg(item.name.toHtmlEscaped());
    // Without a picture an empty box of the same size is written, so the field's background and
    // border still show.
    if (rendered.image.isNull())
        return QStringLiteral("<div class=\"image\"%1 style=\"%2\"></div>\n").arg(nameAttr, css);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    rendered.image.save(&buffer, "PNG");
    return QStringLiteral("<img class=\"image\"%1 alt=\"%2\" style=\"%3\" src=\"data:image/png;base64,%4\">\n")
        .arg(nameAttr, item.name.toHtmlEscaped(), css, QString::fromLatin1(png.toBase64()));
}

// Gathers the band's Line items into one SVG, because a styled box cannot show a slanted line. The
// SVG starts at the band's corner and its user units are pixels, so template coordinates are used
// as they are. overflow:visible lets a line run past the band's edges.
QString linesSvg(const RenderedBand& band)
{
    QString lines;
    for (const RenderedItem& rendered : band.items) {
        const ReportItem& item = rendered.item;
        if (item.kind != ReportItemKind::Line)
            continue;
        // The border colour wins over the text colour, the same choice paintItem makes for a line.
        const QColor colour = item.border.isValid() ? item.border : item.color;
        lines += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>")
                     .arg(item.line.x1()).arg(item.line.y1()).arg(item.line.x2()).arg(item.line.y2())
                     .arg(cssColour(colour)).arg(item.borderWidth);
    }
    // A band without lines gets no empty SVG element.
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("<svg class=\"lines\" width=\"%1\" height=\"%2\" style=\"left:0;top:0;overflow:visible;\">%3</svg>\n")
        .arg(band.rect.width()).arg(band.rect.height()).arg(lines);
}

} // namespace

QString ReportHtmlWriter::toHtml(const ReportDocument& document)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
                .arg(document.title.toHtmlEscaped());
    // The relative .page is the origin for its bands, and each band is the origin for its direct
    // children; the left and top values from boxStyle depend on these rules. When printed, the
    // grey surround goes and each page box ends with a page break.
    html += QStringLiteral(
        "<style>\n"
        "body { background: #808080; margin: 0; font-family: sans-serif; }\n"
        ".page { position: relative; background: #ffffff; margin: 16px auto; overflow: hidden; }\n"
        ".band, .band > * { position: absolute; box-sizing: border-box; margin: 0; }\n"
        "@media print { body { background: #ffffff; } .page { margin: 0; page-break-after: always; } }\n"
        "</style>\n</head>\n<body>\n");
    for (int n = 0; n < document.pages.size(); ++n) {
        const RenderedPage& page = document.pages[n];
        html += QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width:%2;height:%3;\">\n")
                    .arg(n + 1).arg(px(page.size.width()), px(page.size.height()));
        for (const RenderedBand& band : page.bands) {
            // recNo counts from 0, so the first record is written as 1. Title, header and footer
            // bands are laid out with recNo 0 and carry 1 as well.
            html += QStringLiteral("<div class=\"band band-%1\" data-record=\"%2\" style=\"%3\">\n")
                        .arg(reportBandTypeName(band.kind)).arg(band.recNo + 1).arg(boxStyle(band.rect));
            for (const RenderedItem& rendered : band.items) {
                switch (rendered.item.kind) {
                case ReportItemKind::Text: html += textHtml(rendered); break;
                case ReportItemKind::Image: html += imageHtml(rendered); break;
                case ReportItemKind::Rectangle:
                    html += QStringLiteral("<div class=\"rect\" style=\"%1%2\"></div>\n")
                                .arg(boxStyle(rendered.item.rect), fillAndBorder(rendered.item));
                    break;
                // Skipped here because linesSvg collects the band's lines below.
                case ReportItemKind::Line: break;
                }
            }
            // Written after the items, so the lines are drawn over boxes they cross.
            html += linesSvg(band);
            html += QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

// The caller may pass a null error when the reason is of no interest. On success the string is
// left untouched.
bool ReportHtmlWriter::write(const ReportDocument& document, const QString& path, QString* error)
{
    QString reason;
    if (!ReplacedFile::writeBytes(path, toHtml(document).toUtf8(), &reason)) {
        if (error)
            *error = QCoreApplication::translate("ReportHtmlWriter", "Cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}
