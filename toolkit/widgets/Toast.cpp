/*
 * Queues short messages and shows them one at a time, with two timers taking turns. The poll timer
 * looks at the queue every 200 ms; on finding a message it gives way to a display timer set to
 * that message's seconds. When that one fires, the message is dropped, the fade-out starts and
 * polling resumes. Callers normally enter through showMessage, which creates the single instance
 * on first use.
 */
#include "toolkit/widgets/Toast.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>

namespace {
QPointer<Toast> g_toast;

void destroyToast()
{
    // Reached both from aboutToQuit and from the post routine. The QPointer turns null once the
    // toast is deleted, so a later call deletes null, which does nothing.
    delete g_toast.data();
}
}

Toast* Toast::instance()
{
    if (!g_toast) {
        g_toast = new Toast;
        // The toast has no parent; it must go before the application object does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &destroyToast);
        qAddPostRoutine(&destroyToast);
    }
    g_toast->show();
    return g_toast;
}

void Toast::showMessage(const QString& text, int time)
{
    instance()->makeText(text, ToastTime::Time(time));
}

Toast::Toast()
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_button = new QPushButton(this);
    QFont font(QStringLiteral("Microsoft YaHei"));
    m_button->setFont(font);
    m_button->setStyleSheet(QStringLiteral("border-radius:20px;background-color: #f8bba7"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_screenSize = screen->availableSize();
    m_pollTimer = startTimer(200, Qt::CoarseTimer);
}

void Toast::makeText(const QString& text, ToastTime::Time time)
{
    m_queue.append(Message{text, time});
}

void Toast::addMsg(const QString& msg)
{
    showMessage(msg, 1);
}

void Toast::appExit()
{
    // Closing only hides the window, since WA_DeleteOnClose is not set. The timers keep running,
    // so a queued message brings it back.
    close();
}

void Toast::exit()
{
    close();
}

int Toast::messageWidth(const QString& text)
{
    // The width is estimated from the byte count in the local encoding: four ASCII letters give 4
    // * 7.5 + 30 = 60.
    return int(text.toLocal8Bit().size() * 7.5 + 30);
}

QRect Toast::toastGeometry(const QSize& screen, const QSize& button)
{
    // A 200x40 button on a 1920x1040 area lands at x = 860, y = 884.
    return QRect(int((screen.width() - button.width()) * 0.5), int(screen.height() * 0.85),
                 button.width(), button.height());
}

void Toast::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == m_pollTimer) {
        if (m_queue.isEmpty()) {
            // This poll comes about 200 ms after fadeOut(100) began, so the fade has had time to
            // end.
            hide();
            return;
        }
        // The message stays queued while it is on screen, so pendingCount includes it until the
        // display timer removes it.
        const Message& first = m_queue.first();
        m_displayTimer = startTimer(int(first.time) * 1000, Qt::CoarseTimer);
        killTimer(m_pollTimer);
        m_pollTimer = 0;
        placeMessage(messageWidth(first.text), 40);
        m_button->setText(first.text);
        fadeIn(100);
        show();
    } else if (id == m_displayTimer) {
        if (!m_queue.isEmpty())
            m_queue.removeFirst();
        killTimer(m_displayTimer);
        m_displayTimer = 0;
        m_pollTimer = startTimer(200, Qt::CoarseTimer);
        fadeOut(100);
    } else {
        makeText(QStringLiteral("i don't know the toast timer id:") + QString::number(id), ToastTime::Short);
    }
}

void Toast::placeMessage(int width, int height)
{
    m_button->setGeometry(0, 0, qMax(width, 50), height);
    m_button->setStyleSheet(QStringLiteral("border-radius:%1px;background-color: #f8bba7").arg(height / 2));
    setGeometry(toastGeometry(m_screenSize, m_button->size()));
}

void Toast::fadeIn(int ms)
{
    auto* anim = new QPropertyAnimation(this, "windowOpacity", this);
    anim->setDuration(ms);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void Toast::fadeOut(int ms)
{
    auto* anim = new QPropertyAnimation(this, "windowOpacity", this);
    anim->setDuration(ms);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}
