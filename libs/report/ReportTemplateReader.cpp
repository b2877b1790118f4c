/*
 * Parses the XML template in a single forward pass into a ReportTemplate. read handles the root,
 * and readPage, readBand and readItem each take one level, filling an object that the caller
 * appends only on success. Each must read its element's attributes before moving on and leave the
 * reader at the element's end tag, since the caller's loop continues from there. number, colour
 * and flag check single attributes. Errors go through fail, which records the message and stops
 * the reader, so a template is returned whole or not at all.
 */
#include "libs/report/ReportTemplateReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

// These are the words readBand accepts as a band's type. The layout engine also hands them to the
// field callback and the HTML writer uses them in class names, so a change here reaches all three.
QString reportBandTypeName(ReportBandKind kind)
{
    switch (kind) {
    case ReportBandKind::Title: return QStringLiteral("title");
    case ReportBandKind::Header: return QStringLiteral("header");
    case ReportBandKind::Data: return QStringLiteral("data");
    case ReportBandKind::Footer: return QStringLiteral("footer");
    }
    return QString();
}

// Puts the path in front of a parse error, so the message reads path, line and reason.
std::optional<ReportTemplate> ReportTemplateReader::readFile(const QString& path)
{
    // fail keeps the first message it is given, so one left from an earlier read would hide the
    // new one.
    m_error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("ReportTemplateReader", "Cannot open report template %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The reader pulls from the file while parsing, so the file object has to stay alive until
    // read returns.
    QXmlStreamReader xml(&file);
    auto result = read(xml);
    if (!result)
        m_error = path + QStringLiteral(": ") + m_error;
    return result;
}

std::optional<ReportTemplate> ReportTemplateReader::readData(const QByteArray& data)
{
    m_error.clear();
    QXmlStreamReader xml(data);
    return read(xml);
}

// An unknown element is an error rather than skipped, so a misspelt tag does not silently vanish
// from the report.
std::optional<ReportTemplate> ReportTemplateReader::read(QXmlStreamReader& xml)
{
    ReportTemplate result;
    // Also the way out for empty input or input that is not XML.
    if (!xml.readNextStartElement()) {
        fail(xml, QStringLiteral("no report element"));
        return std::nullopt;
    }
    if (xml.name() != QLatin1String("report")) {
        fail(xml, QStringLiteral("the root element must be <report>, not <%1>").arg(xml.name()));
        return std::nullopt;
    }
    result.name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("page")) {
            fail(xml, QStringLiteral("unexpected element <%1> in <report>").arg(xml.name()));
            return std::nullopt;
        }
        ReportPageTemplate page;
        if (!readPage(xml, page))
            return std::nullopt;
        result.pages.append(page);
    }
    // The loop ends both at the closing tag and on broken XML; only this check tells them apart.
    if (xml.hasError()) {
        fail(xml, xml.errorString());
        return std::nullopt;
    }
    // The document must hold at least one page, as ReportPainter refuses an empty one.
    if (result.pages.isEmpty()) {
        fail(xml, QStringLiteral("the report has no page"));
        return std::nullopt;
    }
    return result;
}

// Missing attributes fall back to the defaults already in the page object.
bool ReportTemplateReader::readPage(QXmlStreamReader& xml, ReportPageTemplate& page)
{
    double width = 0, height = 0, margin = 0;
    if (!number(xml, QStringLiteral("width"), page.size.width(), width)
        || !number(xml, QStringLiteral("height"), page.size.height(), height)
        || !number(xml, QStringLiteral("margin"), page.margins.left(), margin))
        return false;
    // The common margin is the fallback for each side: margin="50" with margin-top="20" gives 20
    // at the top and 50 on the other three.
    double left = 0, top = 0, right = 0, bottom = 0;
    if (!number(xml, QStringLiteral("margin-left"), margin, left)
        || !number(xml, QStringLiteral("margin-top"), margin, top)
        || !number(xml, QStringLiteral("margin-right"), margin, right)
        || !number(xml, QStringLiteral("margin-bottom"), margin, bottom))
        return false;
    if (width <= 0 || height <= 0)
        return fail(xml, QStringLiteral("the page size must be positive"));
    // Margins that together reach the full width or height are refused, because no area for bands
    // would remain.
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || left + right >= width || top + bottom >= height)
        return fail(xml, QStringLiteral("the page margins leave no room"));
    page.size = QSizeF(width, height);
    page.margins = QMarginsF(left, top, right, bottom);
    page.dataSetName = xml.attributes().value(QLatin1String("dataset")).toString();

    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("band"))
            return fail(xml, QStringLiteral("unexpected element <%1> in <page>").arg(xml.name()));
        ReportBand band;
        if (!readBand(xml, band))
            return false;
        // Tested before appending, as the new band would otherwise find itself. A second band of a
        // kind would never be used: ReportPageTemplate::band returns the first match.
        if (page.band(band.kind))
            return fail(xml, QStringLiteral("a page holds one %1 band at most").arg(reportBandTypeName(band.kind)));
        page.bands.append(band);
    }
    // Reaching the closing tag is success; a reader error ends the loop in the same way and is
    // turned into a failure here.
    return !xml.hasError() || fail(xml, xml.errorString());
}

