/*
 * Animates page changes of a stack. slideInNext and slideInPrev go through slideInIdx, which wraps
 * the index, to slideInWgt, which runs position and opacity animations in one parallel group. Its
 * end calls animationDoneSlot, which makes the new page current. The slot finds both pages by the
 * indexes saved at the start, so the page order must not change during a slide.
 */
#include "toolkit/widgets/SlidingStackedWidget.h"

#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

void SlidingStackedWidget::setSpeed(int speed_)
{
    speed = speed_;
}

void SlidingStackedWidget::setAnimation(QEasingCurve::Type animationtype_)
{
    animationtype = animationtype_;
}

void SlidingStackedWidget::setVerticalMode(bool vertical_)
{
    vertical = vertical_;
}

void SlidingStackedWidget::setWrap(bool wrap_)
{
    wrap = wrap_;
}

bool SlidingStackedWidget::slideInNext()
{
    const int current = currentIndex();
    if (wrap || current < count() - 1) {
        // On the last page with wrap on, this passes count() and leaves the wrapping to
        // slideInIdx. True means a slide was requested; slideInWgt may still drop it.
        slideInIdx(current + 1, Automatic);
        return true;
    }
    return false;
}

bool SlidingStackedWidget::slideInPrev()
{
    const int current = currentIndex();
    const bool ok = current > 0 || wrap;
    if (ok)
        slideInIdx(current - 1, Automatic);
    return ok;
}

void SlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    const int pages = count();
    if (pages <= 0)
        return;
    if (idx >= pages) {
        // The direction is forced on wrapping, since Automatic would see a lower index and slide
        // backwards.
        direction = vertical ? TopToBottom : RightToLeft;
        idx = idx % pages;
    } else if (idx < 0) {
        direction = vertical ? BottomToTop : LeftToRight;
        // The remainder of a negative number is negative in C++, so pages is added: with 3 pages,
        // -1 gives (-1 + 3) % 3 = 2.
        idx = ((idx % pages) + pages) % pages;
    }
    QWidget* page = widget(idx);
    if (!page)
        return;
    slideInWgt(page, direction);
}

void SlidingStackedWidget::slideInWgt(QWidget* newWidget, t_direction direction)
{
    if (active)
        return;
    active = true;

    const int nowIdx = currentIndex();
    const int nextIdx = newWidget ? indexOf(newWidget) : -1;
    // A null page, one outside this stack or the current one starts no slide, so the flag is
    // released here; no animation would do it.
    if (nextIdx < 0 || nextIdx == nowIdx) {
        active = false;
        return;
    }

    if (direction == Automatic) {
        if (nowIdx < nextIdx)
            direction = vertical ? TopToBottom : RightToLeft;
        else
            direction = vertical ? BottomToTop : LeftToRight;
    }

    const int w = frameRect().width();
    const int h = frameRect().height();
    QWidget* nextPage = widget(nextIdx);
    QWidget* nowPage = widget(nowIdx);
    nextPage->setGeometry(0, 0, w, h);

    // Both pages travel by offset. For RightToLeft and a width of 400 it is -400: the new page
    // starts at x = 400 and ends at 0, while the old one moves left by 400.
    QPoint offset;
    switch (direction) {
    case LeftToRight: offset = QPoint(w, 0); break;
    case RightToLeft: offset = QPoint(-w, 0); break;
    case TopToBottom: offset = QPoint(0, h); break;
    case BottomToTop: offset = QPoint(0, -h); break;
    default: break;
    }

    const QPoint pnext = nextPage->pos();
    pnow = nowPage->pos();
    nextPage->move(pnext - offset);
    // The stack keeps pages other than the current one hidden, so the arriving page has to be
    // shown by hand.
    nextPage->show();
    nextPage->raise();

    auto* group = new QParallelAnimationGroup(this);

    auto* nowPos = new QPropertyAnimation(nowPage, "pos");
    nowPos->setDuration(speed);
    nowPos->setEasingCurve(animationtype);
    nowPos->setStartValue(pnow);
    nowPos->setEndValue(pnow + offset);

    // The leaving page fades out and the arriving page fades in during the first half of the
    // slide; each effect is released when its fade ends so the pages paint without it again.
    auto* nowEffect = new QGraphicsOpacityEffect(nowPage);
    nowPage->setGraphicsEffect(nowEffect);
    auto* nowFade = new QPropertyAnimation(nowEffect, "opacity");
    nowFade->setDuration(speed / 2);
    nowFade->setStartValue(1.0);
    nowFade->setEndValue(0.0);
    connect(nowFade, &QPropertyAnimation::finished, nowEffect, &QObject::deleteLater);

    auto* nextEffect = new QGraphicsOpacityEffect(nextPage);
    // Transparent before the effect is installed, so the page cannot flash up at full opacity.
    nextEffect->setOpacity(0.0);
    nextPage->setGraphicsEffect(nextEffect);
    auto* nextFade = new QPropertyAnimation(nextEffect, "opacity");
    nextFade->setDuration(speed / 2);
    nextFade->setStartValue(0.0);
    nextFade->setEndValue(1.0);
    connect(nextFade, &QPropertyAnimation::finished, nextEffect, &QObject::deleteLater);

    auto* nextPos = new QPropertyAnimation(nextPage, "pos");
    nextPos->setDuration(speed);
    nextPos->setEasingCurve(animationtype);
    nextPos->setStartValue(pnext - offset);
    nextPos->setEndValue(pnext);

    group->addAnimation(nowPos);
    group->addAnimation(nowFade);
    group->addAnimation(nextFade);
    group->addAnimation(nextPos);

    connect(group, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);
    now = nowIdx;
    next = nextIdx;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingStackedWidget::animationDoneSlot()
{
    setCurrentIndex(next);
    if (QWidget* leaving = widget(now)) {
        leaving->hide();
        // Undoes the slide's displacement, so the page is back in place when it is next shown.
        leaving->move(pnow);
    }
    // Cleared before the signal, so a handler can start the next slide at once.
    active = false;
    emit animationFinished();
}
