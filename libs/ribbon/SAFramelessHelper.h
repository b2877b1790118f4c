#pragma once

#include <QObject>

// Switches of the ribbon window's frame handling. The window keeps the native frame of the
// desktop, so the rubber-band switch is only remembered: resizing is always live.
class SAFramelessHelper : public QObject
{
    Q_OBJECT

public:
    explicit SAFramelessHelper(QObject* parent = nullptr);

    void setRubberBandOnResize(bool on);
    bool rubberBandOnResize() const;

private:
    bool rubberBand = true;
};
