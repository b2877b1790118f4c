/*
 * Drives a real spreadsheet window with simulated clicks, keys and named actions, and reads
 * results back from its table. Answers to dialogs are arranged before the action that opens them,
 * because a modal dialog keeps the action from returning. Message boxes are handled by a timer,
 * which still fires inside a modal box's event loop.
 */
#include "tests/editors/spreadsheet/SpreadsheetFixture.h"

#include "editors/spreadsheet/spreadSheet.h"
#include "tests/support/NextFileDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

SpreadsheetFixture::SpreadsheetFixture()
    : m_window(std::make_unique<spreadSheet>())
{
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the spreadsheet window was not shown");
}

// Defined here, where spreadSheet is a complete type, as unique_ptr needs that to delete it.
SpreadsheetFixture::~SpreadsheetFixture() = default;

QTableWidget* SpreadsheetFixture::table() const
{
    return m_window->table;
}

QTableWidgetItem* SpreadsheetFixture::item(int row, int column) const
{
    return m_window->table->item(row, column);
}

QString SpreadsheetFixture::text(int row, int column) const
{
    QTableWidgetItem* i = item(row, column);
    // A cell without an item reads as empty text, the same as an item with no text.
    return i ? i->text() : QString();
}

void SpreadsheetFixture::clickCell(int row, int column)
{
    QTableWidget* t = table();
    t->scrollToItem(t->item(row, column) ? t->item(row, column) : nullptr);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    const QRect r = t->visualRect(t->model()->index(row, column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

QWidget* SpreadsheetFixture::keyTarget() const
{
    // The cell editor while one is open (a line edit on the grid's viewport), else the grid: keys
    // go to them directly, so another test's window taking the focus changes nothing here.
    for (QLineEdit* editor : table()->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return table();
}

void SpreadsheetFixture::type(const QString& text)
{
    // The target is looked up again for each character, since the first key may open an editor
    // that must receive the rest. Characters need to be in Latin-1.
    for (QChar ch : text)
        QTest::keyClick(keyTarget(), ch.toLatin1());
}

void SpreadsheetFixture::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
}

void SpreadsheetFixture::trigger(const char* actionName)
{
    QAction* action = m_window->findChild<QAction*>(QString::fromLatin1(actionName));
    // A missing action fails the test and returns from here only; the caller carries on.
    QVERIFY2(action, actionName);
    action->trigger();
}

void SpreadsheetFixture::answerFileDialog(const QString& path)
{
    answerNextFileDialog(path);
}

QStringList SpreadsheetFixture::triggerWithFile(const char* actionName, const QString& path,
                                                QMessageBox::StandardButton answer)
{
    // The watcher must exist before the trigger, and it collects boxes only until this function
    // returns.
    MessageBoxes boxes(answer);
    answerFileDialog(path);
    trigger(actionName);
    return boxes.seen;
}

MessageBoxes::MessageBoxes(QMessageBox::StandardButton answer)
    : m_answer(answer)
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        // Other modal widgets, such as a file dialog, fail the cast and are left alone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Recorded before the click, which may close the box. Without informative text the entry
        // ends in "|".
        seen << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + box->informativeText();
        if (QAbstractButton* b = box->button(m_answer))
            b->click();
        else
            box->reject();
    });
    m_timer.start();
}
