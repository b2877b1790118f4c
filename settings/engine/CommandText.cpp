/*
 * Tests typed texts before they go into a command line and words the message for one that is
 * turned down. The tests run in a fixed order: first for characters the line cannot carry, then
 * for a blank text, then for the form of the number and last for its range. The first test that
 * settles the matter ends the call. Nothing is kept between calls, and a null QString means the
 * value may be sent.
 */
#include "settings/engine/CommandText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// Pads to at least four hexadecimal digits: a line feed gives U+000A, while a point past U+FFFF
// takes five or six.
QString codePoint(char32_t point)
{
    return QStringLiteral("U+%1").arg(uint(point), 4, 16, QLatin1Char('0')).toUpper();
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// Characters a message box would not show, or would show as a line break.
bool isInvisible(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString refused(const QString& field, const QString& what)
{
    // Both texts go in with one arg() call, so a "%1" or "%2" the user typed stays as it is and is
    // not taken for a placeholder.
    return QCoreApplication::translate("CommandText", "The field \"%1\" holds %2: nothing was sent to the analyser.").arg(field, what);
}

QString outside(const QString& field, const QString& text, const QString& lowest, const QString& highest)
{
    return QCoreApplication::translate("CommandText", "The field \"%1\" holds %2, outside %3 to %4: nothing was sent to the analyser.")
        .arg(field, CommandText::shown(text.trimmed()), lowest, highest);
}

}

QString CommandText::unsafeReason(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u';')
            return QStringLiteral("\";\"");
        if (isControl(c))
            return QCoreApplication::translate("CommandText", "the control character %1").arg(codePoint(c));
        if (c > 0xff) {
            char32_t point = c;
            // Two matching surrogates are joined so that the message names the real character,
            // U+1F600 and not U+D83D; a lone half is reported as itself.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                point = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
            return QCoreApplication::translate("CommandText", "%1, which the analyser's Latin-1 text cannot carry").arg(codePoint(point));
        }
    }
    return QString();
}

bool CommandText::isSafeValue(const QString& text)
{
    return unsafeReason(text).isNull();
}

QString CommandText::shown(const QString& text)
{
    // The limit counts characters of the input: a control character written out as <U+0000> adds
    // eight to the result but counts as one.
    constexpr qsizetype kShownLength = 60;
    QString out;
    for (qsizetype i = 0; i < text.size() && i < kShownLength; ++i) {
        const QChar c = text.at(i);
        if (isControl(c.unicode()) || isInvisible(c))
            out += QLatin1Char('<') + codePoint(c.unicode()) + QLatin1Char('>');
        else
            out += c;
    }
    if (text.size() > kShownLength)
        out += QChar(0x2026);
    return out;
}

bool CommandText::isNumber(const QString& text)
{
    // The pattern ends in \z because $ would also match before a final line feed. "5.", ".5" and
    // "1e3" pass; "." and "1,5" do not. The form alone is not enough: "1e999" matches but
    // overflows a double, which the conversion below finds.
    static const QRegularExpression number(QStringLiteral("\\A *[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)? *\\z"));
    if (text.size() > MaxNumberLength || !number.match(text).hasMatch())
        return false;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

QString CommandText::textRefusal(const QString& field, const QString& text)
{
    const QString reason = unsafeReason(text);
    return reason.isNull() ? QString() : refused(field, reason);
}

QString CommandText::numberRefusal(const QString& field, const QString& text, double lowest, double highest)
{
    // This must come before trimmed(), which strips tabs and line ends from both ends and would
    // hide them from the test.
    if (const QString unsafe = textRefusal(field, text); !unsafe.isNull())
        return unsafe;
    if (text.trimmed().isEmpty())
        return QString();
    if (!isNumber(text))
        return refused(field, QCoreApplication::translate("CommandText", "\"%1\", which is no number").arg(shown(text)));
    const double value = text.trimmed().toDouble();
    // The limits are written with ten digits, since the default six would show 99999.9999 as
    // 100000.
    if (value < lowest || value > highest)
        return outside(field, text, QString::number(lowest, 'g', 10), QString::number(highest, 'g', 10));
    return QString();
}

// *value is written only when the text is taken; after a refusal it still holds what the caller
// put there. A blank gives 0 without a look at the range.
QString CommandText::wholeNumberRefusal(const QString& field, const QString& text, int lowest, int highest, int* value)
{
    if (const QString unsafe = textRefusal(field, text); !unsafe.isNull())
        return unsafe;
    if (text.trimmed().isEmpty()) {
        *value = 0;
        return QString();
    }
    // With nine digits at the most the largest match, 999999999, fits an int, so toInt() below
    // cannot overflow.
    static const QRegularExpression whole(QStringLiteral("\\A *[+-]?\\d{1,9} *\\z"));
    if (!whole.match(text).hasMatch())
        return refused(field, QCoreApplication::translate("CommandText", "\"%1\", which is no whole number").arg(shown(text)));
    const int v = text.trimmed().toInt();
    if (v < lowest || v > highest)
        return outside(field, text, QString::number(lowest), QString::number(highest));
    *value = v;
    return QString();
}
