#pragma once

#include <QObject>

class QTimer;

// Watches for file dialogs while it lives: each one that opens is counted and closed unanswered,
// for tests that check an action refuses before it asks for a file.
class FileDialogWatch : public QObject
{
    Q_OBJECT
public:
    explicit FileDialogWatch(QObject* parent = nullptr);

    int opened() const { return m_opened; }

private:
    QTimer* m_timer;
    int m_opened = 0;
};
