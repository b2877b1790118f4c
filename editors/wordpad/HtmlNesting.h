#pragma once

#include <QString>
#include <QStringView>

class QTextCursor;
class QTextDocument;

// How deeply a word-pad document nests, read from its HTML before the rich-text engine sees it.
// The engine's costs grow with nesting: its parser works along each element's ancestors (100 000
// nested divs take minutes), its layout measures every table cell again for the table around it
// (each nested table doubles the work) and its HTML writer recurses once per nested table. A
// document is therefore bounded in both, far above what a report holds. The HTML is read as the
// engine's parser reads it, and where it might nest deeper than this reading can tell, it counts
// as nested too deeply.
namespace HtmlNesting {

constexpr int maxElements = 100;
constexpr int maxTables = 6;

struct Depth
{
    int elements = 0;
    int tables = 0;
};

// The text the engine parses when given html (QTextDocument::setHtml, QTextDocumentFragment::
// fromHtml): a document that marks a fragment is cut to it.
QString engineText(QStringView html);

// The deepest nesting of elements (void and closed ones included) in what the engine parses of
// html, and of the tables it may build in one another from it, told exactly when more than
// tableRoom might be. The count stops once either bound is passed.
Depth measure(QStringView html, int tableRoom = maxTables);

// How deeply the tables of document nest (frames that hold nothing, as a picture's, not counted).
int tableDepth(const QTextDocument& document);

// The number of tables around the cursor's position.
int tablesAround(const QTextCursor& cursor);

// Empty when html may go into a document at a place already tablesAround tables deep; otherwise
// the reason, for the user.
QString refusal(QStringView html, int tablesAround = 0);

}
