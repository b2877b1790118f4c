#pragma once

#include <QTextDocument>

// A rich-text document the engine builds only to be looked at, never shown: every picture it
// names is a transparent pixel, and nothing else it names (a style sheet, say) is loaded.
class UnshownDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
