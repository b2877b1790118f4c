#pragma once

#include <QString>

// What sets the settings forms of the eight-element T537 and the six-element T573 apart: the model
// the identification reply names, the element bound, the input modules the analyser reports, and
// the few readback and command rules in which the two analysers differ. Everything else the forms
// do alike, in one engine told only this.
struct ElementFormKind
{
    enum class Model { T537, T573 };

    Model model = Model::T537;
    QString modelName;       // what the identification reply names: "T537C1", "T573A1"
    int bound = 8;           // elements at the most: 8, 6
    QString modulePattern;   // module kind and count in the model field of the identification
    // The wiring command works on the labels of the counted elements only. Before the first
    // identification (count 0) the T537 form has none to work on, the T573 form all six.
    bool wiringNeedsCount = true;
    // Filter replies: the element's entry of the working copy with its second field, "OFF" in
    // capitals (T537); or the element's field of the part itself with its last word, "OFF" in
    // any case (T573).
    bool filterEntryReplacesPart = true;
    // Averaging count: a spin box that wraps (T537) or a list that grows (T573).
    bool averagingCountSpin = true;
    // Harmonics: two groups whose texts are filed first and shown by the configuration part
    // (T537), or one group shown at once (T573).
    bool twoHarmonicsGroups = true;
    QString averagingLinear;   // the averaging type items: "Lin"/"Exp", "LINear"/"EXPonent"
    QString averagingExponent;

    bool isT537() const { return model == Model::T537; }

    // The element count in use: the count when it lies in 1 .. bound, else the bound.
    int used(int count) const { return count >= 1 && count <= bound ? count : bound; }

    static const ElementFormKind& t537();
    static const ElementFormKind& t573();
};
