#pragma once

#include <QWidget>

// The content area of a tool-box section; addressed by class name in the theme's style sheets.
class ToolBoxContent : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBoxContent(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags())
        : QWidget(parent, f)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};
