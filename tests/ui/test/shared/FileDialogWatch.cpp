/*
 * Every 20 ms the active modal widget is checked; a file dialog found there is counted and
 * rejected, which ends its modal loop.
 */
#include "tests/ui/test/shared/FileDialogWatch.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

FileDialogWatch::FileDialogWatch(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++m_opened;
            dialog->reject();
        }
    });
    m_timer->start(20);
}
