#pragma once

#include "libs/xlsx/AbstractSheet.h"
#include "libs/xlsx/Cell.h"
#include "libs/xlsx/CellRange.h"
#include "libs/xlsx/ConditionalFormatting.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace QXlsx {

// A worksheet: cells by row and column (both from 1), merged ranges, pictures anchored at a cell
// and conditional formatting. Cells are kept compactly (a position, a number or the index of a
// text, the index of a format: 24 bytes each) and made into Cell objects only when asked for, so
// that a sheet of a million cells takes tens of megabytes, not hundreds.
class Worksheet : public AbstractSheet
{
public:
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;

    struct Picture
    {
        int row;    // the anchor cell, from 1
        int column; // from 1
        QImage image;
    };

    explicit Worksheet(const QString& name, bool date1904 = false);
    ~Worksheet() override;

    std::shared_ptr<Cell> cellAt(int row, int column) const;
    // The formula ("=" and its text) of a formula cell, the date of a date number, else the value.
    QVariant read(int row, int column) const;
    bool write(int row, int column, const QVariant& value, const Format& format = Format());
    // The cached result is what a reader shows until it recalculates: a number, a text, or
    // nothing (an invalid QVariant) when there is none.
    bool writeFormula(int row, int column, const CellFormula& formula, const Format& format = Format(),
                      const QVariant& result = 0.0);
    // The picture with its top-left corner at the cell (row, column), both from 1 like every
    // other cell address of this class.
    bool insertImage(int row, int column, const QImage& image);
    int getImageCount() const { return int(m_pictures.size()); }
    bool getImage(int row, int column, QImage& image) const;
    bool mergeCells(const CellRange& range, const Format& format = Format());
    QList<CellRange> mergedCells() const { return m_merges; }
    bool addConditionalFormatting(const ConditionalFormatting& formatting);
    QList<ConditionalFormatting> conditionalFormattings() const { return m_conditionalFormats; }
    // The used range of the cells kept: the smallest rectangle holding every cell and merged
    // range (all four 0 for an empty sheet).
    CellRange dimension() const;

    // Every cell kept, in row-major order.
    void forEachCell(const std::function<void(int row, int column, const Cell& cell)>& visit) const;
    int cellCount() const;
    QList<Picture> pictures() const { return m_pictures; }
    bool date1904() const { return m_date1904; }

    // What a read that kept only part of the sheet left out: the rectangle of every cell the sheet
    // holds (the used range when all was kept), and the pictures not read.
    CellRange extent() const;
    int picturesLeftOut() const { return m_picturesLeftOut; }

    // For the package reader: the workbook's cell formats by style index, then cells in the
    // order the sheet part holds them (a style below 1 is the workbook's default look, kept as no
    // format of the cell's own).
    void setFormats(const QList<Format>& formats);
    void appendValue(int row, int column, const QVariant& value, Cell::CellType type, int style);
    void appendSharedString(int row, int column, int index, int style);
    void setFormula(int row, int column, const CellFormula& formula);
    void noteCellLeftOut(int row, int column);
    // A merged range as the file gives it (overlaps are the file's; they are not looked for).
    void appendMerge(const CellRange& range) { m_merges << range; }
    void notePictureLeftOut() { ++m_picturesLeftOut; }
    void addPicture(const Picture& picture) { m_pictures << picture; }
    // The indices of the shared strings the sheet's cells name, and the texts put in their place:
    // strings[i] is the text of the index indices()[i].
    QList<int> sharedStringIndices() const;
    void resolveSharedStrings(const QList<int>& indices, const QStringList& strings);

    static bool isValidCell(int row, int column);
    // A range that may be merged beside these: more than one cell, inside a sheet, overlapping none.
    static bool canMerge(const CellRange& range, const QList<CellRange>& merged);
    // Formatting with ranges, each inside a sheet.
    static bool isValidFormatting(const ConditionalFormatting& formatting);

private:
    enum Kind : quint8 { Empty, Number, Boolean, Text, SharedText };
    struct Stored
    {
        qint32 row;
        qint32 column;
        union {
            double number;
            qint64 text; // index into m_texts (for SharedText, the shared-string index until resolved)
        };
        qint32 style; // index into m_formats, -1 for none
        quint8 type;  // Cell::CellType
        quint8 kind;
    };
    static_assert(sizeof(Stored) == 24, "a kept cell is 24 bytes");

    void put(const Stored& cell);
    const Stored* find(int row, int column) const;
    void order() const;
    QVariant valueOf(const Stored& cell) const;
    Cell cellOf(const Stored& cell) const;
    int styleOf(const Format& format);
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    mutable std::vector<Stored> m_cells;
    mutable bool m_ordered = true;
    QStringList m_texts;
    QList<Format> m_formats;
    QHash<QString, int> m_formatIndex; // the formats this sheet added, by Format::key
    QHash<quint64, CellFormula> m_formulas;
    QList<CellRange> m_merges;
    QList<Picture> m_pictures;
    QList<ConditionalFormatting> m_conditionalFormats;
    CellRange m_leftOutRange;
    int m_picturesLeftOut = 0;
    bool m_date1904;
};

}
