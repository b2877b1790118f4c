/*
 * Converts texts to and from the _xHHHH_ form, one UTF-16 code unit per escape. Both directions
 * share looksLikeEscape(), so what the writer protects with _x005F_ is exactly the pattern the
 * reader would decode. Texts with nothing to convert are returned unchanged after a quick scan.
 */
#include "libs/xlsx/XmlText.h"

namespace QXlsx {

namespace {

bool isControl(char16_t ch)
{
    return (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || ch == 0xFFFE || ch == 0xFFFF;
}

// The caller has already found the underscore at i. Seven characters are needed, as in "_x0041_";
// the x must be lower case, the digits may be either.
bool looksLikeEscape(const QString& text, qsizetype i)
{
    // "_x" four hexadecimal digits "_": a reader would take it for an escape.
    if (i + 6 >= text.size() || text.at(i + 1) != QLatin1Char('x') || text.at(i + 6) != QLatin1Char('_'))
        return false;
    // A character outside ASCII is replaced by 'g', which is no hexadecimal digit, so isxdigit()
    // gets only values it accepts.
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!isxdigit(text.at(k).unicode() < 128 ? char(text.at(k).unicode()) : 'g'))
            return false;
    return true;
}

// A high half needs a low half after it, and a low half a high one before it; both halves of a
// proper pair are left as they are.
bool isLoneSurrogate(const QString& text, qsizetype i)
{
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    return ch.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

}

QString escapeXlsx(const QString& text)
{
    // Most texts hold nothing to escape: they go out as they are.
    bool plain = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Coarser than the tests below: a tab or an ordinary underscore also leads to the full
        // loop, which may then copy the text unchanged.
        if (u == '_' || u < 0x20 || ch.isSurrogate() || u >= 0xFFFE) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // U+0001 becomes "_x0001_". Only the digits are put in upper case, as the x has to stay
        // small.
        if (isControl(u) || isLoneSurrogate(text, i))
            out += QLatin1String("_x") + QStringLiteral("%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char('_');
        else if (u == '_' && looksLikeEscape(text, i))
            out += QLatin1String("_x005F_");
        else
            out += text.at(i);
    }
    return out;
}

QString unescapeXlsx(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('_') && looksLikeEscape(text, i)) {
            out += QChar(char16_t(text.mid(i + 2, 4).toUShort(nullptr, 16)));
            // Together with the loop's own step this passes all seven characters, and decoded text
            // is not read again: "_x005F_x0041_" gives "_x0041_", not "A".
            i += 6;
            continue;
        }
        out += text.at(i);
    }
    return out;
}

}
