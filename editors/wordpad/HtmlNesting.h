#pragma once

#include <QString>
#include <QStringView>

class QTextCursor;

// How deeply a word-pad document nests, read from its HTML before the rich-text engine sees it.
// The engine's costs grow with nesting: its parser works along each element's ancestors (100 000
// nested divs take minutes), its layout measures every table cell again for the table around it
// (each nested table doubles the work) and its HTML writer recurses once per nested table. A
// document is therefore bounded in both, far above what a report holds.
namespace HtmlNesting {

constexpr int maxElements = 100;
constexpr int maxTables = 6;

struct Depth
{
    int elements = 0;
    int tables = 0;
};

// The deepest nesting of elements and of tables in html, with the end tags that HTML lets a
// writer leave out (paragraphs, list items, table rows and cells) closed as the rich-text engine
// closes them. The count stops once either bound is passed.
Depth measure(QStringView html);

// The number of tables around the cursor's position.
int tablesAround(const QTextCursor& cursor);

// Empty when html may go into a document at a place already tablesAround tables deep; otherwise
// the reason, for the user.
QString refusal(QStringView html, int tablesAround = 0);

}
