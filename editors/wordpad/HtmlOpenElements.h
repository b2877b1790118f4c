#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// The elements open at a point of an HTML text, from the outermost in, placed as the rich-text
// engine's parser places them: an element that may stand only in certain parents (a cell in a
// row, a row in a table or its sections, a caption or section in a table, a term or definition in
// a definition list, a body outside a head) goes into the nearest
// open one, or to the top when none is open; a cell without an open row gets a table and a row
// made up around it, a row without an open table a table; a paragraph or list item does not nest
// in its open namesake but takes its place; a new paragraph closes the elements around it that
// are not blocks (nothing hidden is) up to the paragraph they stand in. The places must be the engine's exactly, not
// only as deep: an element the engine has closed and this class has not would take a later end
// tag of its name, which the engine ignores, and everything opened since with it.
class HtmlOpenElements
{
public:
    struct Depth
    {
        int elements = 0;
        // Of tables in one another.
        int tables = 0;
        // Of the frames the engine builds for tables, as deep as they can come: the engine places
        // a table where its cursor stands, and after a table it goes back into the cell around
        // only while that table has a cell left, so a table can nest in one that has ended. Only
        // once no table is open is it certainly outside them all.
        int frames = 0;
    };

    // Places the element named name (lower case); a leaf (an element that holds nothing, or one
    // written as closed) is placed and left at once; a hidden one hides what it holds, as those
    // that hide by name do. True when a table or row was made up for it.
    bool open(const QString& name, bool leaf, bool hidden = false);
    // Closes the nearest open element named name and what is open inside it; false, with nothing
    // changed, when none is open.
    bool close(const QString& name);

    // The innermost open element kept, to come back to later: the parser can go back to the
    // parent of a void element after it has left it.
    void keep();
    // Closes what is open inside the kept element; false, with nothing changed, when the kept
    // element itself is no longer open (the engine would go back into an element it has left).
    bool returnToKept();
    void forgetKept();
    // Whether the innermost open element is the kept one.
    bool atKept() const;
    // Whether one of the kept element and those around it has closed that the engine does not
    // lay out inline.
    bool keptClosedNonInline() const { return keptClosedNotInline; }
    // Whether what goes in now is hidden.
    bool inHidden() const;

    // Whether the engine knows the element named name, and so gives it a display of its own: one
    // it does not know keeps the display of the node whose place it takes, which may be hidden.
    static bool hasOwnDisplay(const QString& name);

    // The deepest nesting so far, leaves included.
    Depth deepest() const { return deepestSoFar; }

private:
    enum class Kind : unsigned char {
        Other,
        Block,
        Paragraph,
        ListItem,
        Table,
        Section,
        Caption,
        Row,
        Cell,
        HeaderCell,
        DefinitionList,
        Term,
        Definition,
        Head,
        Body,
    };

    struct Element
    {
        QString name;
        Kind kind = Kind::Other;
        // Not shown: a head, link, script, style or title, an element the engine does not know that
        // took the place of a hidden node, or in one (the engine lays out none of it, and nothing
        // there as a block).
        bool hidden = false;
        unsigned serial = 0;
    };

    static Kind kindOf(const QString& name);
    static bool isBlock(const Element& element);
    static bool isInline(const Element& element);
    static bool hides(const QString& name);
    static bool mayStandIn(Kind kind, Kind parent);
    unsigned innermostSerial() const;
    void push(const QString& name, Kind kind, bool hidden);
    void pop();

    std::vector<Element> elements;
    int tables = 0;
    int rows = 0;
    int frames = 0;
    unsigned nextSerial = 1;
    Depth deepestSoFar;

    // The kept element: how many were open with it, whether it still is, and whether one of it
    // and those around it that has closed is not inline.
    bool keeping = false;
    bool keptOpen = false;
    bool keptClosedNotInline = false;
    std::size_t keptSize = 0;
    unsigned keptInnermost = 0;
};
