#pragma once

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

private:
    std::vector<std::unique_ptr<AbstractSheet>> m_sheets;
    int m_active = 0;
    bool m_date1904 = false;
};

}
