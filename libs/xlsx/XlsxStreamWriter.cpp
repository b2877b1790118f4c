/*
 * Builds the zip package entry by entry, composing the XML of its parts as bytes. A cell goes
 * through styleFor() and beginCell() into m_rowXml, a finished row through flushRow() to put(),
 * which gathers bytes in m_buffer before they reach the open entry. What follows the rows in a
 * sheet (merged ranges, conditional formats, pictures) waits in lists until endSheet(); the parts
 * that describe the whole workbook wait until finish(). One entry is open at a time, so a sheet is
 * closed before its pictures or the next sheet are written.
 */
#include "libs/xlsx/XlsxStreamWriter.h"

#include "editors/shared/EmbeddedImage.h"
#include "libs/xlsx/Cell.h"
#include "libs/xlsx/StyleSheetWriter.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XmlText.h"

#include <QDateTime>
#include <QSaveFile>
#include <QStringList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QXlsx {

namespace {

const QByteArray xmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const QByteArray mainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice: as the namespace of the r: prefix in sheets, drawings and the workbook, and, with
// a name added by relationship(), as the type of a relationship. The .rels parts themselves are in
// packageRelNs.
const QByteArray relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray packageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
// put() hands its buffer to the compressor once it holds this much (262144 bytes), so many short
// rows cost few writes.
constexpr qsizetype flushSize = 256 * 1024;
constexpr qint64 emuPerPixel = 9525; // at 96 dots per inch

// Adds the digits straight to out, with no QByteArray in between. The longest int, -2147483648,
// takes 11 characters, so 16 are enough; to_chars() adds no terminating zero, which is why the
// length comes from the end pointer.
void appendInt(QByteArray& out, int v)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end - digits);
}

// Id 2 and type "image" give the id "rId2" and the type relNs + "/image". The id has to match the
// r:id or r:embed in the part that owns the relationship. The target is not escaped: the callers
// pass fixed names or names built from numbers.
QByteArray relationship(int id, const char* type, const QByteArray& target)
{
    return "<Relationship Id=\"rId" + QByteArray::number(id) + "\" Type=\"" + relNs + "/" + type + "\" Target=\""
        + target + "\"/>";
}

// A type without a case of its own is written as greaterThan.
const char* operatorName(ConditionalFormatting::HighlightRuleType type)
{
    switch (type) {
    case ConditionalFormatting::Highlight_LessThan: return "lessThan";
    case ConditionalFormatting::Highlight_LessThanOrEqual: return "lessThanOrEqual";
    case ConditionalFormatting::Highlight_Equal: return "equal";
    case ConditionalFormatting::Highlight_NotEqual: return "notEqual";
    case ConditionalFormatting::Highlight_GreaterThanOrEqual: return "greaterThanOrEqual";
    default: return "greaterThan";
    }
}

// A number, or the error value a workbook holds where a number cannot be written.
void appendNumberCell(QByteArray& out, double v)
{
    // The cell's start tag is still open here (see beginCell()), so both branches begin with the
    // rest of it: an attribute for the error, a bare ">" for a number, which is the default cell
    // type.
    if (!std::isfinite(v)) {
        out += " t=\"e\"><v>#NUM!</v></c>";
        return;
    }
    out += "><v>";
    appendNumberXml(out, v);
    out += "</v></c>";
}

}

// When the file cannot be opened m_zip stays null; the error recorded here keeps the other methods
// from reaching it.
XlsxStreamWriter::XlsxStreamWriter(const QString& fileName)
    : m_target(fileName)
    , m_file(std::make_unique<QSaveFile>(fileName))
    , m_styles(std::make_unique<StyleSheetWriter>())
{
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("cannot write %1: %2").arg(fileName, m_file->errorString()));
        return;
    }
    m_zip = std::make_unique<QuaZip>(m_file.get());
    // QuaZip would otherwise close the device together with the archive, and a QSaveFile may not
    // be closed directly: it has to stay open until commit().
    m_zip->setAutoClose(false);
    if (!m_zip->open(QuaZip::mdCreate))
        fail(QStringLiteral("cannot write %1 (zip error %2)").arg(fileName).arg(m_zip->getZipError()));
}

