#pragma once

#include <QObject>

// Keeps the mouse wheel off the value controls of a settings form: a wheel turn over a watched
// combo box or spin box is swallowed, so it neither changes the value nor scrolls the page
// container. Every other event passes on.
class WheelEventFilter : public QObject
{
public:
    using QObject::QObject;
    ~WheelEventFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