// The height is required and must be above zero, since the layout moves down the page by it for
// each record.
bool ReportTemplateReader::readBand(QXmlStreamReader& xml, ReportBand& band)
{
    const QString type = xml.attributes().value(QLatin1String("type")).toString();
    if (type == QLatin1String("title"))
        band.kind = ReportBandKind::Title;
    else if (type == QLatin1String("header"))
        band.kind = ReportBandKind::Header;
    else if (type == QLatin1String("data"))
        band.kind = ReportBandKind::Data;
    else if (type == QLatin1String("footer"))
        band.kind = ReportBandKind::Footer;
    else
        return fail(xml, QStringLiteral("unknown band type \"%1\"").arg(type));
    if (!number(xml, QStringLiteral("height"), 0.0, band.height, true))
        return false;
    if (band.height <= 0)
        return fail(xml, QStringLiteral("a band's height must be positive"));

    // Items keep their order in the file, which is also the order they are painted in.
    while (xml.readNextStartElement()) {
        ReportItem item;
        if (!readItem(xml, item))
            return false;
        band.items.append(item);
    }
    return !xml.hasError() || fail(xml, xml.errorString());
}

// Attributes shared by all kinds come first, then the kinds part: a line returns early, image and
// rectangle after their box, and text goes on to font, alignment and content.
bool ReportTemplateReader::readItem(QXmlStreamReader& xml, ReportItem& item)
{
    // A view into the reader, not a copy, so it is used only before the reader moves past this
    // element.
    const QStringView element = xml.name();
    if (element == QLatin1String("text"))
        item.kind = ReportItemKind::Text;
    else if (element == QLatin1String("image"))
        item.kind = ReportItemKind::Image;
    else if (element == QLatin1String("line"))
        item.kind = ReportItemKind::Line;
    else if (element == QLatin1String("rect"))
        item.kind = ReportItemKind::Rectangle;
    else
        return fail(xml, QStringLiteral("unexpected element <%1> in <band>").arg(element));

    const QXmlStreamAttributes attributes = xml.attributes();
    item.name = attributes.value(QLatin1String("name")).toString();
    // An absent colour leaves the item's default: black for the text, invalid and so no frame for
    // the border.
    if (!colour(xml, QStringLiteral("color"), item.color) || !colour(xml, QStringLiteral("border"), item.border)
        || !number(xml, QStringLiteral("border-width"), 1.0, item.borderWidth, false, 0.0, kMaxLineWidth))
        return false;

    // Lines are given by two end points and may be flat, so the check for a positive width and
    // height below does not apply to them.
    if (item.kind == ReportItemKind::Line) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
        if (!number(xml, QStringLiteral("x1"), 0, x1, true) || !number(xml, QStringLiteral("y1"), 0, y1, true)
            || !number(xml, QStringLiteral("x2"), 0, x2, true) || !number(xml, QStringLiteral("y2"), 0, y2, true)
            || !number(xml, QStringLiteral("width"), 1, width, false, 0.0, kMaxLineWidth))
            return false;
        item.line = QLineF(x1, y1, x2, y2);
        // Normalised so that the end points may come in either order: from (100,10) to (20,10)
        // gives left 20, width 80 and height 0. renderBand needs the right edge of this rectangle
        // for the band's width.
        item.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        // A line takes its thickness from "width", which replaces the border-width read above.
        item.borderWidth = width;
        // Moves to the end tag, which the loop in readBand relies on.
        xml.skipCurrentElement();
        return true;
    }

    double left = 0, top = 0, width = 0, height = 0;
    if (!number(xml, QStringLiteral("left"), 0, left, true) || !number(xml, QStringLiteral("top"), 0, top, true)
        || !number(xml, QStringLiteral("width"), 0, width, true)
        || !number(xml, QStringLiteral("height"), 0, height, true))
        return false;
    if (width <= 0 || height <= 0)
        return fail(xml, QStringLiteral("<%1> needs a positive width and height").arg(element));
    item.rect = QRectF(left, top, width, height);
    // Both attributes set the same colour. "fill" is read last and wins when both are present.
    if (!colour(xml, QStringLiteral("background"), item.fill) || !colour(xml, QStringLiteral("fill"), item.fill))
        return false;

    if (item.kind != ReportItemKind::Text) {
        xml.skipCurrentElement();
        return true;
    }

    item.fontFamily = attributes.value(QLatin1String("font")).toString();
    double decimals = -1;
    // The lowest allowed size is negative on purpose: a bound at or above zero could lift a
    // negative size before the check below sees it, and the mistake would not be reported.
    if (!number(xml, QStringLiteral("size"), 10.0, item.fontSize, false, -kMaxFontSize, kMaxFontSize)
        || !flag(xml, QStringLiteral("bold"), item.bold) || !flag(xml, QStringLiteral("italic"), item.italic)
        || !flag(xml, QStringLiteral("wrap"), item.wrap)
        || !number(xml, QStringLiteral("decimals"), -1, decimals, false, -1, kMaxDecimals))
        return false;
    if (item.fontSize <= 0)
        return fail(xml, QStringLiteral("a font size must be positive"));
    // Fractions are cut off, so 2.7 gives 2. Anything below zero becomes -1, which formatValue
    // takes as no fixed number of decimals.
    item.decimals = decimals < 0 ? -1 : int(decimals);

    // Each word sets one axis, so "right top" and "top right" mean the same, and of two words for
    // one axis the later counts. The axis not named stays left or middle.
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    const QStringList words = attributes.value(QLatin1String("align")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word == QLatin1String("left"))
            horizontal = Qt::AlignLeft;
        else if (word == QLatin1String("center"))
            horizontal = Qt::AlignHCenter;
        else if (word == QLatin1String("right"))
            horizontal = Qt::AlignRight;
        else if (word == QLatin1String("top"))
            vertical = Qt::AlignTop;
        else if (word == QLatin1String("middle"))
            vertical = Qt::AlignVCenter;
        else if (word == QLatin1String("bottom"))
            vertical = Qt::AlignBottom;
        else
            return fail(xml, QStringLiteral("unknown alignment \"%1\"").arg(word));
    }
    item.alignment = horizontal | vertical;
    // Reads up to the end tag, so no skip is needed here. A child element inside the text is an
    // error.
    item.text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    return !xml.hasError() || fail(xml, xml.errorString());
}

