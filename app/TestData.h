#pragma once

#include <QObject>
#include <QString>

// One test of the project.
class TestData : public QObject
{
    Q_OBJECT

public:
    TestData();
    TestData(const QString& id, int testType, const QString& name, const QString& ip, const QString& port);
    ~TestData() override;

    QString id;
    int testType = 0; // 0 ride-through, 1 motor, 2 sampling, 3 Z512 curve, 4 IEC
    QString name;     // e.g. "VRT-LVRT": the workspace picks its page from it
    QString ip;
    QString port;
};
