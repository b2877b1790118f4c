#pragma once

#include "app/DeviceSearch.h"

#include <QTableWidget>

// The wizards' list of answering devices: Name, IP, Connectable ("Y"/"N").
class DeviceTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit DeviceTable(QWidget* parent = nullptr);

    void showDevice(int row, const DeviceSearch::Device& device);
};
