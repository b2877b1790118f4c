#pragma once

#include "ui/test/motor/MotorPlotPanel.h"

#include <QPointer>

class QCPItemLine;
class QCPItemText;

// The plot panel of the Startup page: the motor plot panel, its parts under the names the Startup
// page knows. Column 0 of its data table holds each sample's time in milliseconds.
class startupDrop : public MotorPlotPanel
{
    Q_OBJECT

public:
    explicit startupDrop(QWidget* parent = nullptr);
    ~startupDrop() override;

    // The strip's cursor read-out and line, and the mark whose menu is open (or was opened and not
    // yet let go); items belong to the strip.
    QPointer<QCPItemText>& cursorLabel = m_strip.label;
    QPointer<QCPItemLine>& cursorLine = m_strip.line;
    QCPAbstractItem*& pendingMark = m_strip.markWithMenu;
};
