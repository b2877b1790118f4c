#pragma once

#include <QObject>
#include <QString>

// One device of the project.
class EquipmentData : public QObject
{
    Q_OBJECT

public:
    EquipmentData();
    EquipmentData(const QString& id, int modelIndex, const QString& name, const QString& ip, const QString& port);
    ~EquipmentData() override;

    QString id;
    int modelIndex = 0; // 0 T254C, 1 T521H, 2 T573A1, 3 T537C1, 4 Z512H, 5..8 device1..device4
    QString name;
    QString ip;
    QString port;
    double value = 20.0;
};
