#include "instrument/ScpiReply.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

QStringList ScpiReply::fields(const QString& reply)
{
    QString text = reply;
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast();
    for (QString& p : parts) {
        if (p.endsWith(QLatin1Char('\r')))
            p.chop(1);
    }
    return parts;
}

double ScpiReply::value(const QString& field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

QString ScpiReply::cellText(double value)
{
    if (std::isnan(value))
        return QString();
    return QString("%1").arg(value, 0, 'g', 10);
}

QString ScpiReply::recordedText(const QString& field)
{
    return std::isnan(value(field)) ? QString() : field.trimmed();
}

QStringList ScpiReply::readbackFields(const QString& reply)
{
    QStringList out;
    const QStringList parts = reply.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList pieces = part.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            const QString t = piece.trimmed();
            if (t.isEmpty() || t.endsWith(QLatin1Char('?')))
                continue;
            out << t;
        }
    }
    return out;
}

QString ScpiReply::detectedModel(const QString& reply)
{
    static const QRegularExpression pattern(QStringLiteral("T\\d{3}[A-Za-z]"));
    const QStringList parts = reply.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int i = 1; i <= parts.size() - 2; ++i) {
        const QString f = parts.at(i).trimmed();
        if (!f.isEmpty() && pattern.match(f).hasMatch())
            return f;
    }
    if (parts.size() == 1)
        return parts.at(0).trimmed();
    return parts.value(1).trimmed();
}

int ScpiReply::normalItemCount(const QString& command)
{
    bool ok = false;
    const int n = command.section(QLatin1Char(';'), 0, 0).split(QLatin1Char(' ')).value(1).toInt(&ok, 10);
    return ok ? n : 0;
}

QString ScpiReply::startCommand(const QString& itemCommand, const QStringList& extraItems)
{
    QStringList parts = itemCommand.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast();
    if (parts.isEmpty())
        parts << QString();
    const int n = normalItemCount(parts.at(0));
    for (int i = 0; i < extraItems.size(); ++i)
        parts << QStringLiteral("ITEM%1 ").arg(n + 1 + i) + extraItems.at(i);
    parts[0] = QStringLiteral(":NUMERIC:NORMAL:NUMBER %1").arg(n + extraItems.size());
    return parts.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QString ScpiReply::harmonicStartCommand(const QString& model, int items, int rows)
{
    QString cmd = QStringLiteral(":HOLD ON;:NUMeric:LIST:NUMber %1;").arg(items);
    cmd += QStringLiteral(":NUMeric:LIST:ORDer %1;").arg(rows - 2);
    cmd += QStringLiteral(":NUMERIC:LIST:ITEM1 U,1;ITEM2 I,1");
    if (model != QLatin1String("T254C"))
        cmd += QStringLiteral(";ITEM3 U,2;ITEM4 I,2;ITEM5 U,3;ITEM6 I,3");
    if (model == QLatin1String("Z512H"))
        cmd += QStringLiteral(";ITEM7 U,4;ITEM8 I,4");
    if (model == QLatin1String("T573A1") || model == QLatin1String("T537C1"))
        cmd += QStringLiteral(";ITEM7 U,4;ITEM8 I,4;ITEM9 U,5;ITEM10 I,5;ITEM11 U,6;ITEM12 I,6");
    if (model == QLatin1String("T537C1"))
        cmd += QStringLiteral(";ITEM13 U,7;ITEM14 I,7;ITEM15 U,8;ITEM16 I,8");
    cmd += QStringLiteral(";:NUMeric:LIST:VALue? 1\n");
    return cmd;
}
