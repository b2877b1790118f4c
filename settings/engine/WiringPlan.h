#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The wiring of a multi-element analyser: each element is wired singly ("1P2W") or belongs to a
// group of two ("1P3W", "3P3W") or three ("3P4W", "3V3A") neighbouring elements. Names are what
// the form shows, tokens what the analyser speaks.
class WiringPlan
{
public:
    // Consecutive elements (index from 0) that share one wiring.
    struct WiringGroup
    {
        int first = 0;
        int last = 0;
        QString token;
    };

    // The outcome of a wiring choice: the new names of the elements and the command to send.
    struct Choice
    {
        QStringList names;
        QString command;
    };

    static QStringList displayNames();
    static QStringList tokens();
    // A text that is no display name counts as "P1W2"; a token without a name shows as "1P2W".
    static QString tokenOfName(const QString& name);
    static QString nameOfToken(const QString& token);
    // Elements a token covers (1 for a text that is no token); 0 for a text that is no name.
    static int widthOfToken(const QString& token);
    static int widthOfName(const QString& name);
    // The widest wiring an element may start when `remaining` elements of the multi-element
    // modules lie at and after it: none beyond it leaves single wiring only.
    static int widestFor(int remaining);

    static QList<WiringGroup> groups(const QStringList& tokens);

    // The wiring `name` given to the group that starts at element (from 1) among the elements
    // named so: the groups it overlaps fall apart into single elements first. Nothing when the
    // element lies beyond them, the name is none, or that group has the wiring already.
    static std::optional<Choice> choose(const QStringList& names, int element, const QString& name);

    // The names of the elements after a wiring reply (its fields, after the header), `count`
    // names at the most from the fields after the first; nine names in all, the elements beyond
    // `count` empty unless a wider group reached them.
    static QStringList namesOfReply(const QStringList& fields, int count);
};
