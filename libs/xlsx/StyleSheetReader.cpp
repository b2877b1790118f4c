/*
 * Reads the theme and styles XML in single forward passes and returns plain lists, where the
 * position of an entry is the number other elements refer to it by. The theme colours have to be
 * read first, because readCellFormats resolves each colour as soon as it meets it. Fonts, fills
 * and number codes are gathered in local lists, and each cell style then picks its own by id, so
 * those sections must come before "cellXfs" in the XML. Neither reader reports an XML error: the
 * list simply ends where parsing stopped.
 */
#include "libs/xlsx/StyleSheetReader.h"

#include <QHash>
#include <QXmlStreamReader>

namespace QXlsx::StyleSheetReader {

namespace {

// The legacy indexed palette of the spreadsheet format (64 entries), then the system colours.
const unsigned indexedPalette[] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
    0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
    0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
    0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333, 0x000000, 0xFFFFFF};

QColor applyTint(QColor colour, double tint)
{
    if (tint == 0 || !colour.isValid())
        return colour;
    float h, s, l, a;
    colour.getHslF(&h, &s, &l, &a);
    l = tint < 0 ? float(l * (1 + tint)) : float(l * (1 - tint) + tint);
    // Qt reports a hue of -1 for greys; 0 can stand in because their saturation is 0. The bound
    // catches tints beyond -1 and 1.
    colour.setHslF(h < 0 ? 0 : h, s, qBound(0.0f, l, 1.0f), a);
    return colour;
}

// The first attribute present out of rgb, indexed and theme decides, even if its value turns out
// unusable; the others are then not tried. An invalid QColor is returned for "no colour", which
// callers test before using it.
QColor readColour(const QXmlStreamAttributes& a, const QList<QColor>& theme)
{
    QColor colour;
    if (a.hasAttribute(QLatin1String("rgb"))) {
        const QString rgb = a.value(QLatin1String("rgb")).toString();
        bool ok = false;
        // ARGB; the alpha is not honoured (writers leave it 00 for opaque colours).
        const unsigned value = rgb.right(6).toUInt(&ok, 16);
        // The length check turns away short texts such as "FFF", which parse as hex but are no
        // full colour. "FF1F4E79" and "1F4E79" both give 1F4E79.
        if (ok && rgb.size() >= 6)
            colour = QColor::fromRgb(QRgb(value));
    } else if (a.hasAttribute(QLatin1String("indexed"))) {
        const int index = a.value(QLatin1String("indexed")).toInt();
        // An index past the table leaves the colour invalid.
        if (index >= 0 && index < int(std::size(indexedPalette)))
            colour = QColor::fromRgb(QRgb(indexedPalette[index]));
    } else if (a.hasAttribute(QLatin1String("theme"))) {
        int index = a.value(QLatin1String("theme")).toInt();
        // The scheme lists dark 1, light 1, dark 2, light 2; themed colours count light first.
        if (index >= 0 && index < 4)
            index ^= 1;
        // After the swap theme 0 takes entry 1 and theme 3 takes entry 2, while 4 and up are used
        // as they are. With an empty theme list the colour stays invalid.
        if (index >= 0 && index < theme.size())
            colour = theme.at(index);
    }
    if (colour.isValid() && a.hasAttribute(QLatin1String("tint")))
        colour = applyTint(colour, a.value(QLatin1String("tint")).toDouble());
    return colour;
}

// One font as far as the XML states it. Size 0, an empty name and an invalid colour mean "not
// stated", and readCellFormats then leaves that property of the format unset.
struct Font
{
    bool bold = false, italic = false, underline = false, strike = false;
    double size = 0;
    QString name;
    QColor colour;
};

// One fill; the pattern stays empty when no "patternFill" names a type, and such a fill sets
// nothing on a format.
struct Fill
{
    QString pattern;
    QColor fg, bg;
};

// The element's presence switches the property on unless its value says otherwise: <b/> and <u
// val="double"/> are on, <b val="0"/> and <u val="none"/> are off.
bool onAttribute(const QXmlStreamAttributes& a)
{
    const QStringView v = a.value(QLatin1String("val"));
    return v.isEmpty() || (v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("none"));
}

// A name that is not in the map gives general alignment, so unknown values do not fail the read.
Format::HorizontalAlignment horizontal(QStringView v)
{
    static const QHash<QString, Format::HorizontalAlignment> map{
        {QStringLiteral("left"), Format::AlignLeft},          {QStringLiteral("center"), Format::AlignHCenter},
        {QStringLiteral("right"), Format::AlignRight},        {QStringLiteral("fill"), Format::AlignHFill},
        {QStringLiteral("justify"), Format::AlignHJustify},   {QStringLiteral("centerContinuous"), Format::AlignHMerge},
        {QStringLiteral("distributed"), Format::AlignHDistributed}};
    return map.value(v.toString(), Format::AlignHGeneral);
}

// Unknown names fall back to bottom, the format's default.
Format::VerticalAlignment vertical(QStringView v)
{
    static const QHash<QString, Format::VerticalAlignment> map{
        {QStringLiteral("top"), Format::AlignTop},        {QStringLiteral("center"), Format::AlignVCenter},
        {QStringLiteral("justify"), Format::AlignVJustify}, {QStringLiteral("distributed"), Format::AlignVDistributed}};
    return map.value(v.toString(), Format::AlignBottom);
}

}

