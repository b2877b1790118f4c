#pragma once

#include <QFrame>

class QHBoxLayout;

// The status strip under an instrument page; the page fills its layout with its labels.
class UiStatus : public QFrame
{
    Q_OBJECT
public:
    explicit UiStatus(QWidget* parent = nullptr);

    QHBoxLayout* layout = nullptr;
};
