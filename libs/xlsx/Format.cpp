/*
 * Stores the look of a cell and answers questions derived from it. Each setter writes its field
 * and raises its group's bit in m_set, so a group counts as set even when the value given equals
 * the default. font() turns the font fields into a QFont, isDateTimeFormat() judges the number
 * format, and key() flattens the whole state into one string for comparison.
 */
#include "libs/xlsx/Format.h"

#include <QRegularExpression>

namespace QXlsx {

void Format::setFontBold(bool bold) { m_bold = bold; m_set |= FontSet; }
void Format::setFontItalic(bool italic) { m_italic = italic; m_set |= FontSet; }
void Format::setFontUnderline(bool underline) { m_underline = underline; m_set |= FontSet; }
void Format::setFontStrikeOut(bool strikeOut) { m_strikeOut = strikeOut; m_set |= FontSet; }
void Format::setFontSize(double size) { m_fontSize = size; m_set |= FontSet; }
void Format::setFontName(const QString& name) { m_fontName = name; m_set |= FontSet; }
void Format::setFontColor(const QColor& colour) { m_fontColor = colour; m_set |= FontSet; }
void Format::setFillPattern(FillPattern pattern) { m_pattern = pattern; m_set |= FillSet; }

// A valid colour turns PatternNone into PatternSolid, so giving a colour alone is enough for a
// fill. A pattern chosen earlier stays, and an invalid colour still marks the fill as set.
void Format::setPatternBackgroundColor(const QColor& colour)
{
    m_patternBackground = colour;
    if (m_pattern == PatternNone && colour.isValid())
        m_pattern = PatternSolid;
    m_set |= FillSet;
}

void Format::setPatternForegroundColor(const QColor& colour)
{
    m_patternForeground = colour;
    m_set |= FillSet;
}

void Format::setHorizontalAlignment(HorizontalAlignment alignment) { m_horizontal = alignment; m_set |= AlignmentSet; }
void Format::setVerticalAlignment(VerticalAlignment alignment) { m_vertical = alignment; m_set |= AlignmentSet; }
void Format::setNumberFormat(const QString& code) { m_numberFormat = code; m_set |= NumberSet; }
void Format::setNumberFormatIndex(int index) { m_numberFormatIndex = index; m_set |= NumberSet; }

QFont Format::font() const
{
    QFont font;
    if (!m_fontName.isEmpty())
        font.setFamily(m_fontName);
    if (m_fontSize > 0)
        font.setPointSizeF(m_fontSize);
    font.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    font.setStrikeOut(m_strikeOut);
    return font;
}

bool Format::isDateTimeFormat() const
{
    // These ids count as dates whatever the custom code says; any other id leaves the decision to
    // the code.
    const int id = m_numberFormatIndex;
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (m_numberFormat.isEmpty())
        return false;
    // Quoted texts, escaped characters and bracketed colours or conditions name no date part.
    QString code = m_numberFormat;
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|\\\\.|_.|\\*."));
    code.remove(quoted);
    // Elapsed times such as [h] must be found before brackets are dropped, or their only date
    // letter would be lost.
    static const QRegularExpression elapsed(QStringLiteral("\\[(h+|m+|s+)\\]"), QRegularExpression::CaseInsensitiveOption);
    if (elapsed.match(code).hasMatch())
        return true;
    static const QRegularExpression bracket(QStringLiteral("\\[[^\\]]*\\]"));
    // [Red]0.00 becomes 0.00 here; left in, the d of Red would pass for a day.
    code.remove(bracket);
    if (code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return false;
    static const QRegularExpression datePart(QStringLiteral("[dmyhs]"), QRegularExpression::CaseInsensitiveOption);
    return datePart.match(code).hasMatch();
}

// m_set leads the key, so a property set to its default value and one never set give different
// keys.
QString Format::key() const
{
    const auto colour = [](const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); };
    return QStringLiteral("%1|%2%3%4%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
        .arg(m_set)
        .arg(m_bold).arg(m_italic).arg(m_underline).arg(m_strikeOut)
        .arg(m_fontSize)
        .arg(m_fontName, colour(m_fontColor))
        .arg(int(m_pattern))
        .arg(colour(m_patternBackground), colour(m_patternForeground))
        .arg(int(m_horizontal)).arg(int(m_vertical))
        .arg(m_numberFormat)
        .arg(m_numberFormatIndex);
}

}
