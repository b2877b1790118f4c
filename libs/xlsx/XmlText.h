#pragma once

#include <QString>

namespace QXlsx {

// The workbook format's _xHHHH_ escapes, as Excel writes and reads them: a character XML cannot
// hold (a control character, a lone surrogate) as its escape, and a text that reads like such an
// escape with its underscore escaped, so that it comes back as it was written.
QString escapeXlsx(const QString& text);
// A cell text as a workbook holds it with those escapes undone.
QString unescapeXlsx(const QString& text);

}
