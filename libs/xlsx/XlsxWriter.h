#pragma once

#include "libs/xlsx/CellRange.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <list>
#include <memory>

class QImage;
class ReplacingFile;
struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace QXlsx {

class CellFormula;
class ConditionalFormatting;
class Format;

// Writes an ".xlsx" workbook through libxlsxwriter in its constant-memory mode: each row goes into
// the package as soon as the next one begins, so rows are written in ascending order (the cells of
// one row in any order). A value is a number (one that is not finite as the error #NUM!), a bool,
// a text (always as a text, whatever it reads like), a date or time (with a date format of its own
// when the format gives none), or nothing (a cell with its format only). A formula caches the
// number or text it is given (a bool as the text "TRUE" or "FALSE": the library caches none), or,
// without one, an empty text, which readers take for no value (the library's plain formula call
// would cache 0). Numbers carry the library's 16 significant digits. Merged ranges are given before the rows they end in; pictures
// and conditional formats at any time. The workbook is written under a temporary name beside the
// target and moved over it by finish() once it is whole, so an older file stays as it was until
// then, and for good when anything failed. The first failure is kept: later calls do nothing and
// return false.
class XlsxWriter
{
public:
    explicit XlsxWriter(const QString& fileName);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // Ends the sheet being written and begins the next one.
    bool addWorksheet(const QString& name, bool active = false);
    // Rows and columns from 1.
    bool write(int row, int column, const QVariant& value, const Format& format);
    // result: a number, a bool, a text, or an invalid QVariant for a formula without one.
    bool writeFormula(int row, int column, const CellFormula& formula, const Format& format, const QVariant& result);
    bool mergeCells(const CellRange& range);
    // The width of a column (from 1) in characters of the workbook's default font, as Excel
    // counts them (its padding added by the library); at any time.
    bool setColumnWidth(int column, double width);
    bool insertImage(int row, int column, const QImage& image);
    bool addConditionalFormatting(const ConditionalFormatting& formatting);

    bool finish();
    QString errorString() const { return m_error; }

private:
    // The sheet written to: "Sheet1" when none was added.
    bool ensureSheet() { return m_sheet || addWorksheet(QStringLiteral("Sheet1")); }
    bool fail(const QString& why);
    // "Cannot write file <target>:\n<reason>."
    QString cannotWrite(const QString& reason) const;
    // The library's answer to a call for the cell (row, column): false with the failure kept unless
    // it and everything before it succeeded.
    bool check(int error, int row, int column);
    bool ok() const { return m_error.isEmpty(); }
    // The sheet to write the cell (row, column) into, its earlier rows left behind; none when the
    // cell cannot be written there.
    lxw_worksheet* sheetFor(int row, int column);
    lxw_format* formatOf(const Format& format, bool forRule = false);
    // Texts the library keeps a pointer to until the workbook is closed.
    const char* keep(const QString& text);

    std::unique_ptr<ReplacingFile> m_output;
    QString m_target; // as the user names it
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QString m_error;
    bool m_finished = false;
    QByteArray m_temporaryFolder;
    int m_row = 0; // the last row written into the current sheet, 0 before the first
    QList<CellRange> m_merges; // of the current sheet
    QHash<QString, lxw_format*> m_formats;
    std::list<QByteArray> m_texts;
};

}
