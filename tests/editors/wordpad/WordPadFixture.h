#pragma once

#include "editors/wordpad/wordPad.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextImageFormat>

class QAction;

// What the word pad's tests share: their files in "out/" (emptied before each test), the window's
// settings kept in the test's folder, the programs that read the files back, and a word pad shown
// and active, reached as a user reaches it.
namespace WordPadFixture {

// A file of the test's "out/" folder.
QString path(const QString& name);
// Once per program: the window's geometry goes to the platform's settings store, kept here.
void keepSettingsInTestFolder();
// Before each test: "out/" empty.
void freshOutFolder();
// What a program (pdftotext, pdfinfo) prints for the arguments; a failure text when it fails.
QString run(const QString& program, const QStringList& arguments);

}

struct Pad
{
    Pad();
    ~Pad();
    // The action found by its name and triggered, as its menu entry does.
    void trigger(const char* name);
    // A click on the action's tool-bar button.
    void click(QAction* action);
    void type(const QString& text);
    // Ctrl+S in the editor, the window active again as after a message box a user has closed.
    void save();
    QTextImageFormat firstImage() const;
    int imagePosition() const;
    wordPad window;
};
