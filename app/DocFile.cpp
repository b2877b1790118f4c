#include "app/DocFile.h"

#include "libs/docking/DockStateSerializer.h"
#include "platform/ReplacingFile.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>

#include <stdexcept>

namespace {

constexpr qint32 formatVersion = 2;
constexpr qint32 equipmentRecordVersion = 2;
constexpr qint32 testRecordVersion = 1;
// The fewest bytes a record can take: seven 4-byte items (counts of empty strings and integers).
constexpr qint64 minimumRecordBytes = 7 * 4;

void checkStream(const QDataStream& in, const char* what)
{
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error(std::string("the file ends or is damaged in ") + what);
}

qint64 readCount(QDataStream& in, const char* what)
{
    qint64 count = 0;
    in >> count;
    checkStream(in, what);
    const qint64 remaining = in.device()->bytesAvailable();
    if (count < 0 || count > remaining / minimumRecordBytes)
        throw std::runtime_error(std::string("impossible ") + what + " count " + std::to_string(count));
    return count;
}

void checkId(const QString& key, const QString& id, const char* what)
{
    if (!DocFile::isValidId(key) || !DocFile::isValidId(id))
        throw std::runtime_error(std::string("invalid ") + what + " id");
    // Pages find their record, and deletion removes it, by the id: a record filed under another
    // key could never be removed.
    if (key != id)
        throw std::runtime_error(std::string("a ") + what + " record is filed under another id");
}

} // namespace

DocFile::DocFile(QObject* parent)
    : QObject(parent)
{
}

DocFile::~DocFile() = default;

bool DocFile::isValidId(const QString& id)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{32}$"));
    return pattern.match(id).hasMatch();
}

QSharedPointer<EquipmentData> DocFile::addEquipment(const QString& id, int modelIndex, const QString& name,
                                                    const QString& ip, const QString& port, double value)
{
    QSharedPointer<EquipmentData> record(new EquipmentData(id, modelIndex, name, ip, port));
    record->value = value;
    equipments[id] = record;
    return record;
}

bool DocFile::updateEquipment(const QString& id, const QString& ip, const QString& port, double value)
{
    QSharedPointer<EquipmentData> record = equipments.value(id);
    if (!record)
        return true; // callers only pass ids of the document
    record->ip = ip;
    record->port = port;
    record->value = value;
    // The name is the alias alone; the address lives in ip, so an alias with "-" stays whole.
    return true;
}

bool DocFile::removeEquipment(const QString& id)
{
    equipments.remove(id);
    return true;
}

bool DocFile::containsEquipmentIp(const QString& ip) const
{
    for (const auto& record : equipments.values()) {
        if (record && record->ip == ip)
            return true;
    }
    return false;
}

QSharedPointer<TestData> DocFile::addTest(const QString& id, int testType, const QString& name, const QString& ip,
                                          const QString& port)
{
    QSharedPointer<TestData> record(new TestData(id, testType, name, ip, port));
    tests[id] = record;
    return record;
}

bool DocFile::updateTest(const QString& id, const QString& ip, const QString& port)
{
    QSharedPointer<TestData> record = tests.value(id);
    if (!record)
        return false;
    record->ip = ip;
    record->port = port;
    return true;
}

bool DocFile::removeTest(const QString& id)
{
    tests.remove(id);
    return true;
}

bool DocFile::containsTestName(const QString& name) const
{
    for (const auto& record : tests.values()) {
        if (record && record->name == name)
            return true;
    }
    return false;
}

void DocFile::writeTo(QDataStream& out) const
{
    out << formatVersion;
    out << qint64(equipments.size());
    for (const QString& key : equipments.orderedKeys()) {
        const QSharedPointer<EquipmentData> record = equipments.value(key);
        out << key << equipmentRecordVersion << record->id << qint32(record->modelIndex) << record->name << record->ip
            << record->port << record->value;
    }
    out << qint64(tests.size());
    for (const QString& key : tests.orderedKeys()) {
        const QSharedPointer<TestData> record = tests.value(key);
        out << key << testRecordVersion << record->id << qint32(record->testType) << record->name << record->ip
            << record->port;
    }
    out << mainWindowState << dockState << centralDockState;
}

void DocFile::readFrom(QDataStream& in)
{
    qint32 version = 0;
    in >> version;
    checkStream(in, "the header");

    const qint64 equipmentCount = readCount(in, "device");
    for (qint64 i = 0; i < equipmentCount; ++i) {
        QSharedPointer<EquipmentData> record(new EquipmentData);
        QString key;
        qint32 recordVersion = 0;
        qint32 modelIndex = 0;
        in >> key >> recordVersion >> record->id >> modelIndex >> record->name >> record->ip >> record->port;
        if (recordVersion >= 2)
            in >> record->value;
        checkStream(in, "a device record");
        checkId(key, record->id, "device");
        record->modelIndex = modelIndex;
        equipments.insert(key, record);
    }

    const qint64 testCount = readCount(in, "test");
    for (qint64 i = 0; i < testCount; ++i) {
        QSharedPointer<TestData> record(new TestData);
        QString key;
        qint32 recordVersion = 0;
        qint32 testType = 0;
        in >> key >> recordVersion >> record->id >> testType >> record->name >> record->ip >> record->port;
        checkStream(in, "a test record");
        checkId(key, record->id, "test");
        record->testType = testType;
        tests.insert(key, record);
    }

    in >> mainWindowState >> dockState >> centralDockState;
    checkStream(in, "the window layouts");
    for (const QByteArray* layout : {&dockState, &centralDockState}) {
        QString reason;
        if (!ads::CDockStateSerializer::checkLimits(*layout, &reason))
            throw std::runtime_error(reason.toStdString());
    }
}

bool DocFile::save(const QString& path)
{
    qDebug() << path;
    errorText.clear();
    try {
        // Written beside the target and renamed over it, so a failed save keeps the previous file.
        ReplacingFile file(path);
        QString reason;
        if (!file.open(&reason)) {
            qDebug() << "err";
            throw std::runtime_error("file open failed: " + reason.toStdString());
        }
        QDataStream out(file.device());
        writeTo(out);
        if (!file.commit(&reason))
            throw std::runtime_error("write failed: " + reason.toStdString());
    } catch (const std::exception& e) {
        reportFailure(tr("file save failed"), QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

bool DocFile::load(const QString& path)
{
    errorText.clear();
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("file open failed");
        QDataStream in(&file);
        // Read into a fresh document; the open one is replaced only when the whole file read well.
        DocFile loaded;
        loaded.readFrom(in);
        equipments = std::move(loaded.equipments);
        tests = std::move(loaded.tests);
        mainWindowState = loaded.mainWindowState;
        dockState = loaded.dockState;
        centralDockState = loaded.centralDockState;
    } catch (const std::exception& e) {
        reportFailure(tr("file load failed"), QString::fromStdString(e.what()));
        return false;
    }
    projectPath = path;
    return true;
}

void DocFile::reportFailure(const QString& text, const QString& reason)
{
    errorText = text + QStringLiteral(": ") + reason;
    qWarning().noquote() << errorText;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return; // no widgets in this process (tools, tests)
    QMessageBox box(QMessageBox::Critical, tr("MORVANE"), text, QMessageBox::Ok);
    box.setInformativeText(reason);
    box.exec();
}
