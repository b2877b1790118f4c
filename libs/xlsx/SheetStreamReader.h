#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>

class QIODevice;
class QXmlStreamReader;

namespace QXlsx {
class Document;
class XlsxPackage;
}

// Walks one worksheet of a workbook cell by cell straight from the sheet's XML part, handing
// each cell (row and column from 1, a QString, double or bool) to a callback that returns false
// to stop. No cell is kept after its callback returns.
struct SheetStreamOptions
{
    bool resolveSharedStrings = true;
    bool readFormulas = false;
    bool stopAtSheetDataEnd = true;
};

struct SheetCell
{
    int row = 0;
    int column = 0;
    QVariant value;
};

using SheetCellCallback = std::function<bool(const SheetCell&)>;

bool readSheetStreaming(const QXlsx::Document& document, const QString& sheetName, const SheetStreamOptions& options,
                        const SheetCellCallback& callback);
bool readSheetStreaming(const QXlsx::Document& document, int sheetIndex, const SheetStreamOptions& options,
                        const SheetCellCallback& callback);
QStringList readSharedStrings(QXlsx::XlsxPackage& package);
// The shared strings at the given positions of the package's table (sorted, each once), in that
// order, read as the part inflates and stopping after the last one; how many strings the table
// holds up to there goes to *available (fewer than the last position needs when it is short).
QStringList readSharedStringsAt(QXlsx::XlsxPackage& package, const QList<int>& positions, int* available);
bool parseSheetXml(const QByteArray& xml, const SheetStreamOptions& options, const QStringList* sharedStrings,
                   const SheetCellCallback& callback);
// "B12" -> row 12, column 2; false (nothing written) for lower-case, "$" or a missing row.
bool parseCellReference(QStringView reference, int* row, int* column);
int columnNumberFromLetters(QStringView text, int* lettersUsed = nullptr);
// The reference text of a cell ("B12"), and the letters of a column (28 -> "AB").
QString cellReferenceText(int row, int column);
QString columnLetters(int column);

// One "c" element as the sheet part has it, for the workbook reader: the texts of its value,
// formula and inline-string elements and which came last.
struct RawSheetCell
{
    enum Source { NoSource, ValueSource, FormulaSource, InlineSource };
    QString reference;
    QString type;
    int style = -1;
    QString valueText;
    QString formulaText;
    QString formulaType;
    bool formulaSeen = false;
    QString lastInlineText;
    QString inlineText; // every run of an inline string, in order
    Source lastSource = NoSource;
    Source lastNonFormulaSource = NoSource;
};

struct SheetXmlHandler
{
    // Asked with a cell's reference before its contents are read; false passes the cell over.
    std::function<bool(QStringView reference)> keep;
    std::function<bool(const RawSheetCell&)> cell;
    std::function<void(int row, int column)> passedOver; // cells of rows left out by maxRows
    std::function<void(const QString&)> mergeCell; // "A1:B2"
    std::function<void(const QString&)> drawing;   // relationship id
};

// The sheet part walked once, from its bytes or as it inflates; false with the reader's error on
// malformed or too deeply nested XML.
bool walkSheetXml(const QByteArray& xml, bool stopAtSheetDataEnd, const SheetXmlHandler& handler, QString* error);
// With maxRows above 0 the rows beyond it are not parsed: their cells are only told to passedOver.
bool walkSheetXml(QIODevice* part, bool stopAtSheetDataEnd, const SheetXmlHandler& handler, QString* error,
                  int maxRows = 0);
