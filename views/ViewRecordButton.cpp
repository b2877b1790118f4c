/*
 * Ties a checkable button to a recording: clicked starts or stops it, and writeRow adds rows
 * stamped with the current time. The window title and the tool tip carry the file name while it
 * runs, and a failed write ends it.
 */
#include "views/ViewRecordButton.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

ViewRecordButton::ViewRecordButton(QWidget* window, QPushButton* button, const QString& title, const QString& stopText)
    : m_window(window)
    , m_button(button)
    , m_title(title)
    , m_stopText(stopText)
{
}

bool ViewRecordButton::clicked(const QStringList& headers)
{
    // The click has already changed the check mark, so it tells what is wanted now.
    if (m_button->isChecked()) {
        m_button->setText(m_stopText);
        return start(headers);
    }
    m_button->setText(tr("Record"));
    stop();
    return false;
}

bool ViewRecordButton::start(const QStringList& headers)
{
    if (!m_recording.start(headers)) {
        warn(m_recording.errorString());
        return false;
    }
    m_window->setWindowTitle(m_title + QLatin1Char('-') + m_recording.fileName());
    m_button->setToolTip(m_recording.fileName());
    return true;
}

void ViewRecordButton::stop()
{
    m_recording.stop();
    m_window->setWindowTitle(m_title);
    m_button->setToolTip(QString());
}

bool ViewRecordButton::writeRow(const QStringList& names, const QStringList& fields)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
    if (m_recording.writeRow(time, names, fields))
        return true;
    // setChecked emits no clicked signal, so the text and the recording are reset here by hand.
    m_button->setChecked(false);
    m_button->setText(tr("Record"));
    stop();
    warn(m_recording.errorString());
    return false;
}

void ViewRecordButton::warn(const QString& text)
{
    QMessageBox::warning(m_window, tr("Prompt"), text);
}
