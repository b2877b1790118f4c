#include "stream/StreamSetupReply.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString ModelPrefix = QStringLiteral("T5");

// Steps shared by both links: decode, take the mode line, check the model prefix and the comma parts.
bool parseCommon(const QByteArray& reply, const QString& previousModeLine, StreamSetupReply& out)
{
    out.text = QString::fromUtf8(reply);
    out.modeLine = previousModeLine;
    const QStringList lines = out.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() >= 2)
        out.modeLine = lines.first();

    if (!out.text.contains(ModelPrefix)) {
        out.status = StreamSetupReply::MissingModelPrefix;
        return false;
    }
    const QStringList parts = out.text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 2) {
        out.status = StreamSetupReply::MissingCommaParts;
        return false;
    }
    out.optionPart = parts.at(1);
    return true;
}

void finish(qint64 pairs, qint64 maxPairs, StreamSetupReply& out)
{
    out.status = StreamSetupReply::Ok;
    out.assumedPairs = pairs < 1 || pairs > maxPairs;
    out.pairs = out.assumedPairs ? StreamSetupReply::DefaultPairs : int(pairs);
}

// Channel pairs named by the current-input tokens of a model field ("T537C1-50A3-5A3" gives 6).
qint64 countInputPairs(const QString& optionPart, Qt::CaseSensitivity modelCase)
{
    static const QRegularExpression input(QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*([munpf]?A)(\\d*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    qint64 pairs = 0;
    const QStringList tokens = optionPart.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    for (const QString& raw : tokens) {
        const QString token = raw.trimmed();
        if (token.isEmpty() || token.contains(ModelPrefix, modelCase))
            continue;
        const QRegularExpressionMatch m = input.match(token);
        if (!m.hasMatch())
            continue;
        const double rating = m.captured(1).toDouble();
        int count = 1;
        if (!m.captured(3).isEmpty()) {
            bool ok = false;
            count = m.captured(3).toInt(&ok);
            if (!ok)
                count = 0;
        }
        if (rating >= 1.0 && count > 0)
            pairs += count;
    }
    return pairs;
}

} // namespace

StreamSetupReply StreamSetupReply::parse(const QByteArray& reply, const QString& previousModeLine)
{
    StreamSetupReply out;
    if (!parseCommon(reply, previousModeLine, out))
        return out;
    finish(countInputPairs(out.optionPart, Qt::CaseSensitive), MaxPairs, out);
    return out;
}

StreamSetupReply StreamSetupReply::parseIdentification(const QByteArray& reply, const QString& previousModeLine)
{
    StreamSetupReply out;
    if (parseCommon(reply, previousModeLine, out)) {
        finish(countInputPairs(out.optionPart, Qt::CaseInsensitive), MaxPairs, out);
        return out;
    }
    if (out.status != MissingModelPrefix)
        return out;
    // No "T5" as written: an identification all the same when the model field names its inputs.
    const QStringList parts = out.text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const qint64 pairs = parts.size() >= 2 ? countInputPairs(parts.at(1), Qt::CaseInsensitive) : 0;
    const bool lowerCasePrefix = out.text.contains(ModelPrefix, Qt::CaseInsensitive);
    if (parts.size() < 2) {
        if (lowerCasePrefix)
            out.status = MissingCommaParts;
        return out;
    }
    if (pairs < 1 && !lowerCasePrefix)
        return out;
    out.optionPart = parts.at(1);
    finish(pairs, MaxPairs, out);
    return out;
}

StreamSetupReply StreamSetupReply::parseFast(const QByteArray& reply, const QString& previousModeLine)
{
    StreamSetupReply out;
    if (!parseCommon(reply, previousModeLine, out))
        return out;

    static const QRegularExpression input(QStringLiteral("(50A|5A)(\\d+)"));
    qint64 count5 = 0;
    qint64 count50 = 0;
    auto it = input.globalMatch(out.optionPart.trimmed());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        int n = m.captured(2).toInt(&ok);
        if (!ok)
            n = 0;
        if (m.captured(1) == QLatin1String("5A"))
            count5 = n;
        else
            count50 = n;
    }
    finish(count5 + count50, MaxFastPairs, out);
    return out;
}

QString StreamSetupReply::preview(const QByteArray& reply)
{
    QString text = QString::fromLatin1(reply.left(200));
    for (QChar& ch : text) {
        const ushort u = ch.unicode();
        if (u < 0x20 || u == 0x7F)
            ch = QLatin1Char('.');
    }
    return text;
}
