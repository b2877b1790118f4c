#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "toolkit/widgets/ToolBoxButton.h"
#include "toolkit/widgets/ToolPage.h"

// A settings form under test as the instrument page uses it, without a socket: what the form
// sends (sendCmdS) is recorded, replies are fed to its ConnectInfo slot. Controls are found by
// their object names and worked as a user works them.
class FormHarness
{
public:
    explicit FormHarness(QWidget* form)
        : m_form(form)
        , m_sent(form, SIGNAL(sendCmdS(QString)))
    {
    }

    QWidget* form() const { return m_form; }

    // The lines sent since the last take(), oldest first.
    QStringList take()
    {
        QStringList lines;
        for (const QList<QVariant>& call : std::as_const(m_sent))
            lines << call.at(0).toString();
        m_sent.clear();
        return lines;
    }

    void feed(const QString& reply)
    {
        QMetaObject::invokeMethod(m_form, "ConnectInfo", Qt::DirectConnection, Q_ARG(QString, reply));
    }

    template <typename T>
    T* control(const char* name) const
    {
        T* w = m_form->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    void click(const char* name) { control<QAbstractButton>(name)->click(); }

    // Chooses an item as the user does from the list: the current item changes and the combo box
    // reports the activation.
    void choose(const char* name, const QString& text)
    {
        QComboBox* combo = control<QComboBox>(name);
        const int index = combo->findText(text);
        if (index < 0)
            qFatal("%s has no item %s", name, qPrintable(text));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    }

    // Types into an edit field (replacing its text) and presses Enter.
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = control<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A picture of the form with every page unfolded (as a user opens the collapsed ones), saved
    // under the test's working folder.
    bool savePicture(const QString& fileName, int width, int height)
    {
        for (ToolPage* page : m_form->findChildren<ToolPage*>()) {
            if (!page->isExpanded())
                page->header()->click();
        }
        m_form->resize(width, height);
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form))
            return false;
        return m_form->grab().toImage().save(QDir::current().filePath(fileName));
    }

private:
    QWidget* m_form;
    QSignalSpy m_sent;
};
