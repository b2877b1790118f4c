/*
 * Reads the file once, sorting lines into variable definitions and style text, then substitutes
 * the variables in the collected text. A use may therefore stand before its definition.
 */
#include "app/StyleSheet.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

QString loadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    QHash<QString, QString> values;
    QStringList names;
    QString result;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('$'))) {
            const QStringList parts = line.split(QLatin1Char('='));
            // Only a line with exactly one "=" defines a variable: "$bg = #fff" stores "#fff"
            // under "bg". Other lines starting with "$" are dropped.
            if (parts.size() == 2) {
                const QString name = parts.at(0).trimmed().mid(1);
                // A name defined twice keeps its last value, for uses above it too.
                values.insert(name, parts.at(1).trimmed());
                names.append(name);
            }
            continue;
        }
        result += line;
        result += QLatin1Char('\n');
    }

    // Longer names first, so that "$bg2" is not taken for "$bg" followed by "2".
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        if (a.size() != b.size())
            return a.size() > b.size();
        return a < b;
    });
    for (const QString& name : names)
        result.replace(QLatin1Char('$') + name, values.value(name));
    return result;
}
