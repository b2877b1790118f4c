#include "libs/xlsx/XlsxWriter.h"

#include "editors/shared/EmbeddedImage.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/Worksheet.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <dlfcn.h>

#include <type_traits>

#include <list>

namespace QXlsx::XlsxWriter {

namespace {

// libxlsxwriter's own zip code is minizip, whose function names QuaZip's library exports too; in the
// process's global symbol scope QuaZip's would win and take libxlsxwriter's file names for Qt
// devices. So the library is loaded into a link-map namespace of its own, where it finds its own
// minizip, and called through the addresses looked up there.
class Library
{
public:
    static Library& instance()
    {
        static Library library;
        return library;
    }
    bool loaded() const { return m_handle != nullptr; }
    QString error() const { return m_error; }

    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_italic) format_set_italic = nullptr;
    decltype(&::format_set_underline) format_set_underline = nullptr;
    decltype(&::format_set_font_strikeout) format_set_font_strikeout = nullptr;
    decltype(&::format_set_font_size) format_set_font_size = nullptr;
    decltype(&::format_set_font_name) format_set_font_name = nullptr;
    decltype(&::format_set_font_color) format_set_font_color = nullptr;
    decltype(&::format_set_bg_color) format_set_bg_color = nullptr;
    decltype(&::format_set_fg_color) format_set_fg_color = nullptr;
    decltype(&::format_set_align) format_set_align = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::format_set_num_format_index) format_set_num_format_index = nullptr;
    decltype(&::worksheet_activate) worksheet_activate = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_write_formula_str) worksheet_write_formula_str = nullptr;
    decltype(&::worksheet_write_formula_num) worksheet_write_formula_num = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_insert_image_buffer) worksheet_insert_image_buffer = nullptr;
    decltype(&::worksheet_conditional_format_range) worksheet_conditional_format_range = nullptr;

private:
    Library()
    {
        for (const char* name : {ZANTOR_XLSXWRITER_SONAME, "libxlsxwriter.so"}) {
            m_handle = dlmopen(LM_ID_NEWLM, name, RTLD_NOW | RTLD_LOCAL);
            if (m_handle)
                break;
            m_error = QString::fromLocal8Bit(dlerror());
        }
        if (!m_handle)
            return;
        bool all = true;
        const auto find = [&](auto& pointer, const char* symbol) {
            pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(m_handle, symbol));
            all = all && pointer;
        };
        find(workbook_new, "workbook_new");
        find(workbook_add_worksheet, "workbook_add_worksheet");
        find(workbook_add_format, "workbook_add_format");
        find(workbook_close, "workbook_close");
        find(lxw_strerror, "lxw_strerror");
        find(format_set_bold, "format_set_bold");
        find(format_set_italic, "format_set_italic");
        find(format_set_underline, "format_set_underline");
        find(format_set_font_strikeout, "format_set_font_strikeout");
        find(format_set_font_size, "format_set_font_size");
        find(format_set_font_name, "format_set_font_name");
        find(format_set_font_color, "format_set_font_color");
        find(format_set_bg_color, "format_set_bg_color");
        find(format_set_fg_color, "format_set_fg_color");
        find(format_set_align, "format_set_align");
        find(format_set_num_format, "format_set_num_format");
        find(format_set_num_format_index, "format_set_num_format_index");
        find(worksheet_activate, "worksheet_activate");
        find(worksheet_merge_range, "worksheet_merge_range");
        find(worksheet_write_formula_str, "worksheet_write_formula_str");
        find(worksheet_write_formula_num, "worksheet_write_formula_num");
        find(worksheet_write_boolean, "worksheet_write_boolean");
        find(worksheet_write_number, "worksheet_write_number");
        find(worksheet_write_blank, "worksheet_write_blank");
        find(worksheet_write_string, "worksheet_write_string");
        find(worksheet_insert_image_buffer, "worksheet_insert_image_buffer");
        find(worksheet_conditional_format_range, "worksheet_conditional_format_range");
        if (!all) {
            m_error = QStringLiteral("libxlsxwriter lacks a function this program calls");
            m_handle = nullptr; // a namespace is never unloaded: the library stays mapped, unused
        }
    }

    void* m_handle = nullptr;
    QString m_error;
};


Library& lib()
{
    return Library::instance();
}

lxw_color_t rgb(const QColor& c)
{
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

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

// The library's formats, made once per distinct look and owned by its workbook.
class Formats
{
public:
    explicit Formats(lxw_workbook* book)
        : m_book(book)
    {
    }

    lxw_format* get(const Format& f, bool forRule = false)
    {
        if (f.isEmpty())
            return nullptr;
        const QString key = f.key() + (forRule ? QStringLiteral("|rule") : QString());
        if (lxw_format* known = m_made.value(key))
            return known;
        lxw_format* format = lib().workbook_add_format(m_book);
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
        if (f.patternBackgroundColor().isValid())
            lib().format_set_bg_color(format, rgb(f.patternBackgroundColor()));
        if (f.fillPattern() == Format::PatternOther && f.patternForegroundColor().isValid())
            lib().format_set_fg_color(format, rgb(f.patternForegroundColor()));
        if (f.hasAlignment() && !forRule) {
            if (horizontal(f.horizontalAlignment()) != LXW_ALIGN_NONE)
                lib().format_set_align(format, horizontal(f.horizontalAlignment()));
            lib().format_set_align(format, vertical(f.verticalAlignment()));
        }
        if (f.hasNumberFormat() && !forRule) {
            if (!f.numberFormat().isEmpty())
                lib().format_set_num_format(format, keep(f.numberFormat()));
            else if (f.numberFormatIndex() > 0)
                lib().format_set_num_format_index(format, uint8_t(qBound(0, f.numberFormatIndex(), 255)));
        }
        m_made.insert(key, format);
        return format;
    }

    // Texts the library keeps a pointer to until the workbook is closed.
    const char* keep(const QString& text)
    {
        m_texts.push_back(text.toUtf8());
        return m_texts.back().constData();
    }

private:
    lxw_workbook* m_book;
    QHash<QString, lxw_format*> m_made;
    std::list<QByteArray> m_texts;
};

QString errorText(lxw_error e)
{
    return QString::fromUtf8(lib().lxw_strerror(e));
}

}

