/*
 * Holds the curve colours and visibilities as JSON objects in memory, read from disk on first use
 * and written back whole by save(). In the file the colour sections sit at the root, with the
 * visibilities beside them under "vis". A file that cannot be opened or holds no JSON object
 * leaves both members as they were.
 */
#include "toolkit/plot/CurveColorStore.h"

#include "platform/ReplacedFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

CurveColorStore& CurveColorStore::instance()
{
    static CurveColorStore store = [] {
        CurveColorStore loaded;
        loaded.load();
        return loaded;
    }();
    return store;
}

QString CurveColorStore::filePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    // The folder may not exist yet, and a write into it would then fail.
    QDir().mkpath(folder);
    return folder + "/curve_colors.json";
}

void CurveColorStore::load()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return;
    // The "vis" entry stays in colors as well; save() overwrites that copy with the current
    // visibility.
    colors = doc.object();
    if (colors.contains("vis"))
        visibility = colors.value("vis").toObject();
}

void CurveColorStore::save()
{
    QJsonObject root = colors;
    root.insert("vis", visibility);
    // Written beside the old file and renamed over it, so a crash mid-write keeps the old one.
    QString reason;
    if (!ReplacedFile::writeBytes(filePath(), QJsonDocument(root).toJson(QJsonDocument::Indented), &reason))
        qWarning().noquote() << "The curve colours were not saved to" << filePath() << ":" << reason;
}

// An invalid QColor means that no usable colour is stored, so callers can test isValid() before
// applying it.
QColor curveColor(const QJsonObject& colors, const QString& section, const QString& curve)
{
    if (!colors.contains(section))
        return QColor();
    const QJsonObject curves = colors.value(section).toObject();
    if (!curves.contains(curve))
        return QColor();
    const QJsonValue value = curves.value(curve);
    if (!value.isString())
        return QColor();
    return QColor::fromString(value.toString());
}
