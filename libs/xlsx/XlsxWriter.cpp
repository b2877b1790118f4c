/*
 * Writes a workbook by calling libxlsxwriter, into a temporary file that finish() moves over the
 * target. Cells pass through sheetFor(), which holds the rows to ascending order, and formatOf(),
 * which gives equal formats one library object; check() turns the library's error codes into a
 * message naming the cell. The first error stays in m_error and stops later writes. finish()
 * closes the workbook, reads the package back to see that it is whole, and only then commits it.
 * Rows and columns count from 1 here and from 0 in the library.
 */
#include "libs/xlsx/XlsxWriter.h"

#include "editors/shared/EmbeddedImage.h"
#include "platform/ReplacingFile.h"
#include "platform/WriteFailure.h"
#include "libs/xlsx/Cell.h"
#include "libs/xlsx/CellFormula.h"
#include "libs/xlsx/ConditionalFormatting.h"
#include "libs/xlsx/Format.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxPackage.h"
#include "libs/xlsx/XlsxWriterLibrary.h"
#include "libs/xlsx/XmlText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>

namespace QXlsx {

namespace {

// Every distinct format is one style; a workbook holds at most this many.
constexpr int maxFormats = 64000;

// Whether the library is loaded is asked once, in the constructor: if it is not, the error
// recorded there stops the other methods before they call into it.
const XlsxWriterLibrary& lib()
{
    return XlsxWriterLibrary::instance();
}

QString errorText(lxw_error error)
{
    return QString::fromUtf8(lib().lxw_strerror(error));
}

// Packs a colour as 0xRRGGBB: red 255, green 128, blue 0 give 0xFF8000. The alpha value is
// dropped.
lxw_color_t rgb(const QColor& c)
{
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

// LXW_ALIGN_NONE stands for "nothing to set": formatOf() then leaves the horizontal alignment
// alone.
uint8_t horizontal(Format::HorizontalAlignment a)
{
    switch (a) {
    case Format::AlignLeft: return LXW_ALIGN_LEFT;
    case Format::AlignHCenter: return LXW_ALIGN_CENTER;
    case Format::AlignRight: return LXW_ALIGN_RIGHT;
    case Format::AlignHFill: return LXW_ALIGN_FILL;
    case Format::AlignHJustify: return LXW_ALIGN_JUSTIFY;
    case Format::AlignHMerge: return LXW_ALIGN_CENTER_ACROSS;
    case Format::AlignHDistributed: return LXW_ALIGN_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;
    }
}

// Unlike horizontal(), it has no "none": whatever has no case of its own is aligned at the bottom,
// which is also Excel's default.
uint8_t vertical(Format::VerticalAlignment a)
{
    switch (a) {
    case Format::AlignTop: return LXW_ALIGN_VERTICAL_TOP;
    case Format::AlignVCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case Format::AlignVJustify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case Format::AlignVDistributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default: return LXW_ALIGN_VERTICAL_BOTTOM;
    }
}

// A type without a case of its own becomes "greater than", as in operatorName() of
// XlsxStreamWriter.cpp.
uint8_t criteria(ConditionalFormatting::HighlightRuleType type)
{
    switch (type) {
    case ConditionalFormatting::Highlight_LessThan: return LXW_CONDITIONAL_CRITERIA_LESS_THAN;
    case ConditionalFormatting::Highlight_LessThanOrEqual: return LXW_CONDITIONAL_CRITERIA_LESS_THAN_OR_EQUAL_TO;
    case ConditionalFormatting::Highlight_Equal: return LXW_CONDITIONAL_CRITERIA_EQUAL_TO;
    case ConditionalFormatting::Highlight_NotEqual: return LXW_CONDITIONAL_CRITERIA_NOT_EQUAL_TO;
    case ConditionalFormatting::Highlight_GreaterThanOrEqual: return LXW_CONDITIONAL_CRITERIA_GREATER_THAN_OR_EQUAL_TO;
    default: return LXW_CONDITIONAL_CRITERIA_GREATER_THAN;
    }
}

// The library's errors that come from a call to the system, which tells why.
bool isSystemFailure(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

// A QTime does not convert to a QDateTime, so it is asked for its own validity; without this,
// times would count as invalid.
bool isValidDateTime(const QVariant& value)
{
    return value.typeId() == QMetaType::QTime ? value.toTime().isValid() : value.toDateTime().isValid();
}

// A valid date or time as the library takes it (a time alone has no date); false for a date
// outside the years the library converts.
bool libraryDateTime(const QVariant& value, lxw_datetime* out)
{
    *out = lxw_datetime{};
    // For a time alone year, month and day stay 0, which the library reads as a time without a
    // date.
    const bool timeOnly = value.typeId() == QMetaType::QTime;
    const QDateTime dt = timeOnly ? QDateTime() : value.toDateTime();
    if (!timeOnly) {
        const QDate date = dt.date();
        // Returns before a field is set, so out is still all zero when the result is false.
        if (date.year() < 1900 || date.year() > 9999)
            return false;
        out->year = date.year();
        out->month = date.month();
        out->day = date.day();
    }
    const QTime time = timeOnly ? value.toTime() : dt.time();
    out->hour = time.hour();
    out->min = time.minute();
    // The library takes the milliseconds as a fraction: 15 s and 250 ms become 15.25.
    out->sec = time.second() + time.msec() / 1000.0;
    return true;
}

}

// When a step fails, the later ones are skipped and the error is kept, so the object can still be
// used: its methods return false, and errors are told from there.
XlsxWriter::XlsxWriter(const QString& fileName)
    : m_output(std::make_unique<ReplacingFile>(fileName))
    , m_target(QDir::toNativeSeparators(fileName))
    , m_temporaryFolder(QFile::encodeName(QDir::tempPath()))
{
    if (!lib().loaded()) {
        fail(QStringLiteral("cannot write Excel workbooks: %1").arg(lib().error()));
        return;
    }
    QString error;
    // The library opens its file by name, so a path has to be reserved before the workbook is
    // created. Writing there leaves the target untouched until finish() commits.
    if (!m_output->reservePath(&error)) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_target, error));
        return;
    }
    lxw_workbook_options options{};
    // In this mode the library keeps only the current row in memory and writes it out when a later
    // one begins. That is why sheetFor() and mergeCells() refuse rows that have been passed.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_temporaryFolder.data();
    const QByteArray path = QFile::encodeName(m_output->temporaryPath());
    m_book = lib().workbook_new_opt(path.constData(), &options);
    if (!m_book)
        fail(QStringLiteral("cannot create the workbook %1").arg(m_target));
}