// A missing and an empty attribute are treated alike: an error when required, otherwise the
// fallback, which is returned without being clamped.
bool ReportTemplateReader::number(QXmlStreamReader& xml, const QString& attribute, double fallback, double& out,
                                  bool required, double lowest, double highest)
{
    const QStringView text = xml.attributes().value(attribute);
    if (text.isEmpty()) {
        if (required)
            return fail(xml, QStringLiteral("<%1> needs the attribute %2").arg(xml.name(), attribute));
        out = fallback;
        return true;
    }
    bool ok = false;
    out = text.toDouble(&ok);
    // The conversion accepts "nan" and "inf" as numbers, so they are refused separately; a clamp
    // cannot be relied on to catch a not-a-number.
    if (!ok || !qIsFinite(out))
        return fail(xml, QStringLiteral("%1=\"%2\" is not a number").arg(attribute, text));
    // A template is a file anyone can edit: values past what a printed page can use are clamped
    // here, so that layout, painting and number formatting only ever see sane ones.
    out = qBound(lowest, out, highest);
    return true;
}

// An absent attribute succeeds and leaves out as it was, so the caller presets the default. A bad
// value does not touch it either, because it is parsed into a local first.
bool ReportTemplateReader::colour(QXmlStreamReader& xml, const QString& attribute, QColor& out)
{
    const QStringView text = xml.attributes().value(attribute);
    if (text.isEmpty())
        return true;
    const QColor parsed = QColor::fromString(text);
    if (!parsed.isValid())
        return fail(xml, QStringLiteral("%1=\"%2\" is not a colour").arg(attribute, text));
    out = parsed;
    return true;
}

// Accepts exactly true, 1, false and 0 in this spelling, so "TRUE" or "yes" is an error. An absent
// attribute keeps the preset value.
bool ReportTemplateReader::flag(QXmlStreamReader& xml, const QString& attribute, bool& out)
{
    const QStringView text = xml.attributes().value(attribute);
    if (text.isEmpty())
        return true;
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        out = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        out = false;
    else
        return fail(xml, QStringLiteral("%1=\"%2\" is neither true nor false").arg(attribute, text));
    return true;
}

// Always returns false, so callers can report and leave in one statement.
bool ReportTemplateReader::fail(QXmlStreamReader& xml, const QString& message)
{
    // The first message is the closest to the cause, so later ones do not replace it. The message
    // is inserted last, which keeps a percent sign in it from being read as a place marker.
    if (m_error.isEmpty())
        m_error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(message);
    // Puts the reader in its error state, so no enclosing loop can read on.
    xml.raiseError(message);
    return false;
}
