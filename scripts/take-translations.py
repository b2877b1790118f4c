#!/usr/bin/env python3
# take-translations.py CATALOGUE.ts DONOR.ts...: fills the untranslated entries of CATALOGUE from
# the donors' translations (a translator's copy of the catalogue): first by context, source and
# comment; then, for a donor entry whose context no longer holds its source in CATALOGUE (the text
# moved to the context it is looked up in), by source and comment alone when that gives one
# translation. Prints what is still untranslated; run scripts/update-translations afterwards.
import sys
import xml.etree.ElementTree as ET

target, donors = sys.argv[1], sys.argv[2:]


def done(translation, message):
    return (translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished")
            and ((translation.text or "").strip() or message.get("numerus") == "yes"))


tree = ET.parse(target)
here = set()
for context in tree.getroot().iter("context"):
    for message in context.iter("message"):
        here.add((context.findtext("name"), message.findtext("source"), message.findtext("comment") or ""))

exact, moved = {}, {}
for donor in donors:
    for context in ET.parse(donor).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if not done(translation, message):
                continue
            key = (context.findtext("name"), message.findtext("source"), message.findtext("comment") or "")
            exact[key] = translation
            if key not in here:
                moved.setdefault(key[1:], []).append(translation)

left = 0
for context in tree.getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        if done(translation, message):
            continue
        key = (context.findtext("name"), message.findtext("source"), message.findtext("comment") or "")
        found = exact.get(key)
        if found is None and len({ET.tostring(t) for t in moved.get(key[1:], [])}) == 1:
            found = moved[key[1:]][0]
        if found is None:
            left += 1
            continue
        if translation is not None:
            message.remove(translation)
        message.append(found)
tree.write(target, encoding="utf-8", xml_declaration=True)
print("untranslated left:", left)
