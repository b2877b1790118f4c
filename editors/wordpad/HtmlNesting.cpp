#include "editors/wordpad/HtmlNesting.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace HtmlNesting {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

// Elements that never hold others.
const QSet<QString>& voidElements()
{
    static const QSet<QString> names{"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input",
                                     "isindex", "keygen", "link", "meta", "param", "source", "track", "wbr"};
    return names;
}

// Elements whose content the engine does not read as markup.
const QSet<QString>& rawTextElements()
{
    static const QSet<QString> names{"script", "style", "title"};
    return names;
}

// Inline elements: a new paragraph closes them up to the paragraph they stand in.
const QSet<QString>& inlineElements()
{
    static const QSet<QString> names{"a", "abbr", "b", "big", "cite", "code", "del", "em", "font", "i", "ins", "kbd",
                                     "nobr", "q", "s", "samp", "small", "span", "strike", "strong", "sub", "sup", "tt",
                                     "u", "var"};
    return names;
}

// The parents an element may only stand in: an open element of that kind takes it as its child,
// closing whatever stands between (so a cell without its end tag ends at the next cell).
const QSet<QString>* requiredParents(const QString& name)
{
    static const QSet<QString> ofCell{"tr"};
    static const QSet<QString> ofRow{"table", "thead", "tbody", "tfoot"};
    static const QSet<QString> ofSection{"table"};
    static const QSet<QString> ofDefinition{"dl"};
    if (name == u"td" || name == u"th")
        return &ofCell;
    if (name == u"tr")
        return &ofRow;
    if (name == u"thead" || name == u"tbody" || name == u"tfoot")
        return &ofSection;
    if (name == u"dd" || name == u"dt")
        return &ofDefinition;
    return nullptr;
}

class Stack
{
public:
    void open(const QString& name)
    {
        if (name == u"p")
            closeParagraph();
        else if (name == u"li" && !names.empty() && names.back() == name)
            pop();
        if (const QSet<QString>* parents = requiredParents(name))
            closeUpTo(*parents);
        names.push_back(name);
        ++counts[name];
        if (name == u"table")
            ++tables;
        deepest.elements = qMax(deepest.elements, int(names.size()));
        deepest.tables = qMax(deepest.tables, tables);
    }

    void close(const QString& name)
    {
        // An end tag without its element is ignored; one with it closes what is open inside it.
        if (counts.value(name) == 0)
            return;
        while (names.back() != name)
            pop();
        pop();
    }

    bool beyondBounds() const { return deepest.elements > maxElements || deepest.tables > maxTables; }

    Depth deepest;

private:
    void pop()
    {
        if (names.back() == u"table")
            --tables;
        --counts[names.back()];
        names.pop_back();
    }

    // A paragraph does not nest in a paragraph: it closes the inline elements up to the one it
    // stands in and takes its place beside it.
    void closeParagraph()
    {
        std::size_t at = names.size();
        while (at > 0 && inlineElements().contains(names[at - 1]))
            --at;
        if (at == 0 || names[at - 1] != u"p")
            return;
        while (names.size() >= at)
            pop();
    }

    void closeUpTo(const QSet<QString>& parents)
    {
        bool present = false;
        for (const QString& parent : parents)
            present = present || counts.value(parent) > 0;
        if (!present)
            return;
        while (!parents.contains(names.back()))
            pop();
    }

    std::vector<QString> names;
    QHash<QString, int> counts;
    int tables = 0;
};

// The position just past the '>' that ends the tag whose name ends at from; quotes count only
// where an attribute value starts, as the engine reads them.
qsizetype tagEnd(QStringView html, qsizetype from, bool* selfClosing)
{
    QChar quote;
    QChar last;
    for (qsizetype i = from; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if ((c == u'"' || c == u'\'') && last == u'=') {
            quote = c;
        } else if (c == u'>') {
            *selfClosing = last == u'/';
            return i + 1;
        }
        if (!c.isSpace())
            last = c;
    }
    return html.size();
}

}

Depth measure(QStringView html)
{
    Stack stack;
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n && !stack.beyondBounds()) {
        i = html.indexOf(u'<', i);
        if (i < 0)
            break;
        if (html.sliced(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == u'/';
        const qsizetype nameStart = i + 1 + (closing ? 1 : 0);
        qsizetype nameEnd = nameStart;
        while (nameEnd < n && isNameChar(html[nameEnd]))
            ++nameEnd;
        if (nameEnd == nameStart || !html[nameStart].isLetter()) {
            // Declarations and processing instructions end at their '>'; a lone '<' is text.
            if (nameStart < n && (html[nameStart] == u'!' || html[nameStart] == u'?')) {
                const qsizetype end = html.indexOf(u'>', nameStart);
                i = end < 0 ? n : end + 1;
            } else {
                ++i;
            }
            continue;
        }
        const QString name = html.sliced(nameStart, nameEnd - nameStart).toString().toLower();
        bool selfClosing = false;
        i = tagEnd(html, nameEnd, &selfClosing);
        if (closing) {
            stack.close(name);
            continue;
        }
        if (rawTextElements().contains(name)) {
            const qsizetype end = html.indexOf(QString(QStringLiteral("</") + name), i, Qt::CaseInsensitive);
            i = end < 0 ? n : end;
            continue;
        }
        if (!selfClosing && !voidElements().contains(name))
            stack.open(name);
    }
    return stack.deepest;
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
    const Depth depth = measure(html);
    if (depth.elements > maxElements)
        return QCoreApplication::translate("HtmlNesting", "its elements are nested more than %1 deep").arg(maxElements);
    if (depth.tables + tablesAround > maxTables)
        return QCoreApplication::translate("HtmlNesting", "its tables are nested more than %1 deep").arg(maxTables);
    return QString();
}

}
