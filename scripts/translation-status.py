#!/usr/bin/env python3
# translation-status.py FRESH.ts [KEPT.ts]: lists the entries of FRESH (the catalogue as lupdate
# makes it from the sources) left untranslated, vanished or obsolete, those whose translation lost
# what the program fills in or the text relies on (a %1 or %n, a line break, an HTML tag, the
# '&' of an accelerator), and, given KEPT (the catalogue in the tree), those lupdate would add to
# it or drop from it. Fails when it lists any.
import re
import sys
import xml.etree.ElementTree as ET


def entries(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message.find("translation")
    return found


def marks(text):
    return (sorted(set(re.findall(r"%L?[0-9]|%n", text))), text.count("\n"),
            len(re.findall(r"<[a-zA-Z/][^>]*>", text)), bool(re.search(r"&[A-Za-z]", text)))


def show(key):
    context, source, comment = key
    return "%s | %s%s" % (context, source.replace("\n", "\\n"), " (%s)" % comment if comment else "")


fresh = entries(sys.argv[1])
problems = []
for key, translation in fresh.items():
    kind = translation.get("type") if translation is not None else "unfinished"
    empty = translation is None or (not (translation.text or "").strip() and not translation.findall("numerusform"))
    if kind in ("unfinished", "vanished", "obsolete") or empty:
        problems.append("%s: %s" % (kind or "empty", show(key)))
        continue
    forms = [n.text or "" for n in translation.findall("numerusform")] or [translation.text or ""]
    if any(marks(form) != marks(key[1]) for form in forms):
        problems.append("placeholders, line breaks, tags or accelerator differ: %s" % show(key))
if len(sys.argv) > 2:
    kept = entries(sys.argv[2])
    problems += ["not in the catalogue (run scripts/update-translations): " + show(k) for k in fresh if k not in kept]
    problems += ["obsolete in the catalogue (run scripts/update-translations): " + show(k) for k in kept if k not in fresh]
for line in problems:
    print(line)
print("%d entries, %d to mend" % (len(fresh), len(problems)))
sys.exit(1 if problems else 0)
