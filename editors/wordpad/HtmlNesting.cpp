#include "editors/wordpad/HtmlNesting.h"

#include "editors/wordpad/HtmlOpenElements.h"
#include "editors/wordpad/UnshownDocument.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <vector>

namespace HtmlNesting {

namespace {

// The header the engine puts before a rich-text fragment it cuts out of a document.
constexpr QStringView richTextHeader = u"<meta name=\"qrichtext\" content=\"1\" />";

// What a text node just after a void element holds, as far as the parser's next node is
// concerned: nothing, one white-space character, or more.
enum class Held : unsigned char { Nothing, OneSpace, More };

// Whether something holds, where the reading may not tell.
enum class Told : unsigned char { No, Yes, Unknown };

Told both(Told a, Told b)
{
    if (a == Told::No || b == Told::No)
        return Told::No;
    return a == Told::Yes && b == Told::Yes ? Told::Yes : Told::Unknown;
}

// The parser reads white space after a comment or declaration, and a line break just after a
// horizontal rule, differently by the white-space mode and the editing mode it is in, which only
// the style sheets tell. Each of the four combinations is followed: bit 0 set keeps the white
// space after a comment, bit 1 set drops the line break after a rule.
constexpr int keepsSpaceAfterComment = 1;
constexpr int dropsBreakAfterRule = 2;
constexpr int readings = 4;

// HTML read as the rich-text engine's parser reads it (QTextHtmlParser): every '<' opens a tag,
// after any white space; a name or value is a quoted string or runs up to white space, '=', '<',
// '>' or "/>"; a quote is a value's only where a value starts; a tag ends at the first '>' after
// its attributes, and is closed when a '/' stands before it; the text of scripts, styles and
// titles is markup like any other; only img, hr, br and meta hold nothing. The parser keeps its
// nodes in a list and can go back to the parent of a void element when the next node took the
// place of the text node after it (an end tag of the void element's name does that); so the text
// just after a void element is followed as far as it decides that. A nameless node keeps the
// hidden display it took in a hidden element when an end tag moves it out (the parser reuses an
// empty text node for its next node), and so does an element the engine does not know that takes
// its place: the text of such a node is followed too.
class Reader
{
public:
    explicit Reader(QStringView html)
        : html(html)
    {
    }

    HtmlOpenElements::Depth read()
    {
        const qsizetype n = html.size();
        while (at < n && !beyondBounds()) {
            if (!textMatters()) {
                at = html.indexOf(u'<', at);
                if (at < 0)
                    break;
            }
            const QChar c = html[at++];
            if (c == u'<') {
                tag();
            } else if (c == u'&') {
                const QString character = entity(false);
                add(character.size(), character.size() == 1 && character[0].isSpace());
            } else {
                add(1, c.isSpace());
            }
        }
        if (unreadable)
            return {maxElements + 1, 0, 0};
        return elements.deepest();
    }

private:
    bool beyondBounds() const
    {
        const HtmlOpenElements::Depth deepest = elements.deepest();
        return unreadable || deepest.elements > maxElements || deepest.tables > maxTables;
    }

    // Whether the text read now can still decide where the parser's next node goes, or what it
    // hides.
    bool textMatters() const
    {
        return lastNodeWatched() && std::any_of(held.begin(), held.end(), [](Held h) { return h != Held::More; });
    }

    // Whether what the parser's last node holds is followed: it is a nameless node just after a
    // void element, or one that may be hidden.
    bool lastNodeWatched() const
    {
        return !lastIsElement && (afterVoid || lastHidden != Told::No || elements.inHidden());
    }

    // The parser's white space skip, which stops at a paragraph separator.
    static bool skipped(QChar c) { return c.isSpace() && c != QChar(QChar::ParagraphSeparator); }

    void skipSpace()
    {
        while (at < html.size() && skipped(html[at]))
            ++at;
    }

    bool startsWith(QChar c, qsizetype ahead = 0) const { return at + ahead < html.size() && html[at + ahead] == c; }