XlsxWriter::~XlsxWriter()
{
    // Not closed: nothing of it is written, and its temporary file goes with m_output.
    if (m_book)
        lib().lxw_workbook_free(m_book);
}

QString XlsxWriter::cannotWrite(const QString& reason) const
{
    // As every save of the editors words it.
    QString text = reason;
    // The template below ends with its own full stop: "Disk full." would otherwise come out with
    // two.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for the
    // second placeholder.
    return QCoreApplication::translate("XlsxWriter", "Cannot write file %1:\n%2.").arg(m_target, text);
}

// Only the first reason is kept. The false it returns lets callers return the call itself.
bool XlsxWriter::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

// row and column count from 1 and serve only the message. The result is ok(), not just whether
// error was clear: formatOf() runs among the arguments of many of these calls and may have
// recorded an error while the library call itself, given no format, succeeded.
bool XlsxWriter::check(int error, int row, int column)
{
    if (error != LXW_NO_ERROR)
        fail(QStringLiteral("%1: %2").arg(cellReferenceText(row, column), errorText(lxw_error(error))));
    return ok();
}

// Returns a pointer to the text in UTF-8 that stays valid after the calling statement, because
// m_texts holds the bytes. A pointer into the temporary from toUtf8() would dangle as soon as that
// statement ended.
const char* XlsxWriter::keep(const QString& text)
{
    m_texts.push_back(text.toUtf8());
    return m_texts.back().constData();
}

bool XlsxWriter::addWorksheet(const QString& name, bool active)
{
    if (!ok() || m_finished)
        return false;
    const char* sheetName = keep(name);
    // Asked separately because adding a sheet reports failure only as a null pointer; this call
    // tells the reason, such as a name too long or already in use.
    const lxw_error valid = lib().workbook_validate_sheet_name(m_book, sheetName);
    if (valid != LXW_NO_ERROR)
        return fail(QStringLiteral("the sheet name \"%1\": %2").arg(name, errorText(valid)));
    m_sheet = lib().workbook_add_worksheet(m_book, sheetName);
    if (!m_sheet)
        return fail(QStringLiteral("cannot add the sheet \"%1\"").arg(name));
    if (active)
        lib().worksheet_activate(m_sheet);
    // Row order and merged ranges are matters of one sheet, so both start afresh. m_formats is
    // kept: its formats belong to the workbook and serve all its sheets.
    m_row = 0;
    m_merges.clear();
    return true;
}

