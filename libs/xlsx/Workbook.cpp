/*
 * Owns the sheets and hands out plain pointers to them, which stay valid as more sheets are added.
 */
#include "libs/xlsx/Workbook.h"

#include "libs/xlsx/Worksheet.h"

namespace QXlsx {

// Defined here, where the sheet types are complete, because destroying the unique_ptrs needs that.
Workbook::Workbook() = default;
Workbook::~Workbook() = default;

AbstractSheet* Workbook::sheet(int index) const
{
    return index >= 0 && index < sheetCount() ? m_sheets[size_t(index)].get() : nullptr;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const auto& s : m_sheets)
        names << s->sheetName();
    return names;
}

Worksheet* Workbook::activeWorksheet() const
{
    AbstractSheet* s = sheet(m_active);
    // The type check is what makes the static_cast valid.
    return s && s->sheetType() == AbstractSheet::ST_WorkSheet ? static_cast<Worksheet*>(s) : nullptr;
}

bool Workbook::setActiveSheet(int index)
{
    if (!sheet(index))
        return false;
    m_active = index;
    return true;
}

Worksheet* Workbook::addWorksheet(const QString& name)
{
    // The date system is passed on at creation, so setDate1904 has to come first.
    auto sheet = std::make_unique<Worksheet>(name, m_date1904);
    Worksheet* raw = sheet.get();
    m_sheets.push_back(std::move(sheet));
    return raw;
}

void Workbook::addSheet(std::unique_ptr<AbstractSheet> sheet)
{
    m_sheets.push_back(std::move(sheet));
}

}
