#include "viewers/data/HarmonicCsvFile.h"

#include <QFile>
#include <QTextStream>

bool HarmonicCsvFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    header = in.readLine().split(QLatin1Char(','), Qt::SkipEmptyParts);
    rows.clear();
    QString line;
    while (in.readLineInto(&line)) {
        QStringList fields = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (fields.size() != header.size())
            fields.clear();
        rows << fields;
    }
    return true;
}
