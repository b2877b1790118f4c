/*
 * Tracks, on a stack, the elements open while an HTML text is read, and records the deepest
 * nesting reached. open picks the parent for a new element, pops what stands inside that parent
 * and pushes the element; close pops back to the nearest element of a name. Both work through push
 * and pop, which alone change the stack and its counts of tables, rows and frames, so the counts
 * stay in step with it. Serials rise from the outermost element inwards, and keep relies on that
 * order to tell later whether the element it marked has been closed.
 */
#include "editors/wordpad/HtmlOpenElements.h"

#include <QHash>
#include <QSet>

#include <algorithm>

HtmlOpenElements::Kind HtmlOpenElements::kindOf(const QString& name)
{
    static const QHash<QString, Kind> kinds = [] {
        QHash<QString, Kind> k;
        // The other elements the engine lays out as blocks; any element not named here, known to
        // the engine or not, is not a block (tables, their sections and rows included).
        for (const char* block : {"blockquote", "center", "div", "h1", "h2", "h3", "h4", "h5", "h6", "ol", "pre", "qt", "ul"})
            k.insert(QString::fromLatin1(block), Kind::Block);
        k.insert(QStringLiteral("p"), Kind::Paragraph);
        k.insert(QStringLiteral("li"), Kind::ListItem);
        k.insert(QStringLiteral("table"), Kind::Table);
        k.insert(QStringLiteral("thead"), Kind::Section);
        k.insert(QStringLiteral("tbody"), Kind::Section);
        k.insert(QStringLiteral("tfoot"), Kind::Section);
        k.insert(QStringLiteral("caption"), Kind::Caption);
        k.insert(QStringLiteral("tr"), Kind::Row);
        k.insert(QStringLiteral("td"), Kind::Cell);
        k.insert(QStringLiteral("th"), Kind::HeaderCell);
        k.insert(QStringLiteral("dl"), Kind::DefinitionList);
        k.insert(QStringLiteral("dt"), Kind::Term);
        k.insert(QStringLiteral("dd"), Kind::Definition);
        k.insert(QStringLiteral("head"), Kind::Head);
        k.insert(QStringLiteral("body"), Kind::Body);
        return k;
    }();
    return kinds.value(name, Kind::Other);
}

// Tables, sections and rows are neither block nor inline here: the walk outwards in open passes
// over them, while pop counts closing one as not inline. A cell is a block, so a paragraph in a
// cell never closes one outside the table.
bool HtmlOpenElements::isBlock(const Element& element)
{
    const Kind kind = element.kind;
    return !element.hidden && kind != Kind::Other && kind != Kind::Table && kind != Kind::Section && kind != Kind::Row &&
           kind != Kind::Head;
}

bool HtmlOpenElements::isInline(const Element& element)
{
    return !element.hidden && element.kind == Kind::Other;
}

bool HtmlOpenElements::hides(const QString& name)
{
    return name == u"head" || name == u"link" || name == u"script" || name == u"style" || name == u"title";
}

bool HtmlOpenElements::hasOwnDisplay(const QString& name)
{
    // Those the engine lays out (each name of HTML tried with the engine), and those it hides.
    static const QSet<QString> known = [] {
        QSet<QString> k;
        for (const char* element : {"a", "address", "b", "big", "blockquote", "body", "br", "caption", "center", "cite",
                                    "code", "dd", "dfn", "div", "dl", "dt", "em", "font", "h1", "h2", "h3", "h4", "h5",
                                    "h6", "hr", "html", "i", "img", "kbd", "li", "meta", "nobr", "ol", "p", "pre", "qt",
                                    "s", "samp", "small", "span", "strong", "sub", "sup", "table", "tbody", "td", "tfoot",
                                    "th", "thead", "tr", "tt", "u", "ul", "var"})
            k.insert(QString::fromLatin1(element));
        return k;
    }();
    return known.contains(name) || hides(name);
}

bool HtmlOpenElements::mayStandIn(Kind kind, Kind parent)
{
    switch (kind) {
    case Kind::Definition:
    case Kind::Term:
        return parent == Kind::DefinitionList;
    case Kind::Row:
        return parent == Kind::Table || parent == Kind::Section;
    case Kind::Cell:
    case Kind::HeaderCell:
        return parent == Kind::Row;
    case Kind::Section:
    case Kind::Caption:
        return parent == Kind::Table;
    case Kind::Body:
        return parent != Kind::Head;
    default:
        return true;
    }
}

