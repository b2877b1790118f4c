/*
 * Turns the analyser's text replies into the per-element arrays of Z512Inputs and builds the
 * matching command and query strings. A reply token goes first to applyInputReplyToken, which
 * reads it by its own header or, when it recognises none, hands it to applyIndexedInputReply
 * together with the query it answers. Synchronisation lists and scaling replies have readers of
 * their own. The readers pass a source through normaliseSyncSource before storing it, so they
 * write one spelling. The command builders update the stored settings while they make the text,
 * without waiting for the device to confirm.
 */
#include "settings/engine/Z512Inputs.h"

#include "settings/engine/ReplyText.h"

namespace {
QString stripLeadingColons(QString text)
{
    text = text.trimmed();
    // Trimming again after each colon lets blanks stand between them: ": :ALL" comes down to
    // "ALL".
    while (text.startsWith(QLatin1Char(':')))
        text = text.mid(1).trimmed();
    return text;
}

// The leading decimal digits of a text and what follows them.
int leadingNumber(const QString& text, QString* rest)
{
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    *rest = text.mid(digits).trimmed();
    // No digits, or too many for an int, give 0, which applySyncReply rejects as an element
    // number. "2 U3" gives 2 and leaves "U3" in rest.
    return digits == 0 ? 0 : text.left(digits).toInt();
}

// Nullopt means the token holds no blank, so the caller leaves the stored factor alone. A word
// that follows a blank but does not read as a number counts as 0.0 and is stored.
std::optional<double> afterLastBlankNumber(const QString& token)
{
    const qsizetype blank = token.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return std::nullopt;
    return ReplyText::numberValue(token.mid(blank + 1).trimmed()).value_or(0.0);
}
}

Z512Inputs::Z512Inputs()
{
    // These arrays have no initialisers in the class, so every element has to be filled here; the
    // on flags and the "ALL" values have theirs in the header.
    for (int e = 0; e < Elements; ++e) {
        syncSource[e] = QStringLiteral("VOLTage");
        lineFilterFreq[e] = 1.0;
        freqFilterFreq[e] = 1.0;
        vtRatio[e] = ctRatio[e] = sfValue[e] = sensorRatio[e] = 1.0;
    }
}

