#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>

class QTimer;

// Answers every message box the code under test opens (modal boxes would block the test) by
// clicking a button, and keeps their titles and texts. Questions get `questionAnswer`, other boxes
// their OK button.
class BoxAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit BoxAnswerer(QObject* parent = nullptr);
    // A box still open is taken by this catcher, not left for the next test's.
    ~BoxAnswerer() override;

    QMessageBox::StandardButton questionAnswer = QMessageBox::No;
    QStringList titles;
    QStringList texts;

    int count(const QString& title) const { return int(titles.count(title)); }
    // The text of the last box with that title; empty when there was none.
    QString lastText(const QString& title) const;
    void clear();

private:
    void sweep();
    QTimer* m_timer;
};
