#include "settings/engine/WiringPlan.h"

namespace {
struct Wiring
{
    const char* name;
    const char* token;
    int width;
};

constexpr Wiring kWirings[] = {
    {"1P2W", "P1W2", 1}, {"1P3W", "P1W3", 2}, {"3P3W", "P3W3", 2}, {"3P4W", "P3W4", 3}, {"3V3A", "V3A3", 3}};

const Wiring* byName(const QString& name)
{
    for (const Wiring& w : kWirings) {
        if (name == QLatin1String(w.name))
            return &w;
    }
    return nullptr;
}

const Wiring* byToken(const QString& token)
{
    for (const Wiring& w : kWirings) {
        if (token == QLatin1String(w.token))
            return &w;
    }
    return nullptr;
}

constexpr int kReplyNames = 9;
}

QStringList WiringPlan::displayNames()
{
    QStringList names;
    for (const Wiring& w : kWirings)
        names << QLatin1String(w.name);
    return names;
}

QStringList WiringPlan::tokens()
{
    QStringList list;
    for (const Wiring& w : kWirings)
        list << QLatin1String(w.token);
    return list;
}

QString WiringPlan::tokenOfName(const QString& name)
{
    const Wiring* w = byName(name);
    return QLatin1String(w ? w->token : "P1W2");
}

QString WiringPlan::nameOfToken(const QString& token)
{
    const Wiring* w = byToken(token);
    return QLatin1String(w ? w->name : "1P2W");
}

int WiringPlan::widthOfToken(const QString& token)
{
    const Wiring* w = byToken(token);
    return w ? w->width : 1;
}

int WiringPlan::widthOfName(const QString& name)
{
    const Wiring* w = byName(name);
    return w ? w->width : 0;
}

int WiringPlan::widestFor(int remaining)
{
    return qBound(1, remaining + 1, 3);
}

QList<WiringPlan::WiringGroup> WiringPlan::groups(const QStringList& tokens)
{
    QList<WiringGroup> out;
    const int n = int(tokens.size());
    for (int first = 0; first < n;) {
        const QString& token = tokens.at(first);
        const int last = qMin(first + widthOfToken(token) - 1, n - 1);
        out.append({first, last, token});
        first = last + 1;
    }
    return out;
}

std::optional<WiringPlan::Choice> WiringPlan::choose(const QStringList& names, int element, const QString& name)
{
    const int width = widthOfName(name);
    if (width == 0)
        return std::nullopt;
    const QString newToken = tokenOfName(name);
    QStringList tokens;
    for (const QString& n : names)
        tokens << tokenOfName(n);
    const int n = int(tokens.size());
    const QList<WiringGroup> all = groups(tokens);
    const int s = element - 1;
    int found = -1;
    for (int g = 0; g < all.size(); ++g) {
        if (all.at(g).first <= s && s <= all.at(g).last)
            found = g;
    }
    if (found < 0 || all.at(found).token == newToken)
        return std::nullopt;

    const int newLast = qMin(s + width - 1, n - 1);
    int end = all.at(found).last;
    for (int g = found + 1; g < all.size() && all.at(g).first <= newLast; ++g)
        end = all.at(g).last;
    for (int k = all.at(found).first; k <= end; ++k)
        tokens[k] = QStringLiteral("P1W2");
    for (int k = s; k <= newLast; ++k)
        tokens[k] = newToken;

    Choice choice;
    for (const QString& t : tokens)
        choice.names << nameOfToken(t);
    while (tokens.size() > 1 && tokens.last() == QLatin1String("P1W2"))
        tokens.removeLast();
    QString joined;
    for (int i = 0; i < tokens.size(); i += widthOfToken(tokens.at(i))) {
        if (!joined.isEmpty())
            joined += QLatin1Char(',');
        joined += tokens.at(i);
    }
    choice.command = QStringLiteral(":INPUT:WIRING ") + joined;
    return choice;
}

QStringList WiringPlan::namesOfReply(const QStringList& fields, int count)
{
    QStringList names;
    for (int k = 0; k < kReplyNames; ++k)
        names << (k < count ? QStringLiteral("1P2W") : QString());
    int assigned = 0;
    const auto assign = [&names, &assigned](const Wiring& w) {
        for (int k = assigned; k < assigned + w.width && k < kReplyNames; ++k)
            names[k] = QLatin1String(w.name);
        assigned += w.width;
    };
    if (fields.isEmpty())
        return names;
    if (const Wiring* first = byToken(fields.first()))
        assign(*first);
    for (int k = 1; k < fields.size() && assigned < count; ++k) {
        for (const Wiring& w : kWirings) {
            if (fields.at(k).contains(QLatin1String(w.token)))
                assign(w);
        }
    }
    return names;
}
