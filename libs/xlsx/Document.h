#pragma once

#include "libs/xlsx/Cell.h"
#include "libs/xlsx/CellRange.h"
#include "libs/xlsx/ConditionalFormatting.h"
#include "libs/xlsx/Format.h"
#include "libs/xlsx/ReadOptions.h"

#include <QSharedPointer>
#include <QStringList>

#include <memory>

class QImage;

namespace QXlsx {

class Workbook;
class Worksheet;

// An Excel workbook (".xlsx"): opened from a file, or made new with one empty worksheet
// "Sheet1" and saved. Rows and columns count from 1 everywhere, pictures included. Reading
// refuses damaged or hostile packages (parts, cell counts or picture pixels beyond the limits,
// malformed or too deeply nested XML, a shared string the workbook does not hold) with a reason
// in errorString, in bounded memory; the options say how much of it to keep.
class Document
{
public:
    Document();
    explicit Document(const QString& xlsxName, const ReadOptions& options = ReadOptions());
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool isLoadPackage() const { return m_loaded; }
    QString errorString() const { return m_error; }
    // The file the workbook was opened from; empty for a new one.
    QString fileName() const { return m_fileName; }
    // The package bytes of a workbook that came from memory; none here.
    QSharedPointer<QByteArray> packageBytes() const { return {}; }

    Workbook* workbook() const { return m_workbook.get(); }
    Worksheet* currentWorksheet() const;
    QStringList sheetNames() const;
    bool selectSheet(const QString& name);
    CellRange dimension() const;

    std::shared_ptr<Cell> cellAt(int row, int column) const;
    QVariant read(int row, int column) const;
    bool write(int row, int column, const QVariant& value, const Format& format = Format());
    bool insertImage(int row, int column, const QImage& image);
    int getImageCount() const;
    bool getImage(int row, int column, QImage& image) const;
    bool mergeCells(const CellRange& range, const Format& format = Format());
    bool addConditionalFormatting(const ConditionalFormatting& formatting);

    // Every worksheet through XlsxWriter: written beside the target and moved over it, so that a
    // failed save leaves an older file whole.
    bool saveAs(const QString& name) const;
    QString saveError() const { return m_saveError; }

private:
    std::unique_ptr<Workbook> m_workbook;
    QString m_fileName;
    bool m_loaded = false;
    QString m_error;
    mutable QString m_saveError;
};

}
