/*
 * Streams cells out of a sheet's XML without building a worksheet. readSheetStreaming() opens the
 * package afresh, loads the shared strings if asked and passes the sheet part to parseSheet(),
 * which turns raw cells into values for the callback. Both it and the walkSheetXml() overloads
 * rest on walk(), the one loop over the XML tokens, which reports cells, merged ranges and
 * drawings through a SheetXmlHandler. A row limit puts a SheetRowFilter between the part and the
 * XML reader. Shared strings are read before the cells, because cells refer to them by index.
 */
#include "libs/xlsx/SheetStreamReader.h"

#include "libs/xlsx/AbstractSheet.h"
#include "libs/xlsx/Document.h"
#include "libs/xlsx/SheetRowFilter.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/XlsxPackage.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Sheet parts hold a handful of levels; far deeper nesting is an attack on the reader.
constexpr int maxDepth = 256;

}

// Reads the leading capitals as a base-26 number whose digits run from 1 to 26: "AB" is 1 * 26 + 2
// = 28. Text that starts with anything else, small letters included, gives 0 with no letters used.
int columnNumberFromLetters(QStringView text, int* lettersUsed)
{
    int column = 0;
    int used = 0;
    for (QChar ch : text) {
        if (ch < QLatin1Char('A') || ch > QLatin1Char('Z'))
            break;
        // Columns end at XFD (16384); a longer run of letters names none.
        if (column > 1000000)
            column = 1000000;
        else
            column = column * 26 + (ch.unicode() - 'A' + 1);
        ++used;
    }
    if (lettersUsed)
        *lettersUsed = used;
    return column;
}

// "BC12" gives column 2 * 26 + 3 = 55 and row 12. Digits alone, row 0 and a range such as "A1:B2"
// fail, and row and column are written only on success. The column is not checked against the last
// one a sheet can have.
bool parseCellReference(QStringView reference, int* row, int* column)
{
    int used = 0;
    const int c = columnNumberFromLetters(reference, &used);
    if (used == 0)
        return false;
    bool ok = false;
    const int r = reference.mid(used).toInt(&ok);
    if (!ok || r <= 0)
        return false;
    if (row)
        *row = r;
    if (column)
        *column = c;
    return true;
}

QString columnLetters(int column)
{
    QString letters;
    // There is no zero digit, hence the c - 1: 28 gives 27 % 26 = 1, a B, then 27 / 26 = 1, an A,
    // so "AB". A column of 0 or less gives an empty text.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters;
}

QString cellReferenceText(int row, int column)
{
    return columnLetters(column) + QString::number(row);
}

