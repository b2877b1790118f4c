#pragma once

#include "app/EquipmentData.h"
#include "app/OrderedMap.h"
#include "app/TestData.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QDataStream;

// The project's document: its devices and tests in the order they were added, plus the saved
// window layouts. Stored as the binary document file "./tmp/tmp.ini".
class DocFile : public QObject
{
    Q_OBJECT

public:
    explicit DocFile(QObject* parent = nullptr);
    ~DocFile() override;

    QSharedPointer<EquipmentData> addEquipment(const QString& id, int modelIndex, const QString& name,
                                               const QString& ip, const QString& port, double value);
    bool updateEquipment(const QString& id, const QString& ip, const QString& port, double value);
    bool removeEquipment(const QString& id);
    bool containsEquipmentIp(const QString& ip) const;

    QSharedPointer<TestData> addTest(const QString& id, int testType, const QString& name, const QString& ip,
                                     const QString& port);
    bool updateTest(const QString& id, const QString& ip, const QString& port);
    bool removeTest(const QString& id);
    bool containsTestName(const QString& name) const;

    bool save(const QString& path);
    bool load(const QString& path);

    // Why the last save or load failed (empty after a success).
    QString lastError() const { return errorText; }

    // True for the ids this document accepts from a file: 32 lower-case hexadecimal digits.
    static bool isValidId(const QString& id);

    OrderedMap<EquipmentData> equipments;
    OrderedMap<TestData> tests;
    QByteArray mainWindowState;
    QByteArray dockState;
    QByteArray centralDockState;
    QString projectPath;

private:
    void readFrom(QDataStream& in);
    void writeTo(QDataStream& out) const;
    void reportFailure(const QString& text, const QString& reason);

    QString errorText;
};
