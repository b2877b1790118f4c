/*
 * Loads a style sheet into a code editor once, at construction, and then works on that text alone.
 * Saving and previewing are independent: a preview hands over unsaved text, and a save does not
 * apply it.
 */
#include "app/devtools/ThemeEditor.h"

#include "platform/ReplacedFile.h"
#include "toolkit/widgets/CodeEditor.h"
#include "toolkit/widgets/Toast.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The function is moved into the member, so the constructor body must not use the parameter of the
// same name.
ThemeEditor::ThemeEditor(const QString& path, std::function<void(const QString&)> apply, QWidget* parent)
    : QWidget(parent)
    , path(path)
    , apply(std::move(apply))
    , textEditor(new CodeEditor(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* saveButton = new QPushButton(tr("Save"), this);
    auto* previewButton = new QPushButton(tr("Preview"), this);
    saveButton->setMinimumWidth(80);
    previewButton->setMinimumWidth(80);
    row->addWidget(saveButton);
    row->addWidget(previewButton);
    layout->addLayout(row);
    layout->addWidget(textEditor);
    connect(saveButton, &QPushButton::clicked, this, &ThemeEditor::save);
    connect(previewButton, &QPushButton::clicked, this, &ThemeEditor::preview);

    QFile file(path);
    // Text mode turns CRLF line ends into LF. If the file cannot be opened, the editor starts
    // empty.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        textEditor->setPlainText(QString::fromUtf8(file.readAll()));
}

void ThemeEditor::save()
{
    QString reason;
    // The whole text is written as UTF-8; on failure the reason is shown and the text stays in the
    // editor.
    if (!ReplacedFile::writeText(path, textEditor->toPlainText().toUtf8(), &reason)) {
        Toast::showMessage(tr("Save failed") + QStringLiteral(": ") + reason, 1);
        return;
    }
    Toast::showMessage(tr("Saved successfully"), 1);
}

void ThemeEditor::preview()
{
    // Without an apply function there is nothing to preview on.
    if (apply)
        apply(textEditor->toPlainText());
}
