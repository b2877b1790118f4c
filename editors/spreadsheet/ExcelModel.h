#pragma once

#include "editors/spreadsheet/ExcelCell.h"

#include <QAbstractTableModel>
#include <QList>

// A read-only table model over the used range of one worksheet: numbers through a subset of the
// workbook's number formats, dates and times in fixed patterns, booleans as TRUE and FALSE, with the
// cells' fonts, colours and alignment and a tool tip explaining the raw value.
class ExcelModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Used ranges larger than this are refused: the model holds every cell of the rectangle.
    static constexpr qint64 maxCells = 4000000;

    explicit ExcelModel(QObject* parent = nullptr);

    // That worksheet of the file (the current one for an empty name); false, contents unchanged,
    // when the file or the sheet cannot be read.
    bool loadXlsx(const QString& filePath, const QString& sheetName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static ExcelCellKind classifyValue(const QVariant& value);
    QString formatNumber(const ExcelCell& cell) const;
    QList<ExcelMerge> merges() const { return m_merges; }

private:
    int m_rowCount = 0;
    int m_columnCount = 0;
    QList<QList<ExcelCell>> m_cells;
    QList<ExcelMerge> m_merges;
};
