/*
 * Turns a checkable button into a sliding switch by blending the style's off and on looks. A
 * toggle reaches onToggled, which runs one reusable animation forward or backward; its values land
 * in m_position and schedule a repaint, and paintEvent derives the picture from that number.
 * setCheckedSilently takes another path: it holds back the signal that would start the slide and
 * writes m_position itself.
 */
#include "toolkit/widgets/SwitchButton.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QVariantAnimation>

SwitchButton::SwitchButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(150);

    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_position = value.toDouble();
        update();
    });
    connect(this, &QPushButton::toggled, this, &SwitchButton::onToggled);
}

void SwitchButton::setCheckedSilently(bool checked)
{
    // A running animation would overwrite m_position with its next value, so it has to stop before
    // the end position is written.
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->stop();
    {
        // The blocker also keeps toggled from onToggled, so no slide starts and m_position must be
        // set by hand below.
        const QSignalBlocker blocker(this);
        setChecked(checked);
    }
    m_position = checked ? 1.0 : 0.0;
    update();
}

void SwitchButton::onToggled(bool checked)
{
    const auto direction = checked ? QAbstractAnimation::Forward : QAbstractAnimation::Backward;
    if (m_animation->state() == QAbstractAnimation::Running) {
        // Turn the knob back from where it is instead of restarting from an end.
        m_animation->pause();
        m_animation->setDirection(direction);
        m_animation->resume();
    } else {
        m_animation->setDirection(direction);
        // m_animation is reused for the next toggle; deleting it when it stops would leave the
        // pointer dangling.
        m_animation->start(QAbstractAnimation::KeepWhenStopped);
    }
    update();
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyle* st = style();

    QStyleOptionButton bevel;
    initStyleOption(&bevel);
    bevel.rect.adjust(0, 0, -1, 0);
    // initStyleOption sets State_On for a checked button. It is cleared so that the off look is
    // drawn first, then the on look over it with m_position as opacity.
    bevel.state &= ~QStyle::State_On;
    st->drawControl(QStyle::CE_PushButtonBevel, &bevel, &painter, this);
    painter.setOpacity(m_position);
    bevel.state |= QStyle::State_On;
    st->drawControl(QStyle::CE_PushButtonBevel, &bevel, &painter, this);
    painter.setOpacity(1.0);

    const int w = width();
    // A width of 60 at position 0.5 gives 30; the bound keeps the value inside the knob's range of
    // 0 to w.
    const int value = qBound(0, int(w * m_position), w);
    QStyleOptionSlider knob;
    knob.initFrom(this);
    knob.orientation = Qt::Horizontal;
    knob.state |= QStyle::State_Horizontal;
    knob.minimum = 0;
    knob.maximum = w;
    knob.sliderPosition = value;
    knob.sliderValue = value;
    knob.subControls = QStyle::SC_SliderHandle;
    knob.activeSubControls = QStyle::SC_ScrollBarSlider;
    knob.state &= ~QStyle::State_On;
    knob.state |= QStyle::State_Off;
    knob.rect = st->subControlRect(QStyle::CC_ScrollBar, &knob, QStyle::SC_ScrollBarSlider, this);

    st->drawControl(QStyle::CE_ScrollBarSlider, &knob, &painter, this);
    painter.setOpacity(m_position);
    knob.state &= ~QStyle::State_Off;
    knob.state |= QStyle::State_On;
    st->drawControl(QStyle::CE_ScrollBarSlider, &knob, &painter, this);
}