// The slot variable remembers which scheme entry was opened last, and the next colour element
// inside it supplies the value. The result keeps document order, and readColour relies on that
// order when it indexes the list.
QList<QColor> readThemeColours(const QByteArray& themeXml)
{
    QList<QColor> colours;
    QXmlStreamReader reader(themeXml);
    bool inScheme = false;
    static const QStringList schemeSlots{QStringLiteral("dk1"), QStringLiteral("lt1"), QStringLiteral("dk2"), QStringLiteral("lt2"),
                                   QStringLiteral("accent1"), QStringLiteral("accent2"), QStringLiteral("accent3"),
                                   QStringLiteral("accent4"), QStringLiteral("accent5"), QStringLiteral("accent6"),
                                   QStringLiteral("hlink"), QStringLiteral("folHlink")};
    QString slot;
    while (!reader.atEnd() && colours.size() < 12) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            if (name == QLatin1String("clrScheme"))
                inScheme = true;
            else if (inScheme && schemeSlots.contains(name))
                slot = name;
            else if (inScheme && !slot.isEmpty() && (name == QLatin1String("srgbClr") || name == QLatin1String("sysClr"))) {
                const QXmlStreamAttributes a = reader.attributes();
                // A system colour has a symbolic name in "val"; its usable hex value is in
                // "lastClr".
                const QString hex = name == QLatin1String("srgbClr") ? a.value(QLatin1String("val")).toString()
                                                                      : a.value(QLatin1String("lastClr")).toString();
                // A malformed value is appended as an invalid colour rather than skipped, so the
                // entries after it keep their index.
                colours << QColor(QLatin1Char('#') + hex);
                // Clearing the slot limits each one to a single colour.
                slot.clear();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("clrScheme")) {
            // Colour elements that follow the scheme elsewhere in the theme are not taken.
            break;
        }
    }
    return colours;
}

