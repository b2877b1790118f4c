/*
 * Resets the panel's files on disk and reads them back for comparison. Paths are relative to the
 * working directory, so the current folder decides which "config" and "tmp" are deleted and
 * rebuilt. Reads go to the disk each time, so they see what was last saved.
 */
#include "tests/views/acquisition/QctrFixture.h"

#include "platform/Registry.h"
#include "toolkit/widgets/DragTreeWidget.h"
#include "views/acquisition/Qctr.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace QctrFixture {

// U2 and I2 carry no Color, so inFile("U2") on this text gives "U,2||0".
const QByteArray kTree = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Meter><Conventional>"
                         "<Voltage><U1 Name=\"U,1\" Color=\"ffff0000\" Checked=\"1\"/><U2 Name=\"U,2\" Checked=\"0\"/></Voltage>"
                         "<Current><I1 Name=\"I,1\" Color=\"ff00ff00\" Checked=\"1\"/><I2 Name=\"I,2\" Checked=\"0\"/></Current>"
                         "</Conventional></Meter>\n";

void freshFolders()
{
    Registry::setValue(QStringLiteral("Lang"), QStringLiteral("en"));
    QDir(QStringLiteral("config")).removeRecursively();
    QDir(QStringLiteral("tmp")).removeRecursively();
    // writeFile creates no folders, so "config" has to exist before the model is written.
    QDir().mkpath(QStringLiteral("config"));
    QDir().mkpath(QStringLiteral("tmp"));
    writeFile(QStringLiteral("config/Meter.xml"), kTree);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure QVERIFY records it and leaves only this function; the caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray modelFile()
{
    QFile file(QStringLiteral("config/Meter.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString inFile(const QString& element)
{
    QDomDocument document;
    // A missing or empty file also ends here, since modelFile() then returns no bytes.
    if (!document.setContent(modelFile()))
        return QStringLiteral("<damaged>");
    const QDomNodeList found = document.elementsByTagName(element);
    if (found.isEmpty())
        return QStringLiteral("<none>");
    const QDomElement e = found.at(0).toElement();
    return e.attribute("Name") + QLatin1Char('|') + e.attribute("Color") + QLatin1Char('|') + e.attribute("Checked");
}

QTreeWidgetItem* item(Qctr& panel, const QString& name)
{
    // Searches column 0 at every depth; the first match wins, and value(0) turns an empty result
    // into null.
    return panel.tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

}
