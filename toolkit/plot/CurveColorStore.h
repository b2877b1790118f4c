#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

// Curve colours and visibilities of the ride-through and fault-recorder pages, kept across runs
// in "curve_colors.json". Pages edit `colors` and `visibility` directly, then call save().
class CurveColorStore
{
public:
    static CurveColorStore& instance();

    void load();
    void save();
    static QString filePath();

    QJsonObject colors;
    QJsonObject visibility;

private:
    CurveColorStore() = default;
};

QColor curveColor(const QJsonObject& colors, const QString& section, const QString& curve);
