#pragma once

#include <QString>

// LibreOffice's headless converter (Debian's libreoffice-calc-nogui, which scripts/deps installs),
// each run in a profile of its own under the given folder so that tests never share one and never
// touch the user's. Without recalculation, formulas show the values cached in the workbook (the
// profile's default); with it, Calc computes every formula itself on load.
namespace LibreOffice {

// The soffice program; empty when it is not installed.
QString program();

// The file converted to the format ("csv": UTF-8, each cell as Calc shows it; "pdf") into
// outputFolder; the path of the result, or
// empty with the reason (and soffice's own output) in error.
QString convert(const QString& file, const QString& format, const QString& outputFolder, bool recalculate,
                QString* error);

}
