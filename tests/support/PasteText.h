#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

// Puts text into a line edit that has the keyboard as a user does: with Ctrl+V, since the keyboard
// types no control character and no character it lacks, and the clipboard brings any but NUL
// (a line edit drops NUL from what is pasted). A text holding NUL is put in as the program fills
// a field, without its last character, which the user then types: it must be a plain one.
// The clipboard belongs to the whole X display: a test program that pastes takes the suite's
// "x_clipboard" lock (RESOURCE_LOCK) or a display of its own (OWN_DISPLAY).
inline void enterText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    if (!text.contains(QChar(0))) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    edit->setText(text.chopped(1));
    edit->end(false);
    QTest::keyClicks(edit, text.right(1));
}
