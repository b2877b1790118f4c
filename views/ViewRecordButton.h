#pragma once

#include "views/ViewRecording.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

// The checkable "Record" button of a multi-device view with the recording it opens and closes.
// While a file is open the window's title is "<title>-<path>" and the button's tool tip the
// path; a file that cannot be opened or written is said in a warning, and a failed write closes
// the recording and releases the button.
class ViewRecordButton
{
    Q_DECLARE_TR_FUNCTIONS(ViewRecordButton)

public:
    ViewRecordButton(QWidget* window, QPushButton* button, const QString& title, const QString& stopText);

    // The button's click: checked opens a recording with the header, unchecked closes it.
    // Returns whether the view records now.
    bool clicked(const QStringList& headers);
    bool start(const QStringList& headers);
    void stop();
    bool isOpen() const { return m_recording.isOpen(); }
    QString fileName() const { return m_recording.fileName(); }
    // The line of a complete poll cycle, stamped with the current time, under a header of the
    // fields' names; false when it failed.
    bool writeRow(const QStringList& names, const QStringList& fields);

private:
    void warn(const QString& text);

    QPointer<QWidget> m_window;
    QPointer<QPushButton> m_button;
    QString m_title;
    QString m_stopText;
    ViewRecording m_recording;
};
