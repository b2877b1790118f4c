#pragma once

#include "ui/test/motor/MotorPage.h"

// The transient test page: runs the analyser's transient motor test (node ":MOTor:TRANsient:") on
// the motor page design, with its transientDrop plot panel and the design's own values.
class transient : public MotorPage
{
    Q_OBJECT

public:
    transient(const QString& id, const QString& ip, const QString& port, QWidget* parent = nullptr);
};
