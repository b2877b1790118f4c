#pragma once

#include <QPushButton>

class QVariantAnimation;

// An on/off switch: a checkable push button drawn only with the style's push-button bevel and
// scroll-bar slider primitives, so the theme decides its look. The knob slides in 150 ms when
// the checked state changes.
class SwitchButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SwitchButton(QWidget* parent = nullptr);

    // Shows a value read back from a device without emitting toggled/clicked.
    void setCheckedSilently(bool checked);

    // Knob travel: 0 at the left (off) end, 1 at the right (on) end.
    double position() const { return m_position; }
    QVariantAnimation* animation() const { return m_animation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onToggled(bool checked);

    double m_position = 0.0;
    QVariantAnimation* m_animation = nullptr;
};
