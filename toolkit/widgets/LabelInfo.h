#pragma once

#include <QLabel>

// Addressed by class name in the theme's style sheets; behaves exactly like QLabel.
class LabelInfo : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};
