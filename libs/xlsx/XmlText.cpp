#include "libs/xlsx/XmlText.h"

#include <charconv>

namespace QXlsx {

namespace {

bool isControl(char16_t ch)
{
    return (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || ch == 0xFFFE || ch == 0xFFFF;
}

bool looksLikeEscape(const QString& text, qsizetype i)
{
    // "_x" four hexadecimal digits "_": a reader would take it for an escape.
    if (i + 6 >= text.size() || text.at(i + 1) != QLatin1Char('x') || text.at(i + 6) != QLatin1Char('_'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!isxdigit(text.at(k).unicode() < 128 ? char(text.at(k).unicode()) : 'g'))
            return false;
    return true;
}

}

QByteArray escapeXml(const QString& text, bool attribute)
{
    // Most texts hold nothing to escape: they go out as they are.
    bool plain = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '&' || u == '<' || u == '>' || u == '"' || u == '_' || u < 0x20 || ch.isSurrogate() || u >= 0xFFFE) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text.toUtf8();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const char16_t u = ch.unicode();
        if (u == '&')
            out += QLatin1String("&amp;");
        else if (u == '<')
            out += QLatin1String("&lt;");
        else if (u == '>')
            out += QLatin1String("&gt;");
        else if (u == '"' && attribute)
            out += QLatin1String("&quot;");
        else if (attribute && (u == '\n' || u == '\r' || u == '\t'))
            out += QStringLiteral("&#%1;").arg(int(u));
        else if (isControl(u) || (ch.isSurrogate() && !(ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                                  && !(ch.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())))
            out += QLatin1String("_x") + QStringLiteral("%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char('_');
        else if (u == '_' && looksLikeEscape(text, i))
            out += QLatin1String("_x005F_");
        else
            out += ch;
    }
    return out.toUtf8();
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
            i += 6;
            continue;
        }
        out += text.at(i);
    }
    return out;
}

void appendNumberXml(QByteArray& out, double v)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end - digits);
}

QByteArray numberXml(double v)
{
    QByteArray out;
    appendNumberXml(out, v);
    return out;
}

}
