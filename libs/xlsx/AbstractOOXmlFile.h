#pragma once

#include <QString>

namespace QXlsx {

// A part of a workbook package; a sheet knows where its XML lives inside the package.
class AbstractOOXmlFile
{
public:
    virtual ~AbstractOOXmlFile() = default;
    // The part's path inside the package, such as "xl/worksheets/sheet1.xml".
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& path) { m_filePath = path; }

private:
    QString m_filePath;
};

}
