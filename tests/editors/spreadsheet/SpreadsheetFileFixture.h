#pragma once

#include <QString>
#include <QStringList>

class SpreadsheetFixture;

// What the tests of the spreadsheet's files share: their files in "out/" (emptied before each
// test), the programs that read the files back, and a sheet holding a bit of everything.
namespace SpreadsheetFileFixture {

// Before each test: "out/" empty.
void freshOutFolder();
// A file of the test's "out/" folder, as an absolute path.
QString path(const QString& name);
// What a program (pdftotext, pdfimages) prints for the arguments; a failure text when it fails.
QString run(const QString& program, const QStringList& arguments);
// A sheet with texts, numbers, formulas, formats, a merged area, a picture on B5 and two rules.
void fillSheet(SpreadsheetFixture& f);

}