// The result's index is the style number cells carry. Elements called "font", "fill" and "xf" also
// occur in sections other than the ones wanted here, so the current section's name decides whether
// an element counts.
QList<Format> readCellFormats(const QByteArray& stylesXml, const QList<QColor>& theme)
{
    QHash<int, QString> codes;
    QList<Font> fonts;
    QList<Fill> fills;
    QList<Format> formats;
    QXmlStreamReader reader(stylesXml);
    QString section;
    bool inXf = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            const QXmlStreamAttributes a = reader.attributes();
            // "cellStyleXfs" and "dxfs" are recognised only so that their contents are passed
            // over; counting their fonts, fills or xf elements would shift the ids of the real
            // ones.
            if (name == QLatin1String("numFmts") || name == QLatin1String("fonts") || name == QLatin1String("fills")
                || name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs") || name == QLatin1String("dxfs")) {
                section = name.toString();
            } else if (section == QLatin1String("numFmts") && name == QLatin1String("numFmt")) {
                codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
            } else if (section == QLatin1String("fonts")) {
                // Each "font" opens a new entry, even an empty one, to keep fontId in step with
                // the list; its child elements then fill in the last entry.
                if (name == QLatin1String("font"))
                    fonts << Font();
                else if (!fonts.isEmpty()) {
                    Font& f = fonts.last();
                    if (name == QLatin1String("b")) f.bold = onAttribute(a);
                    else if (name == QLatin1String("i")) f.italic = onAttribute(a);
                    else if (name == QLatin1String("u")) f.underline = onAttribute(a);
                    else if (name == QLatin1String("strike")) f.strike = onAttribute(a);
                    else if (name == QLatin1String("sz")) f.size = a.value(QLatin1String("val")).toDouble();
                    else if (name == QLatin1String("name")) f.name = a.value(QLatin1String("val")).toString();
                    else if (name == QLatin1String("color")) f.colour = readColour(a, theme);
                }
            } else if (section == QLatin1String("fills")) {
                // Fills work the same way. A gradient fill has no "patternFill", so it stays an
                // empty entry that still holds its position.
                if (name == QLatin1String("fill"))
                    fills << Fill();
                else if (!fills.isEmpty()) {
                    Fill& f = fills.last();
                    if (name == QLatin1String("patternFill")) f.pattern = a.value(QLatin1String("patternType")).toString();
                    else if (name == QLatin1String("fgColor")) f.fg = readColour(a, theme);
                    else if (name == QLatin1String("bgColor")) f.bg = readColour(a, theme);
                }
            } else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
                inXf = true;
                Format format;
                const int numFmt = a.value(QLatin1String("numFmtId")).toInt();
                format.setNumberFormatIndex(numFmt);
                // Built-in number formats usually have no code in the part, so they are known by
                // index alone; a code the workbook defines is set as well.
                if (codes.contains(numFmt))
                    format.setNumberFormat(codes.value(numFmt));
                const int fontId = a.value(QLatin1String("fontId")).toInt();
                // A missing fontId reads as 0 and takes the first font; an id outside the list
                // leaves the font properties unset.
                if (fontId >= 0 && fontId < fonts.size()) {
                    const Font& f = fonts.at(fontId);
                    format.setFontBold(f.bold);
                    format.setFontItalic(f.italic);
                    format.setFontUnderline(f.underline);
                    format.setFontStrikeOut(f.strike);
                    if (f.size > 0)
                        format.setFontSize(f.size);
                    if (!f.name.isEmpty())
                        format.setFontName(f.name);
                    if (f.colour.isValid())
                        format.setFontColor(f.colour);
                }
                const int fillId = a.value(QLatin1String("fillId")).toInt();
                if (fillId >= 0 && fillId < fills.size()) {
                    const Fill& f = fills.at(fillId);
                    if (f.pattern == QLatin1String("solid")) {
                        // A solid fill paints its foreground colour: that is the cell's background.
                        format.setFillPattern(Format::PatternSolid);
                        // A solid fill without a foreground colour falls back to its background
                        // colour.
                        format.setPatternBackgroundColor(f.fg.isValid() ? f.fg : f.bg);
                    } else if (!f.pattern.isEmpty() && f.pattern != QLatin1String("none") && (f.fg.isValid() || f.bg.isValid())) {
                        // Other patterns count only if at least one colour is valid; the fill is
                        // then noted as "other", without keeping which pattern it was.
                        format.setFillPattern(Format::PatternOther);
                        format.setPatternBackgroundColor(f.bg);
                        format.setPatternForegroundColor(f.fg);
                    }
                }
                formats << format;
            } else if (section == QLatin1String("cellXfs") && inXf && name == QLatin1String("alignment") && !formats.isEmpty()) {
                // "alignment" is a child of "xf", whose format was already appended at the start
                // tag, so the last entry is changed in place.
                Format& format = formats.last();
                if (a.hasAttribute(QLatin1String("horizontal")))
                    format.setHorizontalAlignment(horizontal(a.value(QLatin1String("horizontal"))));
                if (a.hasAttribute(QLatin1String("vertical")))
                    format.setVerticalAlignment(vertical(a.value(QLatin1String("vertical"))));
            }
        } else if (reader.isEndElement()) {
            // Only the end tag that matches the open section clears it. Until the next section
            // starts, elements are ignored.
            if (reader.name() == QLatin1String("xf"))
                inXf = false;
            else if (reader.name() == section)
                section.clear();
        }
    }
    return formats;
}

}
