#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace QXlsx {

// The look of a workbook cell: font, colours, fill, alignment and number format. Each property
// counts as set once it was given (read from the workbook's styles or set by a writer); a format
// with none set is empty.
class Format
{
public:
    enum HorizontalAlignment { AlignHGeneral, AlignLeft, AlignHCenter, AlignRight, AlignHFill, AlignHJustify,
                               AlignHMerge, AlignHDistributed };
    enum VerticalAlignment { AlignTop, AlignVCenter, AlignBottom, AlignVJustify, AlignVDistributed };
    enum FillPattern { PatternNone, PatternSolid, PatternOther };

    bool isEmpty() const { return m_set == 0; }

    bool fontBold() const { return m_bold; }
    void setFontBold(bool bold);
    bool fontItalic() const { return m_italic; }
    void setFontItalic(bool italic);
    bool fontUnderline() const { return m_underline; }
    void setFontUnderline(bool underline);
    bool fontStrikeOut() const { return m_strikeOut; }
    void setFontStrikeOut(bool strikeOut);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    QString fontName() const { return m_fontName; }
    void setFontName(const QString& name);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& colour);
    // Family, point size (when above 0), bold as weight 700 else 400, italic, underline, strike-out.
    QFont font() const;

    FillPattern fillPattern() const { return m_pattern; }
    void setFillPattern(FillPattern pattern);
    // The colour a solid fill paints; for other patterns the pattern's background.
    QColor patternBackgroundColor() const { return m_patternBackground; }
    void setPatternBackgroundColor(const QColor& colour);
    QColor patternForegroundColor() const { return m_patternForeground; }
    void setPatternForegroundColor(const QColor& colour);

    HorizontalAlignment horizontalAlignment() const { return m_horizontal; }
    void setHorizontalAlignment(HorizontalAlignment alignment);
    // Bottom when the workbook gives none, as spreadsheets align.
    VerticalAlignment verticalAlignment() const { return m_vertical; }
    void setVerticalAlignment(VerticalAlignment alignment);

    // The custom code, empty for a built-in format; the id (0, "General", when none was given).
    QString numberFormat() const { return m_numberFormat; }
    void setNumberFormat(const QString& code);
    int numberFormatIndex() const { return m_numberFormatIndex; }
    void setNumberFormatIndex(int index);
    // Whether the number format shows dates or times.
    bool isDateTimeFormat() const;

    bool hasFont() const { return m_set & FontSet; }
    bool hasFill() const { return m_set & FillSet; }
    bool hasAlignment() const { return m_set & AlignmentSet; }
    bool hasNumberFormat() const { return m_set & NumberSet; }
    // Equal in every property (formats are shared by value).
    QString key() const;

private:
    enum Part { FontSet = 1, FillSet = 2, AlignmentSet = 4, NumberSet = 8 };

    int m_set = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    double m_fontSize = 0;
    QString m_fontName;
    QColor m_fontColor;
    FillPattern m_pattern = PatternNone;
    QColor m_patternBackground;
    QColor m_patternForeground;
    HorizontalAlignment m_horizontal = AlignHGeneral;
    VerticalAlignment m_vertical = AlignBottom;
    QString m_numberFormat;
    int m_numberFormatIndex = 0;
};

}
