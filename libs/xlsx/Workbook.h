#pragma once

#include "libs/xlsx/Format.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace QXlsx {

class AbstractSheet;
class Worksheet;

// The sheets of a workbook in their order (chart sheets included) and the one that is current.
class Workbook
{
public:
    Workbook();
    ~Workbook();

    int sheetCount() const { return int(m_sheets.size()); }
    AbstractSheet* sheet(int index) const;
    QStringList sheetNames() const;
    // The current sheet when it is a worksheet, else none.
    Worksheet* activeWorksheet() const;
    int activeSheetIndex() const { return m_active; }
    bool setActiveSheet(int index);

    Worksheet* addWorksheet(const QString& name);
    void addSheet(std::unique_ptr<AbstractSheet> sheet);

    bool date1904() const { return m_date1904; }
    void setDate1904(bool on) { m_date1904 = on; }
    // The look of a cell with the workbook's default style (its font is what such cells show in).
    Format defaultFormat() const { return m_defaultFormat; }
    void setDefaultFormat(const Format& format) { m_defaultFormat = format; }
    // The sheets a read left out (ReadOptions::currentSheetOnly).
    QStringList sheetsNotRead() const { return m_notRead; }
    void noteSheetNotRead(const QString& name) { m_notRead << name; }

private:
    std::vector<std::unique_ptr<AbstractSheet>> m_sheets;
    int m_active = 0;
    bool m_date1904 = false;
    Format m_defaultFormat;
    QStringList m_notRead;
};

}