// Accepts a bare source or a whole reply with its header. For element 2, "SYNCHRONIZE:ELEMENT2
// VOLTAGE" is cut to "VOLTAGE" and becomes "U2", while "I3" stays "I3" whatever the element. Text
// that fits no case is returned trimmed but otherwise unchanged, so callers test for an empty
// result only.
QString Z512Inputs::normaliseSyncSource(const QString& text, int element)
{
    QString t = text.trimmed();
    if (t.contains(QLatin1String("SYNCHRONIZE"), Qt::CaseInsensitive) && t.contains(QLatin1Char(' ')))
        t = t.mid(t.lastIndexOf(QLatin1Char(' ')) + 1).trimmed();
    // Clamped because the number becomes part of the key: element 0 is treated as element 1.
    const int e = qBound(1, element, Elements);
    if (t.compare(QLatin1String("VOLTAGE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("U%1").arg(e);
    if (t.compare(QLatin1String("CURRENT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("I%1").arg(e);
    // The three spellings share one key.
    for (const char* off : {"OFF", "ELCK", "ECLK"}) {
        if (t.compare(QLatin1String(off), Qt::CaseInsensitive) == 0)
            return QStringLiteral("OFF");
    }
    // Going through an integer drops leading zeros, so "U01" and "U1" end as the same key. If the
    // rest is not a number the text falls through unchanged.
    if (t.size() > 1 && (t.at(0) == QLatin1Char('U') || t.at(0) == QLatin1Char('I'))) {
        bool ok = false;
        const int n = t.mid(1).toInt(&ok, 10);
        if (ok)
            return t.at(0) + QString::number(n);
    }
    return t;
}

// The frequency flag says which of the two filters the caller expects; a token of the other one is
// refused. The element may already be written when false is returned, so the outputs count only
// after true.
bool Z512Inputs::parseFilterReply(const QString& token, bool frequency, int* element, bool* on, double* kHz)
{
    const QString t = token.trimmed();
    if (t.isEmpty() || t.endsWith(QLatin1Char('?')))
        return false;
    const QString u = t.toUpper();
    const bool isFrequency = u.contains(QLatin1String("FILTER:FREQUENCY"));
    // A line filter token must name FILTER:LINE and must not name FILTER:FREQUENCY as well.
    if (frequency ? !isFrequency : (!u.contains(QLatin1String("FILTER:LINE")) || isFrequency))
        return false;
    *element = ReplyText::elementNumber(t);
    if (*element < 1 || *element > Elements)
        return false;
    // A header without a value, or with a question mark in its place, is an echo of a query and
    // carries no setting.
    const std::optional<QString> value = ReplyText::valueAfterLastBlank(t);
    if (!value || value->endsWith(QLatin1Char('?')))
        return false;
    return ReplyText::parseFilterValue(*value, on, kHz);
}

void Z512Inputs::applySyncReply(const QString& item)
{
    const qsizetype at = item.indexOf(QLatin1String("SYNCHRONIZE"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    // 11 is the length of "SYNCHRONIZE"; what remains starts with "ALL", with "ELEMENT" or with
    // the source itself.
    const QString rest = stripLeadingColons(item.mid(at + 11));
    // Normalises once per element, because a word such as "VOLTAGE" gives a different key for
    // each: U1, U2, U3 and U4. A named source such as "U1" gives all four the same key.
    const auto setAll = [this](const QString& source) {
        if (source.isEmpty() || normaliseSyncSource(source, 1).isEmpty())
            return;
        for (int e = 0; e < Elements; ++e)
            syncSource[e] = normaliseSyncSource(source, e + 1);
    };
    if (rest.startsWith(QLatin1String("ALL"), Qt::CaseInsensitive)) {
        setAll(rest.mid(3).trimmed());
        return;
    }
    // A source with neither "ALL" nor an element number applies to all four elements.
    if (!rest.contains(QLatin1String("ELEMENT"), Qt::CaseInsensitive)) {
        setAll(rest);
        return;
    }
    // Each comma-separated field names its own element: "ELEMENT1 U1,ELEMENT2 I2" sets two entries
    // and leaves elements 3 and 4 as they were. A field that cannot be used is skipped without
    // stopping the others.
    for (const QString& raw : rest.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString field = stripLeadingColons(raw);
        const qsizetype el = field.indexOf(QLatin1String("ELEMENT"), 0, Qt::CaseInsensitive);
        if (el < 0)
            continue;
        QString source;
        const int n = leadingNumber(field.mid(el + 7).trimmed(), &source);
        if (n < 1 || n > Elements || source.isEmpty() || source == QLatin1String("?"))
            continue;
        const QString key = normaliseSyncSource(source, n);
        if (!key.isEmpty())
            syncSource[n - 1] = key;
    }
}

// A token with a known header is settled here: if its element or value is unusable the result is
// false and the query is not consulted. The current query matters only for a token without such a
// header, typically a bare value.
bool Z512Inputs::applyInputReplyToken(const QString& token, const QString& currentQuery)
{
    const QString t = token.trimmed();
    if (t.isEmpty() || t.endsWith(QLatin1Char('?')))
        return false;
    const QString u = t.toUpper();
    if (u.contains(QLatin1String("SYNCHRONIZE"))) {
        const int n = ReplyText::elementNumber(t);
        const std::optional<QString> value = ReplyText::valueAfterLastBlank(t);
        if (n < 1 || n > Elements || !value)
            return false;
        const QString key = normaliseSyncSource(*value, n);
        if (key.isEmpty())
            return false;
        syncSource[n - 1] = key;
        return true;
    }
    const bool frequency = u.contains(QLatin1String("FILTER:FREQUENCY"));
    if (frequency || u.contains(QLatin1String("FILTER:LINE"))) {
        // Parsed into locals first, so a refused token leaves the stored filter untouched.
        int n = 0;
        bool on = false;
        double kHz = 0;
        if (!parseFilterReply(t, frequency, &n, &on, &kHz))
            return false;
        (frequency ? freqFilterOn : lineFilterOn)[n - 1] = on;
        // An "off" reply carries no cut-off to keep, so the last one stays stored for when the
        // filter is switched on again.
        if (on)
            (frequency ? freqFilterFreq : lineFilterFreq)[n - 1] = kHz;
        return true;
    }
    if (!currentQuery.isEmpty())
        return applyIndexedInputReply(t, currentQuery);
    return false;
}

// The reply is just a value; the element and the kind of setting come from the query. "VOLTAGE" in
// answer to ":INPUT:SYNCHRONIZE:ELEMENT3?" sets syncSource[2] to "U3". The caller must therefore
// pair each reply with the query it belongs to.
bool Z512Inputs::applyIndexedInputReply(const QString& value, const QString& query)
{
    const QString v = value.trimmed();
    const QString q = query.trimmed();
    if (v.isEmpty() || v.endsWith(QLatin1Char('?')) || q.isEmpty())
        return false;
    const int n = ReplyText::elementNumber(q);
    if (n < 1 || n > Elements)
        return false;
    const QString u = q.toUpper();
    if (u.contains(QLatin1String("SYNCHRONIZE"))) {
        const QString key = normaliseSyncSource(v, n);
        if (key.isEmpty())
            return false;
        syncSource[n - 1] = key;
        return true;
    }
    const bool frequency = u.contains(QLatin1String("FILTER:FREQUENCY"));
    if (!frequency && !u.contains(QLatin1String("FILTER:LINE")))
        return false;
    bool on = false;
    double kHz = 0;
    if (!ReplyText::parseFilterValue(v, &on, &kHz))
        return false;
    (frequency ? freqFilterOn : lineFilterOn)[n - 1] = on;
    if (on)
        (frequency ? freqFilterFreq : lineFilterFreq)[n - 1] = kHz;
    return true;
}

// Splits into two cases on the word SRATIO: without it the reply is read for the scaling state and
// the VT, CT and SF factors, with it for sensor ratios only. The result is empty when no state was
// read, which is always so in the SRATIO case.
std::optional<bool> Z512Inputs::applyScalingReply(const QString& reply)
{
    std::optional<bool> state;
    const QString text = reply.trimmed();
    if (text.isEmpty())
        return state;
    const QStringList tokens = ReplyText::splitReplyTokens(text);
    if (!text.contains(QLatin1String("SRATIO"), Qt::CaseInsensitive)) {
        // Points at the array named by the last VT, CT or SF header. Later tokens that give only
        // an element and a value belong to that array; before the first such header they are
        // dropped.
        double* section = nullptr;
        for (const QString& token : tokens) {
            if (token.isEmpty() || token.endsWith(QLatin1Char('?')))
                continue;
            const QString u = token.toUpper();
            const int n = ReplyText::elementNumber(token);
            const bool element = n >= 1 && n <= Elements;
            if (u.contains(QLatin1String("SCALING:STATE"))) {
                if (token.contains(QLatin1Char(' ')))
                    state = ReplyText::parseOnOff(token.mid(token.lastIndexOf(QLatin1Char(' ')) + 1));
                continue;
            }
            double* key = u.contains(QLatin1String("SCALING:VT"))   ? vtRatio
                          : u.contains(QLatin1String("SCALING:CT")) ? ctRatio
                          : u.contains(QLatin1String("SCALING:SF")) ? sfValue
                                                                    : nullptr;
            // The section is remembered even if this token has no element, since the values may
            // follow in the next tokens.
            if (key) {
                section = key;
                if (element) {
                    if (const std::optional<double> v = afterLastBlankNumber(token))
                        section[n - 1] = *v;
                }
                continue;
            }
            if (!element)
                continue;
            double v = 0;
            if (ReplyText::parseElementValue(token, &v)) {
                if (section)
                    section[n - 1] = v;
            } else if (section) {
                if (const std::optional<double> w = afterLastBlankNumber(token))
                    section[n - 1] = *w;
            }
        }
        // These go over the whole text after the token loop, so a value they write replaces the
        // one stored there.
        ReplyText::parseScalingSection(text, QStringLiteral("SCALING:VT"), vtRatio, Elements);
        ReplyText::parseScalingSection(text, QStringLiteral("SCALING:CT"), ctRatio, Elements);
        ReplyText::parseScalingSection(text, QStringLiteral("SCALING:SF"), sfValue, Elements);
        return state;
    }
    ReplyText::parseElementValues(text, sensorRatio, Elements);
    const QString upper = text.toUpper();
    // The "ALL" ratio is spread before the token loop below, so that an element's own value in the
    // same reply wins over it.
    const qsizetype all = upper.indexOf(QLatin1String("SRATIO:ALL"));
    if (all >= 0) {
        if (const std::optional<double> v = ReplyText::numberValue(text.mid(all + 10))) {
            for (double& r : sensorRatio)
                r = *v;
        }
    }
    for (const QString& token : tokens) {
        const int n = ReplyText::elementNumber(token);
        double v = 0;
        if (n >= 1 && n <= Elements && ReplyText::parseElementValue(token, &v))
            sensorRatio[n - 1] = v;
    }
    return state;
}

QString Z512Inputs::syncCommand(int element, const QString& source)
{
    const QString text = source.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0 ? QStringLiteral("OFF")
                                                                                        : source.toUpper();
    // An element outside 1 to 4, normally 0, selects the "ALL" form of the command.
    if (element >= 1 && element <= Elements) {
        syncSource[element - 1] = source;
        return QStringLiteral(":INPUT:SYNCHRONIZE:ELEMENT%1 %2").arg(element).arg(text);
    }
    return QStringLiteral(":INPUT:SYNCHRONIZE:ALL ") + text;
}

QString Z512Inputs::filterText(double kHz)
{
    return QString::number(qBound(0.1, kHz, 100.0), 'f', 1);
}

QString Z512Inputs::filterCommand(bool frequency, int element, bool on, double kHz)
{
    QString command = frequency ? QStringLiteral(":INPUT:FILTER:FREQUENCY") : QStringLiteral(":INPUT:FILTER:LINE");
    if (element >= 1 && element <= Elements)
        command += QStringLiteral(":ELEMENT%1").arg(element);
    command += on ? QLatin1Char(' ') + filterText(kHz) : QStringLiteral(" OFF");
    // The same limits as in filterText, so the stored cut-off cannot lie outside the range that
    // can be sent. It is stored even when the filter is turned off.
    const double value = qBound(0.1, kHz, 100.0);
    if (element >= 1 && element <= Elements) {
        (frequency ? freqFilterOn : lineFilterOn)[element - 1] = on;
        (frequency ? freqFilterFreq : lineFilterFreq)[element - 1] = value;
    } else {
        (frequency ? freqFilterAllOn : lineFilterAllOn) = on;
        (frequency ? freqFilterAllFreq : lineFilterAllFreq) = value;
    }
    return command;
}

// Gives the member array itself, with Elements entries, so writing through the pointer changes the
// settings. The sensor ratio is returned after the switch, which leaves every path with a valid
// array.
double* Z512Inputs::factorValues(Factor factor)
{
    switch (factor) {
    case Factor::VtRatio:
        return vtRatio;
    case Factor::CtRatio:
        return ctRatio;
    case Factor::ScalingFactor:
        return sfValue;
    case Factor::SensorRatio:
        break;
    }
    return sensorRatio;
}

QString Z512Inputs::scalingCommand(Factor factor, int element, const QString& typed)
{
    // Indexed by the number of the Factor value, so the order must follow the enum.
    static const char* const kKeywords[] = {":INPut:SCALing:VT", ":INPut:SCALing:CT", ":INPut:SCALing:SFACtor",
                                            ":INPut:CURRent:SRATio"};
    // The typed text goes into the command unchanged; only the remembered value is converted, and
    // text that is not a number is remembered as 0.
    const double value = ReplyText::numberValue(typed).value_or(0.0);
    double* values = factorValues(factor);
    QString part;
    if (element >= 1 && element <= Elements) {
        part = QStringLiteral(":ELEMent%1 ").arg(element);
        values[element - 1] = value;
    } else {
        part = QStringLiteral(":ALL ");
        for (int e = 0; e < Elements; ++e)
            values[e] = value;
    }
    return QLatin1String(kKeywords[int(factor)]) + part + typed;
}

// The index counts four elements per kind: 6 gives kind 6 / 4 = 1 and element 6 % 4 + 1 = 3, so
// ":INPUT:FILTER:LINE:ELEMENT3?". Outside 0 to 11 the result is an empty string.
QString Z512Inputs::inputQuery(int index)
{
    static const char* const kKinds[] = {"SYNCHRONIZE", "FILTER:LINE", "FILTER:FREQUENCY"};
    if (index < 0 || index > 11)
        return QString();
    return QStringLiteral(":INPUT:%1:ELEMENT%2?").arg(QLatin1String(kKinds[index / 4])).arg(index % 4 + 1);
}

// Ordered by element, not by query index: 0, 4, 8, then 1, 5, 9 and so on.
QStringList Z512Inputs::allInputQueries()
{
    QStringList queries;
    for (int element = 1; element <= Elements; ++element)
        queries << elementQueries(element);
    return queries;
}

QStringList Z512Inputs::elementQueries(int element)
{
    // Zero-based, to step through the groups of four in inputQuery: element 3 gives the indices 2,
    // 6 and 10.
    const int e = qBound(1, element, Elements) - 1;
    return {inputQuery(e), inputQuery(4 + e), inputQuery(8 + e)};
}
