#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Whether a window's texts can be read as a user sees them. In one pass over a window at its
// present size it measures, by each widget's own font and style, every visible label, button, line
// edit, header section and tab, and the visible rows of every combo box's pop-up (opened as a user
// opens it), against the space the text is drawn in; and it finds every button that shows neither an
// icon nor a text, or an icon alone without a tool tip. A picture of the window is saved for each
// pass, as "screenshots/<name>-<width>x<height>.png" in the folder the test program started in.
namespace ReadableWindow {

struct Finding
{
    QString path;   // the widget, from its window down
    QString text;   // what it should show
    QString fault;  // "cut", "blank button", "no tool tip"
    int needed = 0;    // px the text needs
    int available = 0; // px it has
};

// The look the program starts with: installProgramLook (its font, its combo boxes' pop-ups) and its style sheet
// "./theme/darkstyle.qss", as main() sets them; the current folder holds the run-time files.
void useProgramLook();

// One pass over the window at its present size.
QList<Finding> check(QWidget* window, const QString& name);

// The window at 1920 × 1080 and at the smallest size it allows, then back at 1920 × 1080.
QList<Finding> checkAtBothSizes(QWidget* window, const QString& name);

// Resizes a top-level window and lets its layouts settle.
void resizeWindow(QWidget* window, const QSize& size);

// A line per finding, for a test's message.
QStringList describe(const QList<Finding>& findings);

// The findings less those whose path or text contains one of the given parts (the expectations a
// test names, each in one place).
QList<Finding> without(const QList<Finding>& findings, const QStringList& parts);

// The folder the screenshots go to.
QString screenshotDir();

// Puts the screenshots of the passes that follow into this subfolder of "screenshots" (a walk in
// another language beside the first); empty for "screenshots" itself.
void setScreenshotFolder(const QString& subfolder);

}
