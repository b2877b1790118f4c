#pragma once

#include "libs/xlsx/AbstractSheet.h"
#include "libs/xlsx/Cell.h"
#include "libs/xlsx/CellRange.h"
#include "libs/xlsx/ConditionalFormatting.h"

#include <QImage>
#include <QList>

#include <map>
#include <memory>

namespace QXlsx {

// A worksheet: cells by row and column (both from 1), merged ranges, pictures anchored at a cell
// and conditional formatting.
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

    std::shared_ptr<Cell> cellAt(int row, int column) const;
    // The formula ("=" and its text) of a formula cell, the date of a date number, else the value.
    QVariant read(int row, int column) const;
    bool write(int row, int column, const QVariant& value, const Format& format = Format());
    // The cached result is what a reader shows until it recalculates: a number or a text.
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
    // The used range: the smallest rectangle holding every cell and merged range (all four 0 for
    // an empty sheet).
    CellRange dimension() const;

    // For the package reader and writer.
    void setCell(int row, int column, std::shared_ptr<Cell> cell);
    const std::map<std::pair<int, int>, std::shared_ptr<Cell>>& cells() const { return m_cells; }
    QList<Picture> pictures() const { return m_pictures; }
    void addPicture(const Picture& picture) { m_pictures << picture; }
    QVariant formulaResult(int row, int column) const;
    bool date1904() const { return m_date1904; }

    static bool isValidCell(int row, int column);

private:
    std::map<std::pair<int, int>, std::shared_ptr<Cell>> m_cells;
    std::map<std::pair<int, int>, QVariant> m_formulaResults;
    QList<CellRange> m_merges;
    QList<Picture> m_pictures;
    QList<ConditionalFormatting> m_conditionalFormats;
    bool m_date1904;
};

}
