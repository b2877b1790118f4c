#include "settings/engine/ReplyText.h"

#include <QLocale>

namespace {
const QLatin1String kElement("ELEMent");

// C locale first, then the conversion of the user's locale.
std::optional<double> anyLocaleNumber(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        return v;
    const double w = QLocale().toDouble(text, &ok);
    if (ok)
        return w;
    return std::nullopt;
}
}

bool ReplyText::isErrorReply(const QString& text)
{
    return text.startsWith(QLatin1Char('-')) && text.contains(QLatin1Char(','));
}

QString ReplyText::lastWord(const QString& text)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return text.trimmed();
    return text.mid(blank + 1).trimmed();
}

std::optional<QString> ReplyText::valueAfterLastBlank(const QString& part)
{
    const QString trimmed = part.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return std::nullopt;
    const QString value = trimmed.mid(blank + 1).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

bool ReplyText::parseOnOff(const QString& text)
{
    return onOffValue(text).value_or(false);
}

std::optional<bool> ReplyText::onOffValue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v != 0;
}

std::optional<double> ReplyText::numberValue(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double ReplyText::parseRangeValue(const QString& text)
{
    const QString u = text.trimmed().toUpper();
    double scale = 1.0;
    QString number = u;
    if (u.endsWith(QLatin1String("MA")) || u.endsWith(QLatin1String("MV"))) {
        number = u.chopped(2);
        scale = 1000.0;
    } else if (u.endsWith(QLatin1Char('A')) || u.endsWith(QLatin1Char('V'))) {
        number = u.chopped(1);
    }
    return numberValue(number).value_or(0.0) / scale;
}

double ReplyText::rangeValueOfLastWord(const QString& text)
{
    return parseRangeValue(lastWord(text.toUpper()));
}

int ReplyText::elementNumber(const QString& text)
{
    const qsizetype at = text.indexOf(kElement, 0, Qt::CaseInsensitive);
    if (at < 0)
        return 0;
    const QString rest = text.mid(at + kElement.size()).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    return digits == 0 ? 0 : rest.left(digits).toInt();
}

bool ReplyText::parseElementValue(const QString& text, double* value)
{
    const qsizetype at = text.indexOf(kElement, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    QString rest = text.mid(at + kElement.size()).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    rest = rest.mid(digits).trimmed();
    if (rest.isEmpty())
        return false;
    const std::optional<double> v = anyLocaleNumber(rest);
    if (!v)
        return false;
    *value = *v;
    return true;
}

void ReplyText::parseElementValues(const QString& text, double* values, int count)
{
    qsizetype at = text.indexOf(kElement, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        const qsizetype next = text.indexOf(kElement, at + kElement.size(), Qt::CaseInsensitive);
        const QString slice = text.mid(at, next < 0 ? -1 : next - at);
        const int n = elementNumber(slice);
        double v = 0;
        if (n >= 1 && n <= count && parseElementValue(slice, &v))
            values[n - 1] = v;
        at = next;
    }
}

void ReplyText::parseScalingSection(const QString& text, const QString& key, double* values, int count)
{
    const qsizetype start = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (start < 0)
        return;
    qsizetype end = -1;
    for (const char* other : {"SCALING:VT", "SCALING:CT", "SCALING:SF", "SCALING:STATE"}) {
        const QLatin1String k(other);
        if (k == key)
            continue;
        const qsizetype at = text.indexOf(k, start + key.size(), Qt::CaseInsensitive);
        if (at >= 0 && (end < 0 || at < end))
            end = at;
    }
    parseElementValues(text.mid(start, end < 0 ? -1 : end - start), values, count);
}

QStringList ReplyText::splitReplyTokens(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const QString& piece : part.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString t = piece.trimmed();
            if (!t.isEmpty())
                out << t;
        }
    }
    return out;
}

bool ReplyText::parseFilterValue(const QString& text, bool* on, double* kHz)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0) {
        *on = false;
        return true;
    }
    const std::optional<double> v = anyLocaleNumber(t);
    if (!v)
        return false;
    *on = true;
    *kHz = qBound(0.1, *v, 100.0);
    return true;
}

QString ReplyText::shortNumber(double value)
{
    return QString::number(value, 'g', 6);
}
