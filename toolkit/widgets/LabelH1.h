#pragma once

#include <QLabel>

// Addressed by class name in the theme's style sheets; behaves exactly like QLabel.
class LabelH1 : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};
