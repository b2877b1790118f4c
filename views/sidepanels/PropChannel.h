#pragma once

#include <QWidget>

// The side panel of a channel list: "Delete all" above a table of five channel sources with their
// colours and delete buttons. A layout shell: nothing is connected.
class PropChannel : public QWidget
{
    Q_OBJECT
public:
    explicit PropChannel(QWidget* parent = nullptr);
};
