// A word-pad document (HTML from outside) opened as the word pad opens it: read, bounded, shown and
// laid out, its pictures and charts counted; then saved and the saved file opened again, which
// must always succeed; and filled as a report template.
#include "editors/wordpad/ImageTextEdit.h"
#include "editors/wordpad/TemplateMarkup.h"
#include "editors/wordpad/wordPad.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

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
    window->textEdit->document()->documentLayout()->documentSize();
    TemplateMarkup::fillTemplate(window->textEdit->toHtml(), {{QStringLiteral("value"), QStringLiteral("1.5")}}, {});

    const QString saved = FuzzSupport::freshFolder(QStringLiteral("saved")) + QStringLiteral("/saved.html");
    if (!window->saveFile(saved))
        std::abort();
    window->loadFile(saved);
    if (window->currentFile != saved)
        std::abort(); // what the word pad wrote, it must open again
    return 0;
}
