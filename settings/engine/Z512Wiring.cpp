/*
 * Keeps one wiring label per element and turns labels into codes and back. A choice on the form
 * runs through applyChoice, which rewrites the codes of all four elements so that no group is left
 * half broken, stores them as labels and returns them for wiringCommand to join into one command.
 * A reply runs through applyWiringReply, which rebuilds all four labels from scratch. Both paths
 * use the same two tables, in which a label and its code share an index.
 */
#include "settings/engine/Z512Wiring.h"

namespace {
const char* const kLabels[] = {"1P2W", "3P3W", "3P4W", "3V3A"};
const char* const kCodes[] = {"P1W2", "P3W3", "P3W4", "V3A3"};
const QString kSingle = QStringLiteral("P1W2");

bool isTriple(const QString& code)
{
    return code == QLatin1String("P3W4") || code == QLatin1String("V3A3");
}
}

Z512Wiring::Z512Wiring()
{
    for (QString& w : wiring)
        w = QStringLiteral("1P2W");
}

QString Z512Wiring::wiringCode(const QString& label)
{
    for (int i = 0; i < 4; ++i) {
        if (label == QLatin1String(kLabels[i]))
            return QLatin1String(kCodes[i]);
    }
    return kSingle;
}

QString Z512Wiring::wiringLabel(const QString& code)
{
    for (int i = 0; i < 4; ++i) {
        if (code == QLatin1String(kCodes[i]))
            return QLatin1String(kLabels[i]);
    }
    // Also the way out for a code the table lacks, such as P1W3 from a reply.
    return QStringLiteral("1P2W");
}

bool Z512Wiring::wiringFitsElement(int element, const QString& label)
{
    if (label == QLatin1String("1P2W"))
        return element >= 1 && element <= 4;
    if (label == QLatin1String("3P3W"))
        return element >= 1 && element <= 3;
    if (label == QLatin1String("3P4W") || label == QLatin1String("3V3A"))
        return element >= 1 && element <= 2;
    return false;
}

QString Z512Wiring::wiringCommand(const QStringList& codes)
{
    return QStringLiteral(":INPUT:WIRING ") + codes.join(QLatin1Char(','));
}

QStringList Z512Wiring::applyChoice(int n, const QString& label)
{
    // n must be a start that wiringFitsElement accepts for label: the writes below reach
    // codes[first + 2] without a check of their own.
    QStringList codes;
    for (const QString& w : wiring)
        codes << wiringCode(w);
    const int first = n - 1;
    int last = first;
    if (label == QLatin1String("3P3W")) {
        codes[first] = codes[first + 1] = QStringLiteral("P3W3");
        last = first + 1;
    } else if (label == QLatin1String("3P4W") || label == QLatin1String("3V3A")) {
        const QString code = wiringCode(label);
        codes[first] = codes[first + 1] = codes[first + 2] = code;
        last = first + 2;
        // A triple on elements 1 to 3 leaves element 4 alone, and no group fits into one element.
        if (n == 1)
            codes[3] = kSingle;
    } else {
        codes[first] = kSingle;
    }

    // A pair at i stays when its partner is still its own; else the element is wired singly.
    // Returns how far the walk moves on.
    const auto keepPair = [&codes](int i, bool partnerGone) {
        // partnerGone is tested first and keeps i + 1 inside the list at i = 3. It also catches a
        // partner that has an equal code but belongs to the new group: with pairs on 1-2 and 3-4,
        // choosing 3P3W at element 2 gives P1W2, P3W3, P3W3, P1W2.
        if (!partnerGone && codes[i + 1] == codes[i])
            return 2;
        codes[i] = kSingle;
        return 1;
    };
    // Groups before the chosen one that it breaks fall apart into single elements.
    for (int i = 0; i < first;) {
        const QString code = codes[i];
        if (code == QLatin1String("P3W3")) {
            i += keepPair(i, i + 1 == first);
        } else if (isTriple(code)) {
            // A triple from here would reach into the chosen element, so its members become single
            // one at a time. Only i = 0 with first = 3 gets past this test.
            if (i + 2 >= first) {
                codes[i] = kSingle;
                i += 1;
            } else {
                if (codes[i + 1] != code)
                    codes[i] = codes[i + 1] = kSingle;
                if (codes[i + 2] != code)
                    codes[i] = codes[i + 1] = codes[i + 2] = kSingle;
                i += 3;
            }
        } else {
            i += 1;
        }
    }
    // Groups after it that lost a member, or no longer fit, fall apart too.
    for (int i = last + 1; i <= 3;) {
        const QString code = codes[i];
        if (code == QLatin1String("P3W3")) {
            i += keepPair(i, i == 3);
        } else if (isTriple(code)) {
            if (i >= 2) {
                codes[i] = kSingle;
                i += 1;
            } else if (codes[i + 1] == code) {
                // Here i is 1, so the group must fill elements 2 to 4. After element 1 was taken
                // out of a triple on 1 to 3, element 4 differs and the rest become single.
                if (codes[i + 2] != code)
                    codes[i] = codes[i + 1] = codes[i + 2] = kSingle;
                i += 3;
            } else {
                codes[i] = kSingle;
                i += 1;
            }
        } else {
            i += 1;
        }
    }
    for (int i = 0; i < Elements; ++i)
        wiring[i] = wiringLabel(codes[i]);
    return codes;
}

void Z512Wiring::applyWiringReply(const QStringList& words)
{
    QStringList codes(Elements, kSingle);
    if (words.size() >= 4) {
        for (int i = 0; i < Elements; ++i) {
            const QString word = words.at(i).trimmed();
            for (const char* code : {"V3A3", "P3W4", "P3W3", "P1W3"}) {
                if (word.contains(QLatin1String(code))) {
                    codes[i] = QLatin1String(code);
                    break;
                }
            }
        }
    } else if (!words.isEmpty()) {
        const auto width = [](const char* code) {
            const QLatin1String c(code);
            return c == QLatin1String("P1W2") ? 1 : c == QLatin1String("P3W3") ? 2 : 3;
        };
        const char* const order[] = {"P1W2", "P3W3", "P3W4", "V3A3"};
        // The first word fills from element 1; the groups of the words after it follow in turn.
        int p = 0;
        for (const char* code : order) {
            if (!words.first().contains(QLatin1String(code)))
                continue;
            for (int k = 0; k < width(code) && k < Elements; ++k)
                codes[k] = QLatin1String(code);
            p = width(code);
        }
        // p is the next free element, and the bound on p + k cuts a group that would run past
        // element 4. The words P1W2 and P3W4 give P1W2, P3W4, P3W4, P3W4.
        for (int w = 1; w < words.size() && p < Elements; ++w) {
            for (const char* code : order) {
                if (p >= Elements || !words.at(w).contains(QLatin1String(code)))
                    continue;
                for (int k = 0; k < width(code) && p + k < Elements; ++k)
                    codes[p + k] = QLatin1String(code);
                p += width(code);
            }
        }
    }
    for (int i = 0; i < Elements; ++i)
        wiring[i] = wiringLabel(codes[i]);
}