    // An entity, at just past its '&': what it stands for, with at past it; or "&" with at
    // unchanged when it is none. Numbers are read as the parser reads them, and so are the names
    // of white space and of the characters that delimit markup. Any other name of letters and
    // digits stands for one character that delimits nothing, or for itself: either reads the same
    // for where markup ends and for text, so it is kept as written unless exact (in an element's
    // name, which end tags are matched by), when the engine tells what it makes of it.
    QString entity(bool exact)
    {
        const qsizetype start = at;
        qsizetype length = 0;
        while (at < html.size()) {
            const QChar c = html[at++];
            if (c.isSpace() || at - start > 9) {
                at = start;
                return QStringLiteral("&");
            }
            if (c == u';')
                break;
            ++length;
        }
        const QStringView name = html.sliced(start, length);
        static const std::array<std::pair<QStringView, char16_t>, 9> named{{{u"amp", u'&'},
                                                                            {u"lt", u'<'},
                                                                            {u"gt", u'>'},
                                                                            {u"quot", u'"'},
                                                                            {u"apos", u'\''},
                                                                            {u"nbsp", 0x00a0},
                                                                            {u"ensp", 0x2002},
                                                                            {u"emsp", 0x2003},
                                                                            {u"thinsp", 0x2009}}};
        for (const auto& [entityName, character] : named)
            if (name == entityName)
                return QString(QChar(character));
        const QString written = html.sliced(start - 1, at - start + 1).toString();
        if (length > 1 && name[0] == u'#') {
            QStringView number = name.sliced(1);
            int base = 10;
            if (number[0].toLower() == u'x') {
                number = number.sliced(1);
                base = 16;
            }
            bool ok = false;
            const uint code = number.toUInt(&ok, base);
            if (ok) {
                // 0x80 to 0x9f stand for the Windows characters there, none of them white space.
                if (code >= 0x80 && code < 0xa0)
                    return exact ? engineEntity(name) : written;
                if (QChar::requiresSurrogates(code)) {
                    const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
                    return QString(pair, 2);
                }
                return QString(QChar(char16_t(code)));
            }
        }
        if (length > 0 && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            return exact ? engineEntity(name) : written;
        at = start;
        return QStringLiteral("&");
    }

    // What the engine reads for "&name;". Each name is asked once; a document that needs more
    // than a few names told is not read further.
    QString engineEntity(QStringView name)
    {
        thread_local QHash<QString, QString> told;
        const QString key = name.toString();
        const auto known = told.constFind(key);
        if (known != told.constEnd())
            return *known;
        if (++entitiesAsked > maxEntitiesAsked)
            unreadable = true;
        QTextDocument document;
        document.setHtml(QStringLiteral("<span title=\"x&%1;x\">x</span>").arg(key));
        const QString tip = document.begin().begin().fragment().charFormat().toolTip();
        const QString read = tip.mid(1, tip.size() - 2);
        told.insert(key, read);
        return read;
    }

    // A name or value: quoted with " or ' (a ' after a backslash does not end it), or up to white
    // space, '=', '<', '>' or "/>".
    QString word(bool exact = false)
    {
        const QChar quote = startsWith(u'"') || startsWith(u'\'') ? html[at++] : QChar();
        const auto ends = [&](QChar c) {
            if (!quote.isNull())
                return c == quote && (quote == u'"' || html[at - 2] != u'\\');
            return c == u'>' || (c == u'/' && startsWith(u'>')) || c == u'<' || c == u'=' || c.isSpace();
        };
        QString w;
        while (at < html.size()) {
            const QChar c = html[at++];
            if (ends(c)) {
                if (quote.isNull())
                    --at; // what ends a bare word is read next
                break;
            }
            w += c == u'&' ? entity(exact) : QString(c);
        }
        return w;
    }

    void attributes()
    {
        while (at < html.size()) {
            skipSpace();
            if (startsWith(u'>') || startsWith(u'/'))
                return;
            if (word().isEmpty())
                return;
            skipSpace();
            if (startsWith(u'=')) {
                ++at;
                skipSpace();
                word();
            }
        }
    }

    // Just past a '<'.
    void tag()
    {
        skipSpace();
        if (startsWith(u'!')) {
            declaration();
            return;
        }
        if (startsWith(u'/')) {
            ++at;
            const QString name = word(true).toLower().trimmed();
            const qsizetype end = html.indexOf(u'>', at);
            at = end < 0 ? html.size() : end + 1;
            endTag(name);
            return;
        }
        const QString name = word(true).toLower();
        if (at < html.size() && html[at].isSpace())
            attributes();
        bool closed = false;
        while (at < html.size() && html[at] != u'>') {
            closed = closed || html[at] == u'/';
            ++at;
        }
        at = qMin(at + 1, html.size());
        startTag(name, closed);
    }

    // A comment or declaration, just before its '!'; the white space after it is skipped in some
    // readings only.
    void declaration()
    {
        ++at;
        if (startsWith(u'-') && startsWith(u'-', 1)) {
            const qsizetype end = html.indexOf(u"-->", at + 2);
            at = end < 0 ? html.size() : end + 3;
        } else {
            const qsizetype end = html.indexOf(u'>', at);
            at = end < 0 ? html.size() : end + 1;
        }
        const qsizetype space = at;
        skipSpace();
        for (qsizetype c = space; c < at; ++c)
            add(1, true, keepsSpaceAfterComment, keepsSpaceAfterComment);
    }

    void startTag(const QString& name, bool closed)
    {
        if (name.isEmpty()) {
            // A node without a name holds text and never another node; in the last one's place it
            // keeps that one's display.
            const Told took = nextNode();
            elements.open(name, true);
            lastHidden = elements.inHidden() ? Told::No : both(lastHidden, took);
            held.fill(Held::Nothing);
            return;
        }
        const bool isVoid = name == u"img" || name == u"hr" || name == u"br" || name == u"meta";
        const bool leaf = isVoid || closed;
        const Told took = nextNode();
        const Told hidden = HtmlOpenElements::hasOwnDisplay(name) ? Told::No : both(lastHidden, took);
        if (hidden == Told::Unknown)
            unreadable = true;
        lastHidden = Told::No;
        // A table or row made up for the element goes in before it; a leaf is followed by a node
        // of its own, which holds nothing yet.
        if (elements.open(name, leaf, hidden == Told::Yes) || leaf)
            forgetVoid();
        lastIsElement = !leaf;
        if (leaf)
            held.fill(Held::Nothing);
        if (!isVoid)
            return;
        afterVoid = true;
        voidName = name;
        // Laid out inline, unless hidden.
        voidIsInline = (name == u"img" || name == u"br") && !elements.inHidden();
        sameParent = true;
        held.fill(Held::Nothing);
        elements.keep();
        if (name == u"hr" && at < html.size() - 1 && html[at] == u'\n') {
            add(1, true, dropsBreakAfterRule, 0);
            ++at;
        }
    }

    void endTag(const QString& name)
    {
        // Whether the parser's last node is a hidden nameless one, which the end tag may move.
        const Told lastWasHidden = lastIsElement ? Told::No : elements.inHidden() ? Told::Yes : lastHidden;
        if (afterVoid && name == voidName) {
            // Back to the void element's parent, wherever the parser stood. The engine's import
            // follows its parser there only when that element is still open.
            const bool replaced = nextNodeReplacesLast();
            if (!elements.returnToKept())
                unreadable = true;
            placedAfterVoid(replaced);
            movedLast(lastWasHidden, replaced ? Told::Yes : Told::No);
            return;
        }
        if (name.isEmpty()) {
            // Matches the last node, unless that is an element: back to where it stands.
            if (!lastIsElement)
                movedLast(lastWasHidden, nextNode());
            return;
        }
        if (!elements.close(name))
            return; // an end tag without its element is ignored
        const Told took = nextNodeTakesLast();
        placedAfterVoid(took == Told::Yes);
        movedLast(lastWasHidden, took);
    }

    // The parser's last node after an end tag: the nameless one before it, in its new place when
    // took, or a new one, holding nothing.
    void movedLast(Told wasHidden, Told took)
    {
        lastHidden = elements.inHidden() ? Told::No : both(wasHidden, took);
        held.fill(Held::Nothing);
    }

    // The parser's next node, a text node or an element, placed where it stands now; whether it
    // takes the place of the last one.
    Told nextNode()
    {
        const Told took = nextNodeTakesLast();
        if (afterVoid)
            placedAfterVoid(took == Told::Yes);
        lastIsElement = false;
        return took;
    }

    // Whether the parser's next node takes the place of its last one: never of an element; told
    // exactly just after a void element; otherwise known only when that node holds nothing, or
    // more than one white-space character, in every reading.
    Told nextNodeTakesLast()
    {
        if (lastIsElement)
            return Told::No;
        if (afterVoid)
            return nextNodeReplacesLast() ? Told::Yes : Told::No;
        if (std::all_of(held.begin(), held.end(), [](Held h) { return h == Held::Nothing; }))
            return Told::Yes;
        if (std::all_of(held.begin(), held.end(), [](Held h) { return h == Held::More; }))
            return Told::No;
        return Told::Unknown;
    }

    void placedAfterVoid(bool replacesLast)
    {
        lastIsElement = false;
        if (!afterVoid)
            return;
        if (!replacesLast) {
            forgetVoid();
            return;
        }
        held.fill(Held::Nothing);
        sameParent = elements.atKept();
    }

    void forgetVoid()
    {
        if (afterVoid)
            elements.forgetKept();
        afterVoid = false;
    }

    // Whether the parser's next node takes the place of the last one, still just after the void
    // element: an empty text node is taken; one holding a single white-space character is taken
    // when the element the parser looks at is not inline: the void element while the text node
    // stands beside it, else the first of it and the elements around it, up to the text node's
    // parent, that is not inline. Readings that disagree make the document one this reading
    // cannot follow.
    bool nextNodeReplacesLast()
    {
        if (lastIsElement)
            return false;
        const bool takesOneSpace = !voidIsInline || (!sameParent && elements.keptClosedNonInline());
        int replacing = 0;
        for (const Held h : held)
            replacing += h == Held::Nothing || (h == Held::OneSpace && takesOneSpace) ? 1 : 0;
        if (replacing != 0 && replacing != readings)
            unreadable = true;
        return replacing == readings;
    }

    // Text of length characters (one white-space character when space) added to the parser's
    // last node, when followed, in the readings whose bits under mask equal bits.
    void add(qsizetype length, bool space, int mask = 0, int bits = 0)
    {
        if (!lastNodeWatched())
            return;
        for (int reading = 0; reading < readings; ++reading) {
            if ((reading & mask) != bits)
                continue;
            Held& h = held[std::size_t(reading)];
            h = h == Held::Nothing && length == 1 && space ? Held::OneSpace : Held::More;
        }
    }

    static constexpr int maxEntitiesAsked = 64;

    QStringView html;
    qsizetype at = 0;
    HtmlOpenElements elements;
    bool unreadable = false;
    int entitiesAsked = 0;
    // Whether the parser's last node is an element (rather than text or a node without a name).
    bool lastIsElement = false;
    // Just after a void element: its name, whether it is inline, whether the last node still
    // stands in its parent, and what that node holds in each reading.
    bool afterVoid = false;
    QString voidName;
    bool voidIsInline = false;
    bool sameParent = true;
    // What the parser's last node holds in each reading, while it is followed.
    std::array<Held, readings> held{};
    // Whether the parser's last node is a nameless one that holds the hidden display, where what
    // goes in is shown (only an element the engine does not know would keep that display).
    Told lastHidden = Told::No;
};

// The deepest nesting of the tables the engine builds from text.
int importedTableDepth(const QString& text)
{
    UnshownDocument document;
    document.setHtml(text);
    return tableDepth(document);
}

} // namespace

QString engineText(QStringView html)
{
    const qsizetype start = html.indexOf(u"<!--StartFragment-->");
    if (start < 0)
        return html.toString();
    const qsizetype end = html.indexOf(u"<!--EndFragment-->");
    QString text = (start < end ? html.sliced(start, end - start) : html.sliced(start)).toString();
    if (html.contains(richTextHeader))
        text.prepend(richTextHeader);
    return text;
}

Depth measure(QStringView html, int tableRoom)
{
    const QString text = engineText(html);
    const HtmlOpenElements::Depth read = Reader(text).read();
    if (read.elements > maxElements || read.tables > tableRoom || read.frames <= tableRoom)
        return {read.elements, qMax(read.tables, read.frames)};
    // Tables the engine may place in one another though they do not nest: it tells how it does.
    return {read.elements, qMax(read.tables, importedTableDepth(text))};
}

int tableDepth(const QTextDocument& document)
{
    int deepest = 0;
    std::vector<std::pair<QTextFrame*, int>> frames{{document.rootFrame(), 0}};
    while (!frames.empty()) {
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        deepest = qMax(deepest, depth);
        for (QTextFrame* child : frame->childFrames())
            if (qobject_cast<QTextTable*>(child) || child->firstPosition() <= child->lastPosition())
                frames.emplace_back(child, depth + 1);
    }
    return deepest;
}

int tablesAround(const QTextCursor& cursor)
{
    int tables = 0;
    for (QTextFrame* frame = cursor.currentFrame(); frame; frame = frame->parentFrame())
        if (qobject_cast<QTextTable*>(frame))
            ++tables;
    return tables;
}

QString refusal(QStringView html, int tablesAround)
{
    const Depth depth = measure(html, maxTables - tablesAround);
    if (depth.elements > maxElements)
        return QCoreApplication::translate("HtmlNesting", "its elements are nested more than %1 deep").arg(maxElements);
    if (depth.tables + tablesAround > maxTables)
        return QCoreApplication::translate("HtmlNesting", "its tables are nested more than %1 deep").arg(maxTables);
    return QString();
}

}