XlsxStreamWriter::~XlsxStreamWriter()
{
    if (m_finished)
        return;
    // Not finished: nothing of this package may replace the target.
    m_entry.reset();
    // The entry went first because it writes into the archive; the archive goes before the file,
    // to which it holds a plain pointer.
    if (m_zip && m_zip->isOpen())
        m_zip->close();
    m_zip.reset();
    if (m_file && m_file->isOpen())
        m_file->cancelWriting();
}

// Keeps the first reason and drops later ones, which are often only its consequences. Returns
// false so that a caller can return the call itself.
bool XlsxStreamWriter::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

// The entry before it must have been ended by closeEntry(), which also leaves m_buffer empty;
// bytes still waiting there would land at the head of this part.
bool XlsxStreamWriter::openEntry(const QString& name)
{
    m_entry = std::make_unique<QuaZipFile>(m_zip.get());
    if (!m_entry->open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
        return fail(QStringLiteral("cannot add %1 to %2 (zip error %3)").arg(name, m_target).arg(m_entry->getZipError()));
    return true;
}

// With 200 KiB waiting, 100 KiB more make 300 KiB, which are written at once; 10 KiB more would
// only be kept. So true does not yet mean that the bytes were written: a failure may show up in a
// later put() or in closeEntry().
bool XlsxStreamWriter::put(const QByteArray& bytes)
{
    m_buffer += bytes;
    if (m_buffer.size() < flushSize)
        return true;
    const bool written = m_entry->write(m_buffer) == m_buffer.size();
    m_buffer.clear();
    return written || fail(QStringLiteral("cannot write %1: %2").arg(m_target, m_file->errorString()));
}

// Writes what put() still holds, then closes. The zip error is taken after close(), which ends the
// compressed data and can itself fail, and before reset() destroys the object that knows it.
bool XlsxStreamWriter::closeEntry()
{
    const bool written = m_buffer.isEmpty() || m_entry->write(m_buffer) == m_buffer.size();
    m_buffer.clear();
    m_entry->close();
    const int zipError = m_entry->getZipError();
    m_entry.reset();
    if (!written || zipError != 0)
        return fail(QStringLiteral("cannot write %1: %2").arg(m_target, m_file->errorString()));
    return true;
}

bool XlsxStreamWriter::writeEntry(const QString& name, const QByteArray& bytes)
{
    return openEntry(name) && put(bytes) && closeEntry();
}

// Column names have no digit for zero, hence the c - 1. Column 28: 27 % 26 = 1 gives "B", then c =
// 27 / 26 = 1 puts "A" in front, so "AB". The names up to the column asked for are kept, so a name
// is worked out once. column must be at least 1, and the reference holds only until the list
// grows.
const QByteArray& XlsxStreamWriter::letters(int column)
{
    while (m_columnLetters.size() < column) {
        QByteArray text;
        for (int c = int(m_columnLetters.size()) + 1; c > 0; c = (c - 1) / 26)
            text.prepend(char('A' + (c - 1) % 26));
        m_columnLetters << text;
    }
    return m_columnLetters.at(column - 1);
}

// Ends the sheet before it, which writes that sheet's merges, formats and pictures, then opens an
// entry for the new one. The name is only noted here: finish() puts it into the workbook part.
bool XlsxStreamWriter::addWorksheet(const QString& name, bool active)
{
    if (!ok() || m_finished)
        return false;
    if (m_inSheet && !endSheet())
        return false;
    // Added before the entry is opened, so that size() is this sheet's number: the first is
    // sheet1.xml. m_active counts from 0 instead, as activeTab does.
    m_sheets << SheetEntry{name};
    if (active)
        m_active = int(m_sheets.size() - 1);
    if (!openEntry(QStringLiteral("xl/worksheets/sheet%1.xml").arg(m_sheets.size())))
        return false;
    m_inSheet = true;
    m_row = 0;
    m_rowCells.clear();
    m_rowXml.clear();
    return put(xmlHeader + "<worksheet xmlns=\"" + mainNs + "\" xmlns:r=\"" + relNs + "\"><sheetData>");
}

// Makes row the one being collected. m_row is 0 on a new sheet, so the first row passes and
// flushRow() finds nothing to write. The same row may be asked for again and goes on growing; a
// smaller one is an error that ends the whole package, since its place in the entry has been
// passed.
bool XlsxStreamWriter::startRow(int row)
{
    if (!ok() || m_finished)
        return false;
    if (!m_inSheet && !addWorksheet(QStringLiteral("Sheet1")))
        return false;
    if (row < m_row)
        return fail(QStringLiteral("row %1 came after row %2: rows are written in order").arg(row).arg(m_row));
    if (row > m_row && !flushRow())
        return false;
    m_row = row;
    return true;
}

// Leaves the start tag open: the caller goes on with attributes, ">" or "/>", and then calls
// endCell(). Style 0 is the default a reader assumes, so it is not written.
void XlsxStreamWriter::beginCell(int column, int style)
{
    // An equal column counts as out of order too: a cell written twice has to take the sorting
    // path of flushRow(), which drops the older one.
    if (!m_rowCells.isEmpty() && m_rowCells.last().column >= column)
        m_rowInOrder = false;
    // The start is taken before anything is appended; the length stays 0 until endCell() sets it.
    m_rowCells.append({column, m_rowXml.size(), 0});
    m_rowXml += "<c r=\"";
    m_rowXml += letters(column);
    appendInt(m_rowXml, m_row);
    m_rowXml += '"';
    if (style > 0) {
        m_rowXml += " s=\"";
        appendInt(m_rowXml, style);
        m_rowXml += '"';
    }
}

void XlsxStreamWriter::endCell()
{
    Span& span = m_rowCells.last();
    span.length = m_rowXml.size() - span.start;
}

// Writes the row numbered m_row, so startRow() calls it before moving m_row on. A row that got no
// cells leaves no element in the sheet.
bool XlsxStreamWriter::flushRow()
{
    if (m_rowCells.isEmpty())
        return true;
    QByteArray row = "<row r=\"";
    appendInt(row, m_row);
    row += "\">";
    if (m_rowInOrder) {
        row += m_rowXml;
    } else {
        // A row's cells in column order, the last written of a column kept.
        std::stable_sort(m_rowCells.begin(), m_rowCells.end(), [](const Span& a, const Span& b) { return a.column < b.column; });
        // Cells written as B, A, B sort to A, B, B, the two B still in the order written. The
        // first B is followed by its own column and is skipped, so the later one stays.
        for (qsizetype i = 0; i < m_rowCells.size(); ++i)
            if (i + 1 == m_rowCells.size() || m_rowCells.at(i + 1).column != m_rowCells.at(i).column)
                row.append(m_rowXml.constData() + m_rowCells.at(i).start, m_rowCells.at(i).length);
    }
    row += "</row>";
    m_rowCells.clear();
    m_rowXml.clear();
    m_rowInOrder = true;
    return put(row);
}

// An impossible position is turned down without recording an error, so the package can go on, and
// it does not move the current row. A row out of order or one format too many does record an error
// and ends the package.
int XlsxStreamWriter::styleFor(int row, int column, const Format& format)
{
    if (!Worksheet::isValidCell(row, column) || !startRow(row))
        return -1;
    const int style = m_styles->cellStyle(format);
    // Styles count from 0, so 63999 is the last index accepted.
    if (style >= maxStyles)
        return fail(QStringLiteral("the workbook has more than %1 cell formats").arg(maxStyles)), -1;
    return style;
}

// Texts go into the cells themselves as inline strings, so no table of shared strings has to be
// held in memory until the end.
bool XlsxStreamWriter::write(int row, int column, const QVariant& value, const Format& format)
{
    const int style = styleFor(row, column, format);
    if (style < 0)
        return false;
    switch (writtenKind(value)) {
    case WrittenKind::Boolean:
        beginCell(column, style);
        m_rowXml += value.toBool() ? " t=\"b\"><v>1</v></c>" : " t=\"b\"><v>0</v></c>";
        break;
    case WrittenKind::Number:
        beginCell(column, style);
        appendNumberCell(m_rowXml, value.toDouble());
        break;
    case WrittenKind::DateTime:
        beginCell(column, style);
        appendNumberCell(m_rowXml, serialOf(value));
        break;
    case WrittenKind::Text: {
        const QString text = value.toString();
        // With the default style an empty text needs no cell, and the call still succeeds; with
        // another style the cell is written for its style alone.
        if (text.isEmpty()) {
            if (style == 0)
                return true;
            beginCell(column, style);
            m_rowXml += "/>";
            break;
        }
        beginCell(column, style);
        // Without xml:space a reader may drop blanks at the ends of the text. front() and back()
        // need a text that is not empty, which the branch above has made sure of.
        m_rowXml += text.front().isSpace() || text.back().isSpace() ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                                                   : " t=\"inlineStr\"><is><t>";
        m_rowXml += escapeXml(text);
        m_rowXml += "</t></is></c>";
    }
    }
    endCell();
    return true;
}

// The formula is tested before styleFor(), so an invalid one starts no row. The t attribute tells
// the type of the cached result, not of the formula.
bool XlsxStreamWriter::writeFormula(int row, int column, const CellFormula& formula, const Format& format,
                                    const QVariant& result)
{
    const int style = formula.isValid() ? styleFor(row, column, format) : -1;
    if (style < 0)
        return false;
    QString text = formula.formulaText();
    // The file holds a formula without its equals sign: "=A1+1" is stored as "A1+1".
    if (text.startsWith(QLatin1Char('=')))
        text.remove(0, 1);
    const QByteArray f = "<f>" + escapeXml(text) + "</f>";
    beginCell(column, style);
    switch (result.typeId()) {
    case QMetaType::Bool:
        m_rowXml += " t=\"b\">" + f + "<v>" + (result.toBool() ? "1" : "0") + "</v></c>";
        break;
    case QMetaType::QString:
        m_rowXml += " t=\"str\">" + f + "<v>" + escapeXml(result.toString()) + "</v></c>";
        break;
    default:
        // No result, or none a workbook can hold: the reader works it out.
        if (!result.isValid() || !std::isfinite(result.toDouble()))
            m_rowXml += ">" + f + "</c>";
        else
            m_rowXml += ">" + f + "<v>" + numberXml(result.toDouble()) + "</v></c>";
    }
    endCell();
    return true;
}

// The range is only noted, so it may be given before or after the cells it covers. canMerge() is
// asked with the ranges noted so far.
bool XlsxStreamWriter::mergeCells(const CellRange& range)
{
    if (!ok() || !Worksheet::canMerge(range, m_merges))
        return false;
    m_merges << range;
    return true;
}

// The picture stays in memory as it is and is encoded by endSheet().
bool XlsxStreamWriter::insertImage(int row, int column, const QImage& image)
{
    if (!ok() || !Worksheet::isValidCell(row, column) || image.isNull())
        return false;
    m_pictures << Picture{row, column, image};
    return true;
}

// The formats of its rules enter the style sheet in endSheet(), still ahead of finish() writing
// the styles.
bool XlsxStreamWriter::addConditionalFormatting(const ConditionalFormatting& formatting)
{
    if (!ok() || !Worksheet::isValidFormatting(formatting))
        return false;
    m_conditionalFormats << formatting;
    return true;
}

// The elements follow the order the format prescribes: sheetData, mergeCells,
// conditionalFormatting, drawing. Excel reports a sheet as damaged when they are in another order.
// The parts for the pictures come after closeEntry(), since they are entries of their own.
bool XlsxStreamWriter::endSheet()
{
    if (!flushRow() || !put("</sheetData>"))
        return false;
    // The format allows no mergeCells element without a range in it.
    if (!m_merges.isEmpty()) {
        QByteArray x = "<mergeCells count=\"" + QByteArray::number(m_merges.size()) + "\">";
        for (const CellRange& r : m_merges)
            x += "<mergeCell ref=\"" + r.toString().toLatin1() + "\"/>";
        if (!put(x + "</mergeCells>"))
            return false;
    }
    // Counts on across the formattings of a sheet, so a rule given earlier takes precedence: two
    // formattings of two rules get 1, 2 and 3, 4.
    int priority = 1;
    for (const ConditionalFormatting& cf : m_conditionalFormats) {
        // A formatting without a rule is no valid part of a sheet: it is left out.
        if (cf.rules().isEmpty())
            continue;
        QStringList ranges;
        // A range of one cell is written as "B2", even where the range spells itself "B2:B2".
        for (const CellRange& r : cf.ranges())
            ranges << (r.rowCount() == 1 && r.columnCount() == 1 ? r.toString().section(QLatin1Char(':'), 0, 0) : r.toString());
        QByteArray x = "<conditionalFormatting sqref=\"" + ranges.join(QLatin1Char(' ')).toLatin1() + "\">";
        for (const ConditionalFormatting::Rule& rule : cf.rules()) {
            QString operand = rule.formula1;
            if (operand.startsWith(QLatin1Char('=')))
                operand.remove(0, 1);
            x += "<cfRule type=\"cellIs\" dxfId=\"" + QByteArray::number(m_styles->differentialStyle(rule.format))
                + "\" priority=\"" + QByteArray::number(priority++) + "\" operator=\"" + operatorName(rule.type) + "\""
                + (rule.stopIfTrue ? " stopIfTrue=\"1\"" : "") + "><formula>" + escapeXml(operand) + "</formula></cfRule>";
        }
        if (!put(x + "</conditionalFormatting>"))
            return false;
    }
    const int sheetNumber = int(m_sheets.size());
    // Refers to the relationship numbered 1 that is written below, once this entry is closed.
    if (!m_pictures.isEmpty() && !put("<drawing r:id=\"rId1\"/>"))
        return false;
    if (!put("</worksheet>") || !closeEntry())
        return false;
    m_inSheet = false;
    if (!m_pictures.isEmpty()) {
        // Using the sheet's number keeps the part name unique without another counter. The numbers
        // can have gaps: pictures on sheets 1 and 3 give drawing1 and drawing3.
        const int drawing = sheetNumber;
        m_sheets.last().drawing = drawing;
        if (!writeEntry(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(sheetNumber),
                        xmlHeader + "<Relationships xmlns=\"" + packageRelNs + "\">"
                            + relationship(1, "drawing", "../drawings/drawing" + QByteArray::number(drawing) + ".xml")
                            + "</Relationships>"))
            return false;
        QByteArray anchors, rels;
        int id = 0;
        for (const Picture& p : m_pictures) {
            // A picture that cannot be encoded is left out before it takes an id or a file name,
            // so both stay consecutive.
            const QByteArray png = EmbeddedImage::toPng(p.image);
            if (png.isEmpty())
                continue;
            ++id;
            // id starts again in each drawing, m_imageCount runs through the package. After two
            // pictures on the first sheet, the first one of the next sheet is rId1 but image3.png.
            const QByteArray media = "image" + QByteArray::number(++m_imageCount) + ".png";
            if (!writeEntry(QStringLiteral("xl/media/") + QString::fromLatin1(media), png))
                return false;
            rels += relationship(id, "image", "../media/" + media);
            // Drawings measure in EMU, 914400 to the inch: 100 pixels become 952500.
            const QByteArray cx = QByteArray::number(qint64(p.image.width()) * emuPerPixel);
            const QByteArray cy = QByteArray::number(qint64(p.image.height()) * emuPerPixel);
            const QByteArray n = QByteArray::number(id);
            // The drawing counts rows and columns from 0.
            anchors += "<xdr:oneCellAnchor><xdr:from><xdr:col>" + QByteArray::number(p.column - 1)
                + "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" + QByteArray::number(p.row - 1)
                + "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/>"
                + "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" + QByteArray::number(id + 1) + "\" name=\"Picture " + n
                + "\"/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
                + "<xdr:blipFill><a:blip r:embed=\"rId" + n + "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>"
                + "<xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + cx + "\" cy=\"" + cy
                + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>"
                + "<xdr:clientData/></xdr:oneCellAnchor>";
        }
        // The media entries had to be written one by one in the loop, so the text of these two
        // parts was gathered in anchors and rels meanwhile.
        if (!writeEntry(QStringLiteral("xl/drawings/drawing%1.xml").arg(drawing),
                        xmlHeader
                            + "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                              "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\""
                            + relNs + "\">" + anchors + "</xdr:wsDr>")
            || !writeEntry(QStringLiteral("xl/drawings/_rels/drawing%1.xml.rels").arg(drawing),
                           xmlHeader + "<Relationships xmlns=\"" + packageRelNs + "\">" + rels + "</Relationships>"))
            return false;
    }
    // These belong to the sheet just ended; kept, they would be written into the next one as well.
    m_merges.clear();
    m_conditionalFormats.clear();
    m_pictures.clear();
    return true;
}

// The last sheet is ended before the styles are written, because its conditional formats may still
// add some. After a success a further call writes nothing and returns true.
bool XlsxStreamWriter::finish()
{
    if (m_finished)
        return ok();
    if (!ok())
        return false;
    if (m_sheets.isEmpty() && !addWorksheet(QStringLiteral("Sheet1")))
        return false;
    if (m_inSheet && !endSheet())
        return false;
    QByteArray sheets, workbookRels, overrides;
    for (int i = 0; i < m_sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        sheets += "<sheet name=\"" + escapeXml(m_sheets.at(i).name, true) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        workbookRels += relationship(i + 1, "worksheet", "worksheets/sheet" + n + ".xml");
        // The default type for "xml" below is only the general one, so sheets and drawings are
        // named with their own types.
        overrides += "<Override PartName=\"/xl/worksheets/sheet" + n
            + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        if (m_sheets.at(i).drawing)
            overrides += "<Override PartName=\"/xl/drawings/drawing" + QByteArray::number(m_sheets.at(i).drawing)
                + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>";
    }
    // The sheets take the ids from 1 up, so the styles get the next: rId4 with three sheets.
    workbookRels += relationship(int(m_sheets.size()) + 1, "styles", "styles.xml");
    const bool written =
        writeEntry(QStringLiteral("xl/styles.xml"), m_styles->xml())
        // Readers that calculate work the formulas out again on opening.
        && writeEntry(QStringLiteral("xl/workbook.xml"),
                      xmlHeader + "<workbook xmlns=\"" + mainNs + "\" xmlns:r=\"" + relNs
                          + "\"><bookViews><workbookView activeTab=\"" + QByteArray::number(m_active) + "\"/></bookViews><sheets>"
                          + sheets + "</sheets><calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>")
        && writeEntry(QStringLiteral("xl/_rels/workbook.xml.rels"),
                      xmlHeader + "<Relationships xmlns=\"" + packageRelNs + "\">" + workbookRels + "</Relationships>")
        && writeEntry(QStringLiteral("_rels/.rels"),
                      xmlHeader + "<Relationships xmlns=\"" + packageRelNs + "\">"
                          + relationship(1, "officeDocument", "xl/workbook.xml") + "</Relationships>")
        && writeEntry(QStringLiteral("[Content_Types].xml"),
                      xmlHeader + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                          "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                          "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                          + overrides + "</Types>");
    if (!written)
        return false;
    // Closing writes the archive's directory at its end, so it has to come before commit() puts
    // the file in the target's place.
    m_zip->close();
    if (m_zip->getZipError() != 0)
        return fail(QStringLiteral("cannot write %1: %2").arg(m_target, m_file->errorString()));
    if (!m_file->commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(m_target, m_file->errorString()));
    // Set only after the commit: until then the destructor discards the package.
    m_finished = true;
    return true;
}

}
