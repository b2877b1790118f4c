#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every message box that shows up while it lives, and remembers "title|text" of each
// (and its informative text in details).
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer)
        : button(answer)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen << box->windowTitle() + QStringLiteral("|") + box->text();
            details << box->text() + QStringLiteral("|") + box->informativeText();
            QMessageBox::StandardButton answer = button;
            for (auto it = byText.cbegin(); it != byText.cend(); ++it)
                if (box->text().contains(it.key()))
                    answer = it.value();
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else
                box->reject();
        });
        timer.start();
    }

    QStringList seen;
    // "text|informative text" of each box.
    QStringList details;
    QMessageBox::StandardButton button;
    // Boxes whose text holds the key get its answer instead.
    QMap<QString, QMessageBox::StandardButton> byText;

private:
    QTimer timer;
};
