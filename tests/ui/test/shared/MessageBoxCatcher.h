#pragma once

#include <QObject>
#include <QStringList>

class QTimer;

// Closes every message box the code under test opens (modal boxes would block the test) and
// keeps their titles and texts.
class MessageBoxCatcher : public QObject
{
    Q_OBJECT
public:
    explicit MessageBoxCatcher(QObject* parent = nullptr);
    // A box still open is taken by this catcher, not left for the next test's.
    ~MessageBoxCatcher() override;

    QStringList titles;
    QStringList texts;

private:
    void sweep();
    QTimer* m_timer;
};
