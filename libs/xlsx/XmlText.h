#pragma once

#include <QByteArray>
#include <QString>

namespace QXlsx {

// Text made safe for XML: markup characters as entities, and characters XML cannot hold (control
// characters) as the workbook format's _xHHHH_ escapes, as Excel writes them (a text that reads
// like such an escape gets its underscore escaped).
QByteArray escapeXml(const QString& text, bool attribute = false);
// A cell text as a workbook holds it with those escapes undone.
QString unescapeXlsx(const QString& text);
// A number as a workbook part writes it: every digit it has and no more, what a reader needs to
// get the same number back.
void appendNumberXml(QByteArray& out, double v);
QByteArray numberXml(double v);

}
