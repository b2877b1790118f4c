#pragma once

#include "ui/test/motor/MotorPlotPanel.h"

#include <QPointer>

class QCPItemLine;
class QCPItemText;

// The plot panel of the transient page: the motor plot panel, its parts under the names the
// transient page knows.
class transientDrop : public MotorPlotPanel
{
    Q_OBJECT

public:
    explicit transientDrop(QWidget* parent = nullptr);
    ~transientDrop() override;

    // The strip's cursor read-out and line, and the mark whose menu is open; items belong to the
    // strip.
    QPointer<QCPItemText>& cursorText = m_strip.label;
    QPointer<QCPItemLine>& cursorLine = m_strip.line;
    QCPAbstractItem*& selectedMark = m_strip.markWithMenu;
};