namespace {

// feed, when given, hands the reader more of the part when it needs it, and says false at the end.
bool walk(QXmlStreamReader& reader, bool stopAtSheetDataEnd, const SheetXmlHandler& handler, QString* error,
          const std::function<bool()>& feed = {})
{
    bool inSheetData = false;
    bool inCell = false;
    bool sheetDataSeen = false;
    int depth = 0;
    RawSheetCell cell;
    while (true) {
        reader.readNext();
        // This error is recoverable: after addData the reader resumes where it stopped. It must be
        // handled before atEnd(), which is also true on an error. A filtered walk gets its very
        // first piece this way.
        if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            if (feed && feed())
                continue;
            // The part ended inside the document (or could not be read on): a reader would wait
            // for more that never comes.
            reader.raiseError(QStringLiteral("the sheet's XML ends before its last element"));
        }
        if (reader.atEnd())
            break;
        if (reader.isStartElement()) {
            if (++depth > maxDepth) {
                if (error)
                    *error = QStringLiteral("the sheet's XML is nested too deeply");
                return false;
            }
            const QStringView name = reader.name();
            // Only the first sheetData is entered; a later one is walked without its cells being
            // reported.
            if (name == QLatin1String("sheetData") && !sheetDataSeen) {
                inSheetData = true;
            } else if (inSheetData && name == QLatin1String("c")) {
                const QXmlStreamAttributes a = reader.attributes();
                // A cell the reader does not keep is passed over whole, its value never made text.
                if (handler.keep && !handler.keep(a.value(QLatin1String("r")))) {
                    // Skipping also consumes the end tag, so the branch below that lowers depth
                    // never sees it and depth is lowered here. The same holds after each
                    // readElementText.
                    reader.skipCurrentElement();
                    --depth;
                    continue;
                }
                cell = RawSheetCell();
                cell.reference = a.value(QLatin1String("r")).toString();
                cell.type = a.value(QLatin1String("t")).toString();
                bool ok = false;
                const int style = a.value(QLatin1String("s")).toInt(&ok);
                // -1 marks a missing or unreadable style, as 0 is a valid style index.
                cell.style = ok ? style : -1;
                inCell = true;
            } else if (inCell && name == QLatin1String("v")) {
                cell.valueText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                // Both sources follow the order of the XML, the last element winning. A formula
                // moves only lastSource, so a caller that wants no formulas still finds the value.
                cell.lastSource = cell.lastNonFormulaSource = RawSheetCell::ValueSource;
                --depth;
            } else if (inCell && name == QLatin1String("f")) {
                cell.formulaType = reader.attributes().value(QLatin1String("t")).toString();
                cell.formulaText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                cell.lastSource = RawSheetCell::FormulaSource;
                cell.formulaSeen = true;
                --depth;
            } else if (inCell && name == QLatin1String("t") && cell.type == QLatin1String("inlineStr")) {
                // Rich inline text comes in several runs: inlineText joins them all, while
                // lastInlineText holds just the latest.
                cell.lastInlineText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                cell.inlineText += cell.lastInlineText;
                cell.lastSource = cell.lastNonFormulaSource = RawSheetCell::InlineSource;
                --depth;
            } else if (!inSheetData && name == QLatin1String("mergeCell") && handler.mergeCell) {
                handler.mergeCell(reader.attributes().value(QLatin1String("ref")).toString());
            } else if (!inSheetData && name == QLatin1String("drawing") && handler.drawing) {
                // Looked up by namespace, so the prefix the part binds to it does not matter.
                handler.drawing(reader.attributes().value(QLatin1String("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                                                          QLatin1String("id")).toString());
            }
        } else if (reader.isEndElement()) {
            --depth;
            const QStringView name = reader.name();
            if (name == QLatin1String("sheetData") && inSheetData) {
                inSheetData = false;
                sheetDataSeen = true;
                // Elements after sheetData, such as merged ranges and the drawing, are then not
                // reported.
                if (stopAtSheetDataEnd)
                    break;
            } else if (inCell && name == QLatin1String("c")) {
                inCell = false;
                // A handler that returns false ends the walk early, and that counts as success.
                if (handler.cell && !handler.cell(cell))
                    return true;
            }
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    return true;
}

}

// The whole part is at hand, so there is no feed, and XML that breaks off is an error at once.
bool walkSheetXml(const QByteArray& xml, bool stopAtSheetDataEnd, const SheetXmlHandler& handler, QString* error)
{
    QXmlStreamReader reader(xml);
    return walk(reader, stopAtSheetDataEnd, handler, error);
}

bool walkSheetXml(QIODevice* part, bool stopAtSheetDataEnd, const SheetXmlHandler& handler, QString* error, int maxRows)
{
    // Without a limit the reader pulls from the part itself, and passedOver is not called.
    if (maxRows <= 0) {
        QXmlStreamReader reader(part);
        return walk(reader, stopAtSheetDataEnd, handler, error);
    }
    // Cells in rows beyond maxRows go to passedOver and never reach handler.keep or handler.cell.
    SheetRowFilter filter(part, maxRows, [&](int row, int column) {
        if (handler.passedOver)
            handler.passedOver(row, column);
    });
    QXmlStreamReader reader;
    const auto feed = [&] {
        QByteArray piece;
        if (!filter.next(&piece))
            return false;
        reader.addData(piece);
        return true;
    };
    const bool walked = walk(reader, stopAtSheetDataEnd, handler, error, feed);
    // A filter that failed also starves the reader, so walk() has already reported XML that ends
    // too early; this message replaces that one.
    if (filter.failed()) {
        if (error)
            *error = QStringLiteral("the sheet's XML has a construct longer than %1 bytes").arg(SheetRowFilter::maxConstruct);
        return false;
    }
    return walked;
}

namespace {

// parseSheetXml over either source of the part.
template <typename Source>
bool parseSheet(Source source, const SheetStreamOptions& options, const QStringList* sharedStrings,
                const SheetCellCallback& callback)
{
    SheetXmlHandler handler;
    handler.cell = [&](const RawSheetCell& raw) {
        int row = 0, column = 0;
        // A cell without a readable reference is passed over, and the walk goes on.
        if (!parseCellReference(raw.reference, &row, &column))
            return true;
        QString type = raw.type;
        QString text;
        // With formula then value in the XML, lastSource is the value; the formula's text is taken
        // only when it comes last.
        const RawSheetCell::Source source = options.readFormulas ? raw.lastSource : raw.lastNonFormulaSource;
        // The type "str" keeps the text of a formula cell from being taken for a shared string
        // index or a boolean.
        if (options.readFormulas && raw.formulaSeen)
            type = QStringLiteral("str");
        switch (source) {
        case RawSheetCell::ValueSource: text = raw.valueText; break;
        case RawSheetCell::FormulaSource: text = raw.formulaText; break;
        case RawSheetCell::InlineSource: text = raw.lastInlineText; break;
        case RawSheetCell::NoSource: break;
        }
        QVariant value;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = text.toInt(&ok);
            // An index outside the table, or any index when no table was given, comes out as its
            // plain text.
            if (ok && sharedStrings && index >= 0 && index < sharedStrings->size())
                value = sharedStrings->at(index);
            else
                value = text;
        } else if (type == QLatin1String("b")) {
            value = text == QLatin1String("1");
        } else {
            bool ok = false;
            // Whatever parses as a number becomes a double, whichever other type the cell
            // declares. The style is not consulted, so a date arrives as its serial number.
            const double d = text.toDouble(&ok);
            value = ok ? QVariant(d) : QVariant(text);
        }
        if (!callback)
            return true;
        return callback(SheetCell{row, column, value});
    };
    // No error text is collected, so callers learn only whether the walk succeeded.
    return walkSheetXml(source, options.stopAtSheetDataEnd, handler, nullptr);
}

// The strings of the table in order, each offered to keep(index, text), until keep returns false;
// the number of strings met.
int walkSharedStrings(QXlsx::XlsxPackage& package, const std::function<bool(int, const QString&)>& keep)
{
    const std::unique_ptr<QIODevice> part = package.openPart(QStringLiteral("xl/sharedStrings.xml"));
    // A workbook without this part simply has no shared strings.
    if (!part)
        return 0;
    QXmlStreamReader reader(part.get());
    bool inString = false;
    QString current;
    int count = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("si")) {
                inString = true;
                current.clear();
            } else if (inString && reader.name() == QLatin1String("t")) {
                // The runs of a rich string are joined: "ab" and "cd" give "abcd".
                current += reader.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("si") && inString) {
            inString = false;
            // An empty string is offered too, which keeps later indexes in step with the cells.
            // The string on which keep returns false is included in count.
            if (!keep(count++, current))
                break;
        }
    }
    return count;
}

}

bool parseSheetXml(const QByteArray& xml, const SheetStreamOptions& options, const QStringList* sharedStrings,
                   const SheetCellCallback& callback)
{
    return parseSheet(xml, options, sharedStrings, callback);
}

QStringList readSharedStrings(QXlsx::XlsxPackage& package)
{
    QStringList strings;
    walkSharedStrings(package, [&](int, const QString& text) {
        strings << text;
        return true;
    });
    return strings;
}

// positions must ascend without duplicates, because the table is walked once and each position is
// awaited in turn. For 2 and 5 the walk stops at string 5 and available becomes 6. A result
// shorter than positions means the table ended first. available must not be null.
QStringList readSharedStringsAt(QXlsx::XlsxPackage& package, const QList<int>& positions, int* available)
{
    QStringList strings;
    if (positions.isEmpty()) {
        *available = 0;
        return strings;
    }
    qsizetype next = 0;
    *available = walkSharedStrings(package, [&](int index, const QString& text) {
        if (index == positions.at(next)) {
            strings << text;
            ++next;
        }
        // Stopping at the last position also keeps positions.at(next) within the list on the next
        // call.
        return next < positions.size();
    });
    return strings;
}

bool readSheetStreaming(const QXlsx::Document& document, const QString& sheetName, const SheetStreamOptions& options,
                        const SheetCellCallback& callback)
{
    // The place in sheetNames() serves as the sheet index, so both must count the sheets alike.
    const int index = int(document.sheetNames().indexOf(sheetName));
    if (index < 0)
        return false;
    return readSheetStreaming(document, index, options, callback);
}

bool readSheetStreaming(const QXlsx::Document& document, int sheetIndex, const SheetStreamOptions& options,
                        const SheetCellCallback& callback)
{
    if (!document.workbook())
        return false;
    // Declared before package and part, which read through it, so that it is destroyed after them.
    std::unique_ptr<QIODevice> source;
    if (!document.fileName().isEmpty()) {
        // Cells come from the file as it stands on disk, so changes made to document since it was
        // opened do not show.
        source = std::make_unique<QFile>(document.fileName());
    } else {
        const QSharedPointer<QByteArray> bytes = document.packageBytes();
        if (!bytes || bytes->isEmpty())
            return false;
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(*bytes);
        source = std::move(buffer);
    }
    if (!source->open(QIODevice::ReadOnly))
        return false;
    QXlsx::XlsxPackage package(source.get());
    if (!package.isOpen())
        return false;
    QStringList strings;
    // Unlike the sheet, the string table is held whole, since a cell may refer to any entry.
    if (options.resolveSharedStrings)
        strings = readSharedStrings(package);
    const QXlsx::AbstractOOXmlFile* sheet = document.workbook()->sheet(sheetIndex);
    if (!sheet)
        return false;
    // Walked as it inflates: the sheet part is never held whole.
    const std::unique_ptr<QIODevice> part = package.openPart(sheet->filePath());
    // An empty part is refused here, before the callback can be called.
    if (!part || part->peek(1).isEmpty())
        return false;
    // Without a table, cells of the shared string type deliver their index as text.
    return parseSheet(part.get(), options, options.resolveSharedStrings ? &strings : nullptr, callback);
}
