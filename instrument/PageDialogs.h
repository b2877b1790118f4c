#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The message boxes of the instrument page and its panes. They go through one function so that a
// test can answer them without a modal loop (setHandler); the program always shows real boxes.
namespace PageDialogs {

using Handler = std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString& title,
                                                          const QString& text)>;

// A handler that answers every box instead of showing it; an empty handler restores real boxes.
void setHandler(Handler handler);

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);

inline void warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text);
}
inline void information(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Information, title, text);
}
inline QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text)
{
    return show(parent, QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel);
}

}