bool HtmlOpenElements::open(const QString& name, bool leaf, bool hidden)
{
    const Kind kind = kindOf(name);
    bool madeUp = false;
    // What is made up is never hidden, nor, by it, what goes into it.
    if (kind == Kind::Cell && rows == 0) {
        push(QStringLiteral("table"), Kind::Table, false);
        push(QStringLiteral("tr"), Kind::Row, false);
        madeUp = true;
    } else if (kind == Kind::Row && tables == 0) {
        push(QStringLiteral("table"), Kind::Table, false);
        madeUp = true;
    }
    // The parent, as an index into elements; -1 is the top.
    auto parent = std::ptrdiff_t(elements.size()) - 1;
    // With div, p and b open, a new p finds the open p at index 1; the next step moves the parent
    // to the div at index 0, so b and the old p are popped and the new p takes index 1. If the
    // nearest block is not a paragraph, the new one simply goes into the innermost element.
    if (kind == Kind::Paragraph) {
        std::ptrdiff_t around = parent;
        while (around >= 0 && !isBlock(elements[std::size_t(around)]))
            --around;
        if (around >= 0 && elements[std::size_t(around)].kind == Kind::Paragraph)
            parent = around;
    }
    if ((kind == Kind::Paragraph || kind == Kind::ListItem) && parent >= 0 && elements[std::size_t(parent)].kind == kind)
        --parent;
    while (parent >= 0 && !mayStandIn(kind, elements[std::size_t(parent)].kind))
        --parent;
    while (std::ptrdiff_t(elements.size()) > parent + 1)
        pop();
    // This comes after the popping, so the last element is now the real parent and hands down its
    // hidden state.
    push(name, kind, hidden || hides(name) || (!elements.empty() && elements.back().hidden));
    // A leaf is pushed before it is popped so that it counts towards the deepest nesting.
    if (leaf)
        pop();
    return madeUp;
}

bool HtmlOpenElements::close(const QString& name)
{
    for (std::size_t at = elements.size(); at > 0; --at) {
        if (elements[at - 1].name != name)
            continue;
        // With div, b and i open, closing b finds at = 2 and pops i and b, leaving the div.
        while (elements.size() >= at)
            pop();
        return true;
    }
    return false;
}

void HtmlOpenElements::keep()
{
    keeping = true;
    keptOpen = true;
    keptClosedNotInline = false;
    keptSize = elements.size();
    // With nothing open this is 0, which no element carries since serials start at 1, so later
    // pops leave the kept place open.
    keptInnermost = innermostSerial();
}

bool HtmlOpenElements::returnToKept()
{
    if (!keeping || !keptOpen)
        return false;
    // While the kept element is open, the first keptSize entries are the ones that were there at
    // keep, so cutting to that size ends exactly at it.
    while (elements.size() > keptSize)
        pop();
    return true;
}

void HtmlOpenElements::forgetKept()
{
    keeping = false;
}

bool HtmlOpenElements::atKept() const
{
    return innermostSerial() == keptInnermost;
}

bool HtmlOpenElements::inHidden() const
{
    return !elements.empty() && elements.back().hidden;
}

unsigned HtmlOpenElements::innermostSerial() const
{
    return elements.empty() ? 0 : elements.back().serial;
}

void HtmlOpenElements::push(const QString& name, Kind kind, bool hidden)
{
    elements.push_back({name, kind, hidden, nextSerial++});
    if (kind == Kind::Table) {
        ++tables;
        ++frames;
    }
    rows += kind == Kind::Row ? 1 : 0;
    deepestSoFar.elements = std::max(deepestSoFar.elements, int(elements.size()));
    deepestSoFar.tables = std::max(deepestSoFar.tables, tables);
    deepestSoFar.frames = std::max(deepestSoFar.frames, frames);
}

// The stack must not be empty; the callers check its size or have just pushed.
void HtmlOpenElements::pop()
{
    // Elements opened since keep have later serials.
    if (keeping && elements.back().serial <= keptInnermost) {
        keptOpen = false;
        keptClosedNotInline = keptClosedNotInline || !isInline(elements.back());
    }
    // Frames fall back to 0 only with the last open table. A table in a table, closed and followed
    // by a second one, takes tables through 1, 2, 1, 2 but frames through 1, 2, 2, 3.
    if (elements.back().kind == Kind::Table && --tables == 0)
        frames = 0;
    rows -= elements.back().kind == Kind::Row ? 1 : 0;
    elements.pop_back();
}