bool write(const Workbook& workbook, const QString& fileName, QString* error)
{
    if (!lib().loaded()) {
        *error = lib().error();
        return false;
    }
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* book = lib().workbook_new(path.constData());
    if (!book) {
        *error = QStringLiteral("cannot create the workbook");
        return false;
    }
    Formats formats(book);
    std::list<QByteArray> pictures; // the library reads them at close
    lxw_error failure = LXW_NO_ERROR;
    const auto check = [&](lxw_error e) {
        if (e != LXW_NO_ERROR && failure == LXW_NO_ERROR)
            failure = e;
    };
    for (int i = 0; i < workbook.sheetCount(); ++i) {
        const AbstractSheet* abstract = workbook.sheet(i);
        if (abstract->sheetType() != AbstractSheet::ST_WorkSheet)
            continue;
        const auto* sheet = static_cast<const Worksheet*>(abstract);
        lxw_worksheet* ws = lib().workbook_add_worksheet(book, formats.keep(sheet->sheetName()));
        if (!ws) {
            *error = QStringLiteral("cannot add the sheet %1").arg(sheet->sheetName());
            lib().workbook_close(book);
            return false;
        }
        if (i == workbook.activeSheetIndex())
            lib().worksheet_activate(ws);
        // Merged first: the library blanks a merged range, and the top-left cell written after it
        // keeps its value.
        for (const CellRange& r : sheet->mergedCells())
            check(lib().worksheet_merge_range(ws, lxw_row_t(r.firstRow() - 1), lxw_col_t(r.firstColumn() - 1),
                                        lxw_row_t(r.lastRow() - 1), lxw_col_t(r.lastColumn() - 1), "", nullptr));
        for (const auto& [key, cell] : sheet->cells()) {
            const lxw_row_t row = lxw_row_t(key.first - 1);
            const lxw_col_t col = lxw_col_t(key.second - 1);
            lxw_format* format = formats.get(cell->format());
            if (cell->hasFormula()) {
                const QByteArray formula = cell->formula().formulaText().toUtf8();
                const QVariant result = sheet->formulaResult(key.first, key.second);
                if (result.typeId() == QMetaType::QString)
                    check(lib().worksheet_write_formula_str(ws, row, col, formula.constData(), format,
                                                      result.toString().toUtf8().constData()));
                else
                    check(lib().worksheet_write_formula_num(ws, row, col, formula.constData(), format, result.toDouble()));
                continue;
            }
            const QVariant v = cell->value();
            switch (v.typeId()) {
            case QMetaType::Bool:
                check(lib().worksheet_write_boolean(ws, row, col, v.toBool(), format));
                break;
            case QMetaType::Double:
                check(lib().worksheet_write_number(ws, row, col, v.toDouble(), format));
                break;
            default: {
                const QString text = v.toString();
                if (text.isEmpty())
                    check(lib().worksheet_write_blank(ws, row, col, format));
                else
                    check(lib().worksheet_write_string(ws, row, col, text.toUtf8().constData(), format));
            }
            }
        }
        for (const Worksheet::Picture& picture : sheet->pictures()) {
            pictures.push_back(EmbeddedImage::toPng(picture.image));
            const QByteArray& png = pictures.back();
            if (png.isEmpty())
                continue;
            // The library anchors pictures by rows and columns counted from 0.
            check(lib().worksheet_insert_image_buffer(ws, lxw_row_t(picture.row - 1), lxw_col_t(picture.column - 1),
                                                reinterpret_cast<const unsigned char*>(png.constData()), size_t(png.size())));
        }
        for (const ConditionalFormatting& cf : sheet->conditionalFormattings()) {
            for (const ConditionalFormatting::Rule& rule : cf.rules()) {
                lxw_conditional_format options = {};
                options.type = LXW_CONDITIONAL_TYPE_CELL;
                options.criteria = criteria(rule.type);
                bool numeric = false;
                const double number = rule.formula1.toDouble(&numeric);
                if (numeric)
                    options.value = number;
                else
                    options.value_string = const_cast<char*>(formats.keep(rule.formula1));
                options.format = formats.get(rule.format, true);
                options.stop_if_true = rule.stopIfTrue;
                for (const CellRange& r : cf.ranges())
                    check(lib().worksheet_conditional_format_range(ws, lxw_row_t(r.firstRow() - 1), lxw_col_t(r.firstColumn() - 1),
                                                             lxw_row_t(r.lastRow() - 1), lxw_col_t(r.lastColumn() - 1),
                                                             &options));
            }
        }
    }
    const lxw_error closed = lib().workbook_close(book);
    if (failure != LXW_NO_ERROR) {
        *error = errorText(failure);
        return false;
    }
    if (closed != LXW_NO_ERROR) {
        *error = errorText(closed);
        return false;
    }
    return true;
}

}
