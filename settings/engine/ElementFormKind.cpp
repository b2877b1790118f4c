/*
 * Builds the two constant descriptions of the analysers, made on first use and kept until the
 * program ends, so an engine may hold a reference to one.
 */
#include "settings/engine/ElementFormKind.h"

const ElementFormKind& ElementFormKind::t537()
{
    // The values meet the struct's members by position, so a member inserted or moved there needs
    // the same change in both lists.
    static const ElementFormKind kind {Model::T537, QStringLiteral("T537C1"), 8, QStringLiteral("(500mA|20mA|50A|5A)(\\d+)"),
                                       /* wiringNeedsCount */ true, /* filterEntryReplacesPart */ true,
                                       /* averagingCountSpin */ true, /* twoHarmonicsGroups */ true,
                                       QStringLiteral("Lin"), QStringLiteral("Exp")};
    return kind;
}

const ElementFormKind& ElementFormKind::t573()
{
    static const ElementFormKind kind {Model::T573, QStringLiteral("T573A1"), 6, QStringLiteral("(50A|5A)(\\d+)"),
                                       /* wiringNeedsCount */ false, /* filterEntryReplacesPart */ false,
                                       /* averagingCountSpin */ false, /* twoHarmonicsGroups */ false,
                                       QStringLiteral("LINear"), QStringLiteral("EXPonent")};
    return kind;
}
