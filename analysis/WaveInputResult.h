#pragma once

#include <QString>

// What the viewer widget does after its scene handled a mouse or key event.
struct WaveInputResult
{
    static constexpr int kNoSelection = -2;

    bool handled = true;    // false: the event goes on unhandled
    bool repaint = false;
    bool stopTipsTimer = false;
    int cursorShape = -1;   // a Qt::CursorShape to set, -1 to keep the pointer
    int selectChannel = kNoSelection; // selectChannel(index), which repaints and signals
    bool hasStatus = false; // emit statusMessage(status)
    QString status;
    bool copyImage = false; // copy the white-background picture to the clipboard

    void setStatus(const QString& text)
    {
        hasStatus = true;
        status = text;
    }
};
