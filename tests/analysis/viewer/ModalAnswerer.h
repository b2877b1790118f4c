#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

// Answers the modal dialogs the code under test opens, as a user would: a file dialog gets the
// given file name, a message box its button with the given text (else OK); keeps what they said.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit ModalAnswerer(QObject* parent = nullptr);

    QString fileName;          // chosen in a file dialog; empty: the dialog is cancelled
    QString button;            // pressed in a message box that has it
    QStringList fileDialogTitles;
    QStringList fileDialogDefaults; // the file name each dialog proposed
    QStringList boxTitles;
    QStringList boxTexts;

private:
    void answer();
    QTimer* m_timer;
};
