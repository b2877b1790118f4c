// A word-pad document (HTML from outside) opened as the word pad opens it: read, bounded, shown and
// laid out, its pictures and charts counted; then saved and the saved file opened again, which
// must always succeed; and filled as a report template. What the nesting bound lets through is
// held against what the rich-text engine builds of it: the tables it nests, the lists it indents,
// and the depth of its parse, seen through a style rule that marks every element deeper than the
// bound's count.
#include "editors/wordpad/HtmlNesting.h"
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/TemplateMarkup.h"
#include "editors/wordpad/UnshownDocument.h"
#include "editors/wordpad/wordPad.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cstdint>
#include <cstdlib>

namespace {

const QColor deepMark(1, 2, 3);

// Whether the engine parses an element of html more than elements deep: a rule that matches
// only such elements marks the text they hold (unless the document's own styles win).
bool parsedDeeperThan(const QString& html, int elements)
{
    QString text = HtmlNesting::engineText(html);
    // Kept from being cut again once the rule stands before it.
    text.replace(QLatin1String("<!--StartFragment-->"), QLatin1String("<!--StartFragmenT-->"));
    const QString marked = QStringLiteral("<style>") + QStringLiteral("* ").repeated(elements + 1) +
                           QStringLiteral("{color:#010203}</style>") + text;
    if (HtmlNesting::measure(marked).elements > HtmlNesting::maxElements)
        return false;
    UnshownDocument document;
    document.setHtml(marked);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == deepMark)
                return true;
    return false;
}

// Whether a list or paragraph of document is indented deeper than elements, where the document
// does not set indents itself.
bool indentedDeeperThan(const QTextDocument* document, const QString& html, int elements)
{
    if (html.contains(QLatin1String("-indent"), Qt::CaseInsensitive) || html.contains(QLatin1Char('\\')))
        return false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().indent() > elements)
            return true;
        if (block.textList() && block.textList()->format().indent() > elements)
            return true;
    }
    return false;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One window for every input, as the program keeps one: built once, emptied before each.
    static wordPad* window = [] {
        auto* w = new wordPad;
        w->resize(800, 600);
        return w;
    }();
    window->isModified = false;
    window->newDocument();
    const QString file = FuzzSupport::writeInput(data, size, QStringLiteral(".html"));
    window->loadFile(file);
    if (window->currentFile != file)
        return 0; // refused, with its message

    // What the bound promised holds for what the engine built, of the text as the window read it
    // (as text, without carriage returns).
    QFile read(file);
    if (!read.open(QIODevice::ReadOnly | QIODevice::Text))
        std::abort();
    const QString html = QString::fromUtf8(read.readAll());
    const HtmlNesting::Depth depth = HtmlNesting::measure(html);
    QTextDocument* document = window->textEdit->document();
    if (depth.elements > HtmlNesting::maxElements || depth.tables > HtmlNesting::maxTables)
        std::abort(); // opened past the bound
    if (HtmlNesting::tableDepth(*document) > depth.tables)
        std::abort();
    if (indentedDeeperThan(document, html, depth.elements))
        std::abort();
    if (parsedDeeperThan(html, depth.elements))
        std::abort();

    document->documentLayout()->documentSize();
    TemplateMarkup::fillTemplate(window->textEdit->toHtml(), {{QStringLiteral("value"), QStringLiteral("1.5")}}, {});

    const QString saved = FuzzSupport::freshFolder(QStringLiteral("saved")) + QStringLiteral("/saved.html");
    if (!window->saveFile(saved))
        std::abort();
    window->loadFile(saved);
    if (window->currentFile != saved)
        std::abort(); // what the word pad wrote, it must open again
    return 0;
}
