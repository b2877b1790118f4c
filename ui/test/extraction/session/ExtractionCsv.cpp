#include "ui/test/extraction/session/ExtractionCsv.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

#include <cmath>

namespace ExtractionCsv {

QString timeText(const QDateTime& start, double key)
{
    const double ms = key * kMsPerKey;
    const QDateTime at = start.addMSecs(qint64(std::floor(ms)));
    return at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) + QString::number(ms, 'f', 3).right(3);
}

bool exportedTime(const QString& field, qint64& microseconds)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}):(\\d{3})(\\d{3})$"));
    const QRegularExpressionMatch m = form.match(field.trimmed());
    if (!m.hasMatch())
        return false;
    QDateTime at = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!at.isValid())
        return false;
    at = at.addMSecs(m.captured(2).toInt());
    microseconds = at.toMSecsSinceEpoch() * 1000 + m.captured(3).toInt();
    return true;
}

qint64 keyOfMs(double ms)
{
    return std::llround(ms / kMsPerKey);
}

bool rawLine(const QByteArray& line, double& ms, std::array<double, 12>& values)
{
    QList<QByteArray> fields = line.trimmed().split(',');
    fields.removeAll(QByteArray());
    if (fields.isEmpty())
        return false;
    bool ok = false;
    ms = fields.at(0).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(ms))
        return false;
    for (int c = 0; c < 12; ++c) {
        const double v = c + 1 < fields.size() ? fields.at(c + 1).trimmed().toDouble(&ok) : 0.0;
        values[size_t(c)] = c + 1 < fields.size() && ok ? v : 0.0;
    }
    return true;
}

}
