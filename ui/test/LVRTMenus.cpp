#include "ui/test/LVRT.h"

#include <QMenu>

// Each button also opens its menu where the menu last was, as the page always did.
void LVRT::showReportMenu()
{
    m_reportMenu->exec();
}

void LVRT::showDataMenu()
{
    m_dataMenu->exec();
}
