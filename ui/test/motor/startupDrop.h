#pragma once

#include "ui/test/motor/MotorDrop.h"

// The plot panel of the Startup page: the motor panel as the transient page has it, its cursor
// read-out and the mark whose menu is open (or was opened and not yet let go) also under the
// Startup page's names.
class startupDrop : public MotorDrop
{
    Q_OBJECT

public:
    explicit startupDrop(QWidget* parent = nullptr);

    QPointer<QCPItemText>& cursorLabel = cursorText;
    QCPAbstractItem*& pendingMark = selectedMark;
};