// The gate for cells: returns the sheet to write to, or null. A finished workbook or an impossible
// position gives null without recording an error, so the caller may go on; a row before the
// current one records an error and ends the workbook. With m_row at 5, row 5 is accepted again and
// row 4 is not.
lxw_worksheet* XlsxWriter::sheetFor(int row, int column)
{
    if (!ok() || m_finished || !Worksheet::isValidCell(row, column))
        return nullptr;
    if (!ensureSheet())
        return nullptr;
    if (row < m_row) {
        fail(QStringLiteral("row %1 came after row %2: rows are written in order").arg(row).arg(m_row));
        return nullptr;
    }
    m_row = row;
    return m_sheet;
}

// Null means the default format, and is also returned after a failure; check() tells the two apart
// through ok(). The pointers belong to the workbook, so they must not be used once it is closed. A
// rule's format carries only font style, font colour and fill: size, font name, alignment and
// number format are passed over.
lxw_format* XlsxWriter::formatOf(const Format& f, bool forRule)
{
    if (f.isEmpty() || !ok())
        return nullptr;
    // A rule's format is a differential one in the workbook: the library keeps it apart.
    const QString key = forRule ? f.key() + QStringLiteral("|rule") : f.key();
    const auto known = m_formats.constFind(key);
    if (known != m_formats.constEnd())
        return *known;
    // Formats of cells and of rules count together towards the limit. One already known was
    // returned above, so it still works when the limit is reached.
    if (m_formats.size() >= maxFormats) {
        fail(QStringLiteral("the workbook has more than %1 cell formats").arg(maxFormats));
        return nullptr;
    }
    lxw_format* format = lib().workbook_add_format(m_book);
    if (!format) {
        fail(QStringLiteral("cannot add a cell format to %1").arg(m_target));
        return nullptr;
    }
    if (f.hasFont()) {
        if (f.fontBold())
            lib().format_set_bold(format);
        if (f.fontItalic())
            lib().format_set_italic(format);
        if (f.fontUnderline())
            lib().format_set_underline(format, LXW_UNDERLINE_SINGLE);
        if (f.fontStrikeOut())
            lib().format_set_font_strikeout(format);
        if (f.fontSize() > 0 && !forRule)
            lib().format_set_font_size(format, f.fontSize());
        if (!f.fontName().isEmpty() && !forRule)
            lib().format_set_font_name(format, keep(f.fontName()));
        if (f.fontColor().isValid())
            lib().format_set_font_color(format, rgb(f.fontColor()));
    }
    // A solid fill of the colour the cell shows (a rule's fill is its background colour).
    const QColor fill = f.patternBackgroundColor().isValid() ? f.patternBackgroundColor() : f.patternForegroundColor();
    if (fill.isValid())
        lib().format_set_bg_color(format, rgb(fill));
    if (f.hasAlignment() && !forRule) {
        // One setter takes both directions: the constant tells which of the two it sets, so the
        // second call does not undo the first.
        if (horizontal(f.horizontalAlignment()) != LXW_ALIGN_NONE)
            lib().format_set_align(format, horizontal(f.horizontalAlignment()));
        lib().format_set_align(format, vertical(f.verticalAlignment()));
    }
    if (f.hasNumberFormat() && !forRule) {
        // A format text wins over an index. Index 0 is the general format and needs no call. The
        // bound keeps the cast to 8 bits from wrapping: 300 becomes 163, where the bare cast would
        // give 44.
        if (!f.numberFormat().isEmpty())
            lib().format_set_num_format(format, keep(f.numberFormat()));
        else if (f.numberFormatIndex() > 0)
            lib().format_set_num_format_index(format, uint8_t(qBound(0, f.numberFormatIndex(), 163)));
    }
    m_formats.insert(key, format);
    return format;
}

