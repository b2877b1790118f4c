#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QWidget>

class QPushButton;

class ToastTime
{
    Q_GADGET

public:
    // The value is the display time in whole seconds.
    enum Time : int { Short = 1, Medium = 2, Long = 3 };
    Q_ENUM(Time)
};

// One process-wide frameless pop-up near the bottom of the primary screen that shows queued
// messages one after another, fading each in and out.
class Toast : public QWidget
{
    Q_OBJECT

public:
    static Toast* instance();
    static void showMessage(const QString& text, int time);

    Q_INVOKABLE void makeText(const QString& text, ToastTime::Time time = ToastTime::Short);
    Q_INVOKABLE void exit();

    QPushButton* messageButton() const { return m_button; }
    int pendingCount() const { return int(m_queue.size()); }

    // Width of the message button for a text before the 50-pixel minimum is applied.
    static int messageWidth(const QString& text);
    // Where the toast stands for a button of the given size on a screen of the given available size.
    static QRect toastGeometry(const QSize& screen, const QSize& button);

public slots:
    void addMsg(const QString& msg);
    void appExit();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Message
    {
        QString text;
        ToastTime::Time time;
        bool operator==(const Message& other) const { return text == other.text; }
    };

    Toast();
    void placeMessage(int width, int height);
    void fadeIn(int ms);
    void fadeOut(int ms);

    QPushButton* m_button = nullptr;
    QSize m_screenSize;
    QList<Message> m_queue;
    int m_pollTimer = 0;
    int m_displayTimer = 0;
};
