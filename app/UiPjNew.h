#pragma once

#include <QWidget>

// The backstage's start page (built, never shown).
class UiPjNew : public QWidget
{
    Q_OBJECT

public:
    explicit UiPjNew(QWidget* parent = nullptr);
};
