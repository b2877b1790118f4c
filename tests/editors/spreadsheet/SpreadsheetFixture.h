#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QTableWidget;
class QTableWidgetItem;
class QWidget;
class spreadSheet;

// A spreadsheet window shown, and the ways a user reaches it: typing into whatever has
// the focus, clicking cells, triggering menu actions, answering file dialogs and message boxes.
class SpreadsheetFixture
{
public:
    SpreadsheetFixture();
    ~SpreadsheetFixture();

    spreadSheet* window() const { return m_window.get(); }
    QTableWidget* table() const;
    QTableWidgetItem* item(int row, int column) const;
    QString text(int row, int column) const;

    void clickCell(int row, int column);
    // Keys typed one by one into the open cell editor, or the grid.
    void type(const QString& text);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void trigger(const char* actionName);
    // The next file dialog answered with the path (typed into its name field), or cancelled.
    static void answerFileDialog(const QString& path);
    // A menu action that asks for a file, given that file: the "title|text|informative text" of
    // each message box shown on the way (answered with the given button, else closed).
    QStringList triggerWithFile(const char* actionName, const QString& path,
                                QMessageBox::StandardButton answer = QMessageBox::Ok);

private:
    QWidget* keyTarget() const;
    std::unique_ptr<spreadSheet> m_window;
};

// Answers every message box that shows up with its default or given button and keeps
// "title|text|informative text" of each.
class MessageBoxes : public QObject
{
public:
    explicit MessageBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok);
    QStringList seen;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};
