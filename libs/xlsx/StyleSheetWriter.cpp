/*
 * Collects the distinct formats of a workbook while its cells and rules are written, then turns
 * them into the styles part. The numbers handed out are positions in two append-only lists, and
 * xml() writes both in that order, so a number stays right however many formats follow. A format
 * first asked for after xml() is not in the bytes already returned, so xml() belongs at the end.
 * The helpers turn one format into element text, and equal texts share one font or fill entry.
 */
#include "libs/xlsx/StyleSheetWriter.h"

#include "libs/xlsx/XmlText.h"

#include <QStringList>

namespace QXlsx {

namespace {

// Opaque ARGB as the part wants it: the name "#1f4e79" loses its "#" and becomes "FF1F4E79".
QByteArray rgb(const QColor& c)
{
    return "FF" + c.name(QColor::HexRgb).mid(1).toUpper().toLatin1();
}

// Null stands for general alignment and makes alignmentXml leave the attribute out.
const char* horizontalName(Format::HorizontalAlignment a)
{
    switch (a) {
    case Format::AlignLeft: return "left";
    case Format::AlignHCenter: return "center";
    case Format::AlignRight: return "right";
    case Format::AlignHFill: return "fill";
    case Format::AlignHJustify: return "justify";
    case Format::AlignHMerge: return "centerContinuous";
    case Format::AlignHDistributed: return "distributed";
    default: return nullptr;
    }
}

const char* verticalName(Format::VerticalAlignment a)
{
    switch (a) {
    case Format::AlignTop: return "top";
    case Format::AlignVCenter: return "center";
    case Format::AlignVJustify: return "justify";
    case Format::AlignVDistributed: return "distributed";
    default: return nullptr; // bottom, the format's default
    }
}

// The font of a format; a cell font without a size or name gets the workbook's default ones.
QByteArray fontXml(const Format& f, bool differential)
{
    QByteArray x = "<font>";
    if (f.fontBold())
        x += "<b/>";
    if (f.fontItalic())
        x += "<i/>";
    if (f.fontStrikeOut())
        x += "<strike/>";
    if (f.fontUnderline())
        x += "<u/>";
    // A differential font states only what it changes, so size, name and fallback colour are left
    // out and the cell keeps its own.
    if (!differential)
        x += "<sz val=\"" + numberXml(f.fontSize() > 0 ? f.fontSize() : 11) + "\"/>";
    if (f.fontColor().isValid())
        x += "<color rgb=\"" + rgb(f.fontColor()) + "\"/>";
    else if (!differential)
        x += "<color theme=\"1\"/>";
    if (!differential) {
        x += "<name val=\"" + escapeXml(f.fontName().isEmpty() ? QStringLiteral("Calibri") : f.fontName(), true) + "\"/>";
        x += "<family val=\"2\"/>";
    }
    return x + "</font>";
}

// A cell's solid fill paints its foreground colour; a differential fill its background colour.
QByteArray fillXml(const Format& f, bool differential)
{
    // The background colour goes first because StyleSheetReader stores a solid fill's colour
    // there.
    const QColor colour = f.patternBackgroundColor().isValid() ? f.patternBackgroundColor() : f.patternForegroundColor();
    // Empty text tells xml() that the format needs no fill entry.
    if (!colour.isValid())
        return {};
    if (differential)
        return "<fill><patternFill><bgColor rgb=\"" + rgb(colour) + "\"/></patternFill></fill>";
    return "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"" + rgb(colour) + "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
}

// Empty when neither direction has a name to write, as with general and bottom alignment, even if
// the format carries an alignment.
QByteArray alignmentXml(const Format& f)
{
    if (!f.hasAlignment())
        return {};
    QByteArray x;
    if (const char* h = horizontalName(f.horizontalAlignment()))
        x += QByteArray(" horizontal=\"") + h + "\"";
    if (const char* v = verticalName(f.verticalAlignment()))
        x += QByteArray(" vertical=\"") + v + "\"";
    return x.isEmpty() ? QByteArray() : "<alignment" + x + "/>";
}

}

StyleSheetWriter::StyleSheetWriter()
{
    // Position 0 is taken by the default look before any cell asks, so the first format with
    // content gets 1.
    m_cellFormats << Format();
}

int StyleSheetWriter::cellStyle(const Format& format)
{
    if (format.isEmpty())
        return 0;
    const QString key = format.key();
    // Saves the hash lookup for runs of cells that look alike.
    if (key == m_lastKey)
        return m_lastIndex;
    // A new format's number is the list's size before it is appended, which keeps the hash and the
    // list in step.
    int index = m_cellIndex.value(key, -1);
    if (index < 0) {
        index = int(m_cellFormats.size());
        m_cellFormats << format;
        m_cellIndex.insert(key, index);
    }
    m_lastKey = key;
    m_lastIndex = index;
    return index;
}

// Counts from 0 on its own, separate from the cell styles, and has no reserved entry: an empty
// format is stored like any other.
int StyleSheetWriter::differentialStyle(const Format& format)
{
    const QString key = format.key();
    int index = m_differentialIndex.value(key, -1);
    if (index < 0) {
        index = int(m_differentialFormats.size());
        m_differentialFormats << format;
        m_differentialIndex.insert(key, index);
    }
    return index;
}

QByteArray StyleSheetWriter::xml() const
{
    // Fonts, fills and number formats are shared by the cell styles that use them alike.
    QList<QByteArray> fonts{fontXml(Format(), false)};
    // Spreadsheet programs reserve the first two fills for these patterns, so the first real fill
    // gets id 2.
    QList<QByteArray> fills{"<fill><patternFill patternType=\"none\"/></fill>",
                            "<fill><patternFill patternType=\"gray125\"/></fill>"};
    QStringList codes;
    QByteArray xfs;
    for (const Format& f : m_cellFormats) {
        const QByteArray font = fontXml(f, false);
        // Compared by the finished XML text, so formats that differ only in fill or alignment
        // share a font. The default format finds entry 0.
        qsizetype fontId = fonts.indexOf(font);
        if (fontId < 0) {
            fontId = fonts.size();
            fonts << font;
        }
        const QByteArray fill = fillXml(f, false);
        // No fill means id 0, the "none" entry, without a search.
        qsizetype fillId = fill.isEmpty() ? 0 : fills.indexOf(fill);
        if (fillId < 0) {
            fillId = fills.size();
            fills << fill;
        }
        int numFmtId = 0;
        if (f.hasNumberFormat()) {
            if (!f.numberFormat().isEmpty()) {
                qsizetype code = codes.indexOf(f.numberFormat());
                if (code < 0) {
                    code = codes.size();
                    codes << f.numberFormat();
                }
                // The third distinct code gets 164 + 2 = 166. The "numFmts" loop below has to
                // count from the same base.
                numFmtId = 164 + int(code); // the first id of a workbook's own formats
            } else {
                // The bound keeps a built-in index out of the range used for the workbook's own
                // codes.
                numFmtId = qBound(0, f.numberFormatIndex(), 163);
            }
        }
        const QByteArray alignment = alignmentXml(f);
        xfs += "<xf numFmtId=\"" + QByteArray::number(numFmtId) + "\" fontId=\"" + QByteArray::number(fontId)
            + "\" fillId=\"" + QByteArray::number(fillId) + "\" borderId=\"0\" xfId=\"0\"";
        // Id 0 is the default in all three cases, so the apply flags are written only for ids that
        // differ from it.
        if (numFmtId)
            xfs += " applyNumberFormat=\"1\"";
        if (fontId)
            xfs += " applyFont=\"1\"";
        if (fillId)
            xfs += " applyFill=\"1\"";
        if (alignment.isEmpty())
            xfs += "/>";
        else
            xfs += " applyAlignment=\"1\">" + alignment + "</xf>";
    }
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!codes.isEmpty()) {
        x += "<numFmts count=\"" + QByteArray::number(codes.size()) + "\">";
        for (qsizetype i = 0; i < codes.size(); ++i)
            x += "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"" + escapeXml(codes.at(i), true) + "\"/>";
        x += "</numFmts>";
    }
    x += "<fonts count=\"" + QByteArray::number(fonts.size()) + "\">";
    for (const QByteArray& f : fonts)
        x += f;
    x += "</fonts><fills count=\"" + QByteArray::number(fills.size()) + "\">";
    for (const QByteArray& f : fills)
        x += f;
    // Each cell style above names border 0 and base style 0, so these single entries must exist.
    x += "</fills><borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"" + QByteArray::number(m_cellFormats.size()) + "\">" + xfs + "</cellXfs>"
         "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    x += "<dxfs count=\"" + QByteArray::number(m_differentialFormats.size()) + "\">";
    // The order must stay that of the list, since rules refer to these entries by position.
    for (const Format& f : m_differentialFormats)
        x += "<dxf>" + fontXml(f, true) + fillXml(f, true) + "</dxf>";
    x += "</dxfs><tableStyles count=\"0\"/></styleSheet>";
    return x;
}

}
