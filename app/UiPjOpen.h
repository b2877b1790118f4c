#pragma once

#include <QWidget>

// The backstage's open page: the open button and the recent projects.
class UiPjOpen : public QWidget
{
    Q_OBJECT

public:
    explicit UiPjOpen(QWidget* parent = nullptr);
};
