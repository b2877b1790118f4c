#pragma once

#include "libs/xlsx/CellFormula.h"
#include "libs/xlsx/CellRange.h"
#include "libs/xlsx/ConditionalFormatting.h"
#include "libs/xlsx/Format.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QSaveFile;
class QuaZip;
class QuaZipFile;

namespace QXlsx {

class StyleSheetWriter;

// Writes an ".xlsx" package as its rows are produced: a worksheet's cells go into the package as
// they come (a row is kept only until the next one begins), its merged ranges, conditional
// formats and pictures when the sheet is done, the styles at the end. Numbers keep every digit
// they have; a formula's cached result is written as given, or left out. The package is written
// beside the target and moved over it by finish(): an older file stays whole until then, and for
// good when anything failed. The first failure is kept: later calls do nothing and return false.
class XlsxStreamWriter
{
public:
    explicit XlsxStreamWriter(const QString& fileName);
    ~XlsxStreamWriter();
    XlsxStreamWriter(const XlsxStreamWriter&) = delete;
    XlsxStreamWriter& operator=(const XlsxStreamWriter&) = delete;

    // Ends the sheet being written and begins the next one.
    bool addWorksheet(const QString& name, bool active = false);
    // Cells by row and column (from 1), rows in ascending order; the cells of one row in any
    // order. A value is a number, a bool, a text, a date or time (a number shown through the
    // format's number format), or nothing (a cell with its format only).
    bool write(int row, int column, const QVariant& value, const Format& format = Format());
    // result: a number, a bool, a text, or an invalid QVariant for a formula without one.
    bool writeFormula(int row, int column, const CellFormula& formula, const Format& format, const QVariant& result);
    bool mergeCells(const CellRange& range);
    bool insertImage(int row, int column, const QImage& image);
    bool addConditionalFormatting(const ConditionalFormatting& formatting);

    bool finish();
    QString errorString() const { return m_error; }

    // Every distinct format is one style; a workbook holds at most this many.
    static constexpr int maxStyles = 64000;

private:
    struct SheetEntry
    {
        QString name;
        int drawing = 0; // drawing part number, 0 for none
    };

    bool fail(const QString& why);
    bool ok() const { return m_error.isEmpty(); }
    bool openEntry(const QString& name);
    bool writeEntry(const QString& name, const QByteArray& bytes);
    bool put(const QByteArray& bytes);
    // A cell's element begun in the row being collected: "<c r=\"B2\"" and its style; the
    // caller appends the rest to m_row.
    void beginCell(int column, int style);
    void endCell();
    bool flushRow();
    bool endSheet();
    bool closeEntry();
    bool startRow(int row);
    // The style of a cell about to be written there, its row begun; -1 when it cannot be written.
    int styleFor(int row, int column, const Format& format);
    const QByteArray& letters(int column);

    QString m_target;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QuaZip> m_zip;
    std::unique_ptr<QuaZipFile> m_entry;
    std::unique_ptr<StyleSheetWriter> m_styles;
    QString m_error;
    bool m_finished = false;

    QList<SheetEntry> m_sheets;
    int m_active = 0;
    bool m_inSheet = false;
    int m_row = 0;          // the row being collected, 0 before the first
    QByteArray m_rowXml;    // its cells' elements, in the order written
    struct Span
    {
        int column;
        qsizetype start;
        qsizetype length;
    };
    QList<Span> m_rowCells; // where each cell's element lies in m_rowXml
    bool m_rowInOrder = true;
    QByteArray m_buffer;
    QList<CellRange> m_merges;
    QList<ConditionalFormatting> m_conditionalFormats;
    struct Picture
    {
        int row;
        int column;
        QImage image;
    };
    QList<Picture> m_pictures;
    int m_imageCount = 0;
    QList<QByteArray> m_columnLetters;
};

}
