#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

// A stacked widget that changes pages by sliding the leaving page out and the new page in,
// cross-fading the two during the first half of the slide. The current index only changes
// when the slide has finished; requests made while a slide is running are dropped.
class SlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum t_direction {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3,
        Automatic = 4
    };
    Q_ENUM(t_direction)

    explicit SlidingStackedWidget(QWidget* parent = nullptr);

    int speedMs() const { return speed; }
    bool isSliding() const { return active; }
    bool wrapsAround() const { return wrap; }
    bool verticalMode() const { return vertical; }
    QEasingCurve::Type animationType() const { return animationtype; }

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);

    bool slideInNext();
    bool slideInPrev();
    void slideInIdx(int idx, SlidingStackedWidget::t_direction direction = Automatic);
    void slideInWgt(QWidget* widget, SlidingStackedWidget::t_direction direction = Automatic);

signals:
    void animationFinished();

protected slots:
    void animationDoneSlot();

private:
    int speed = 300;
    QEasingCurve::Type animationtype = QEasingCurve::OutQuart;
    bool vertical = false;
    int now = 0;
    int next = 0;
    bool wrap = false;
    QPoint pnow{0, 0};
    bool active = false;
};