bool XlsxWriter::write(int row, int column, const QVariant& value, const Format& format)
{
    lxw_worksheet* sheet = sheetFor(row, column);
    if (!sheet)
        return false;
    // The library counts from 0: cell B3, row 3 and column 2 here, is row 2 and column 1 there.
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    switch (writtenKind(value)) {
    case WrittenKind::Boolean:
        return check(lib().worksheet_write_boolean(sheet, r, c, value.toBool(), formatOf(format)), row, column);
    case WrittenKind::Number: {
        const double number = value.toDouble();
        if (std::isfinite(number))
            return check(lib().worksheet_write_number(sheet, r, c, number, formatOf(format)), row, column);
        // No number a workbook can hold: the error a calculation gives for it, and no cached value.
        return check(lib().worksheet_write_formula_str(sheet, r, c, "#NUM!", formatOf(format), ""), row, column);
    }
    case WrittenKind::DateTime: {
        // An invalid date leaves a blank cell with its format; the library writes nothing for a
        // blank that has no format either.
        if (!isValidDateTime(value))
            return check(lib().worksheet_write_blank(sheet, r, c, formatOf(format)), row, column);
        // A date is stored as a plain number and shows as one unless the format says otherwise, so
        // a format that is not for dates gets a default one. The change is made on a copy; the
        // caller's font, fill and the rest stay.
        Format shown = format;
        if (!format.isDateTimeFormat())
            shown.setNumberFormat(defaultDateFormat(value));
        lxw_datetime dateTime;
        if (libraryDateTime(value, &dateTime))
            return check(lib().worksheet_write_datetime(sheet, r, c, &dateTime, formatOf(shown)), row, column);
        // Beyond the years the library converts: the day number, which some readers still show.
        return check(lib().worksheet_write_number(sheet, r, c, serialOf(value), formatOf(shown)), row, column);
    }
    case WrittenKind::Text:
        break;
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return check(lib().worksheet_write_blank(sheet, r, c, formatOf(format)), row, column);
    return check(lib().worksheet_write_string(sheet, r, c, escapeXlsx(text).toUtf8().constData(), formatOf(format)), row, column);
}

bool XlsxWriter::writeFormula(int row, int column, const CellFormula& formula, const Format& format, const QVariant& result)
{
    // Tested before sheetFor(), so an invalid formula does not move the current row.
    if (!formula.isValid())
        return false;
    lxw_worksheet* sheet = sheetFor(row, column);
    if (!sheet)
        return false;
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    const QByteArray text = formula.formulaText().toUtf8();
    // Looked up once, since the branches below share it. If the lookup fails the formula is
    // written without a format, and check() then returns false.
    lxw_format* shown = formatOf(format);
    // Writes the formula with a text as its cached result; the empty text at the end of the method
    // goes this way too.
    const auto cachedText = [&](const QString& value) {
        return check(lib().worksheet_write_formula_str(sheet, r, c, text.constData(), shown, escapeXlsx(value).toUtf8().constData()),
                     row, column);
    };
    switch (writtenKind(result)) {
    case WrittenKind::Boolean:
        // The library caches no boolean: the text a reader shows for it.
        return cachedText(result.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    case WrittenKind::Number:
    case WrittenKind::DateTime: {
        // A date is cached as its day number, the form in which a cell holds it. A number that is
        // not finite leaves the switch and is treated like a missing result.
        const double number = writtenKind(result) == WrittenKind::Number ? result.toDouble() : serialOf(result);
        if (std::isfinite(number))
            return check(lib().worksheet_write_formula_num(sheet, r, c, text.constData(), shown, number), row, column);
        break;
    }
    case WrittenKind::Text:
        if (result.isValid())
            return cachedText(result.toString());
        break;
    }
    // No result: an empty text is cached, which readers take for none (a number would be a wrong
    // value shown until they recalculate).
    return cachedText(QString());
}

// Unlike XlsxStreamWriter, which holds its ranges until the sheet ends, this passes the range on
// at once, because the library writes cells for it. It therefore has to come before its rows: with
// m_row at 5, the range A2:B4 is refused and the error ends the workbook.
bool XlsxWriter::mergeCells(const CellRange& range)
{
    if (!ok() || m_finished || !Worksheet::canMerge(range, m_merges))
        return false;
    if (!ensureSheet())
        return false;
    if (range.lastRow() < m_row)
        return fail(QStringLiteral("the merged range %1 was given after its rows were written").arg(range.toString()));
    // Merged with no text and no format of its own: the cells written into it keep theirs.
    if (!check(lib().worksheet_merge_range(m_sheet, lxw_row_t(range.firstRow() - 1), lxw_col_t(range.firstColumn() - 1),
                                           lxw_row_t(range.lastRow() - 1), lxw_col_t(range.lastColumn() - 1), "", nullptr),
               range.firstRow(), range.firstColumn()))
        return false;
    // Noted only after the library took it, so that canMerge() can compare later ranges with it.
    // m_row is left as it was.
    m_merges << range;
    return true;
}

// Row 1 only fills the place of a row, so that isValidCell() judges the column. NaN is refused
// beforehand because qBound() could not bring it into range; a width of -3 becomes 0 and 300
// becomes 255.
bool XlsxWriter::setColumnWidth(int column, double width)
{
    if (!ok() || m_finished || !Worksheet::isValidCell(1, column) || !std::isfinite(width))
        return false;
    if (!ensureSheet())
        return false;
    // Excel takes no column wider than 255 characters.
    return check(lib().worksheet_set_column(m_sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), qBound(0.0, width, 255.0),
                                            nullptr),
                 1, column);
}

// Does not look at m_row or change it, so a picture may be placed above the rows already written.
// One that cannot be encoded is an error here, whereas XlsxStreamWriter leaves it out.
bool XlsxWriter::insertImage(int row, int column, const QImage& image)
{
    if (!ok() || m_finished || !Worksheet::isValidCell(row, column) || image.isNull())
        return false;
    if (!ensureSheet())
        return false;
    const QByteArray png = EmbeddedImage::toPng(image);
    if (png.isEmpty())
        return fail(QStringLiteral("%1: the picture cannot be encoded").arg(cellReferenceText(row, column)));
    // The library anchors pictures by rows and columns counted from 0, and copies the bytes.
    return check(lib().worksheet_insert_image_buffer(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                                     reinterpret_cast<const unsigned char*>(png.constData()), size_t(png.size())),
                 row, column);
}

bool XlsxWriter::addConditionalFormatting(const ConditionalFormatting& formatting)
{
    if (!ok() || m_finished || !Worksheet::isValidFormatting(formatting))
        return false;
    if (!ensureSheet())
        return false;
    for (const ConditionalFormatting::Rule& rule : formatting.rules()) {
        // Zeroed for each rule, so that no setting of the rule before it carries over.
        lxw_conditional_format options{};
        options.type = LXW_CONDITIONAL_TYPE_CELL;
        options.criteria = criteria(rule.type);
        // The operand as it was given (the library takes off a leading "=").
        options.value_string = const_cast<char*>(keep(rule.formula1));
        // Null for a rule without a format. Should the lookup fail, the check() in the loop below
        // returns false.
        options.format = formatOf(rule.format, true);
        options.stop_if_true = rule.stopIfTrue;
        // The library takes one range per call: two rules over three ranges make six calls. If one
        // fails, the earlier ones stay in the sheet, but the recorded error keeps finish() from
        // committing it.
        for (const CellRange& r : formatting.ranges())
            if (!check(lib().worksheet_conditional_format_range(m_sheet, lxw_row_t(r.firstRow() - 1), lxw_col_t(r.firstColumn() - 1),
                                                                lxw_row_t(r.lastRow() - 1), lxw_col_t(r.lastColumn() - 1), &options),
                       r.firstRow(), r.firstColumn()))
                return false;
    }
    return true;
}

// After a success a further call returns true and does nothing; after a failure it returns false
// at ok(), so the workbook is closed only once.
bool XlsxWriter::finish()
{
    if (m_finished)
        return ok();
    if (!ok())
        return false;
    if (!ensureSheet())
        return false;
    // Closing writes the package and frees the workbook, whatever it returns.
    lib().clearSystemError();
    const lxw_error closed = lib().workbook_close(m_book);
    // The pointer is dead from here on; cleared, it keeps the destructor from freeing the workbook
    // a second time.
    m_book = nullptr;
    // Taken right after closing, before other calls can overwrite it. It was cleared just before,
    // so an error left by something earlier is not blamed for this.
    const QString systemReason = WriteFailure::reason(lib().systemError());
    // The system's reason is used only for errors that stem from the system; for others the
    // library's own text is the right one.
    if (closed != LXW_NO_ERROR)
        return fail(cannotWrite(systemReason.isEmpty() || !isSystemFailure(closed) ? errorText(closed) : systemReason));
    // The library assembles each part in a temporary file and does not look at what those writes
    // took: on a device that takes no more it packs what was written and reports success.
    const QString cutShort = XlsxPackage(m_output->temporaryPath()).checkEveryPart();
    // The system's reason goes first here although closing reported success: it tells why the part
    // is short, while cutShort only tells that it is.
    if (!cutShort.isEmpty())
        return fail(cannotWrite(systemReason.isEmpty() ? cutShort : systemReason));
    QString error;
    // Comes last, as this replaces the target: a package that failed one of the checks above
    // leaves the older file as it was.
    if (!m_output->commit(&error))
        return fail(cannotWrite(error));
    m_finished = true;
    return true;
}

}
