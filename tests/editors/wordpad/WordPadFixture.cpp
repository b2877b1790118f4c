/*
 * Shared steps for the word pad tests: scratch files under "out/", settings kept locally, outside
 * programs run to read results back, and a live window driven by actions, clicks and keys. All
 * paths hang on the current directory, so it must not change during a run. A Pad is shown and
 * activated on construction, and its later steps act on that one window.
 */
#include "tests/editors/wordpad/WordPadFixture.h"

#include "editors/wordpad/ImageTextEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>

namespace WordPadFixture {

QString path(const QString& name)
{
    return QDir::current().absoluteFilePath(QStringLiteral("out/") + name);
}

void keepSettingsInTestFolder()
{
    // Must run before the first settings access, since Qt works out the location once and keeps
    // it.
    qputenv("XDG_CONFIG_HOME", QDir::current().absoluteFilePath(QStringLiteral("config")).toLocal8Bit());
}

void freshOutFolder()
{
    QDir(QStringLiteral("out")).removeRecursively();
    QDir().mkpath(QStringLiteral("out"));
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // The wait also fails when the program could not be started.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}

Pad::Pad()
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("word pad not active");
}

Pad::~Pad()
{
    window.isModified = false;
}

void Pad::trigger(const char* name)
{
    QAction* a = window.findChild<QAction*>(QString::fromLatin1(name));
    // On failure this leaves only the helper; the calling test runs on.
    QVERIFY2(a, name);
    a->trigger();
}

void Pad::click(QAction* action)
{
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        if (QWidget* button = bar->widgetForAction(action)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    QFAIL("the action has no tool-bar button");
}

void Pad::type(const QString& text)
{
    QTest::keyClicks(window.textEdit, text);
}

void Pad::save()
{
    // A closed message box may have left the window inactive, and the shortcut needs an active
    // one.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("word pad not active");
    QTest::keyClick(window.textEdit, Qt::Key_S, Qt::ControlModifier);
}

namespace {

// The first image character of the document: its fragment's start, or -1 when there is none.
QTextFragment firstImageFragment(const QTextDocument* document)
{
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment();
    return QTextFragment();
}

}

QTextImageFormat Pad::firstImage() const
{
    const QTextFragment image = firstImageFragment(window.textEdit->document());
    return image.isValid() ? image.charFormat().toImageFormat() : QTextImageFormat();
}

int Pad::imagePosition() const
{
    const QTextFragment image = firstImageFragment(window.textEdit->document());
    // An image opening the document gives 0; position + 1 puts a cursor just behind it.
    return image.isValid() ? image.position() : -1;
}
