/*
 * Loads libxlsxwriter at run time and fills a set of function pointers by symbol name. The single
 * object is built on the first call of instance(); its constructor tries two library names in
 * turn, then looks up the functions and collects the names it cannot find. Either the whole set
 * was found or loaded() answers false, so callers check loaded() before they call through a
 * pointer, and read error() when it is false.
 */
#include "libs/xlsx/XlsxWriterLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace QXlsx {

const XlsxWriterLibrary& XlsxWriterLibrary::instance()
{
    // Built once, even when several threads arrive together; a load that failed is not tried again
    // in this process.
    static const XlsxWriterLibrary library;
    return library;
}

XlsxWriterLibrary::XlsxWriterLibrary()
{
    // The loop stops at the first name that loads, since another LM_ID_NEWLM call would open a
    // further namespace. If only the second name loads, m_error still holds the message of the
    // first: loaded() decides, not an empty error().
    for (const char* name : {ZANTOR_XLSXWRITER_SONAME, "libxlsxwriter.so"}) {
        // RTLD_NOW makes an unresolved function fail here, not in the middle of writing a
        // workbook.
        m_handle = dlmopen(LM_ID_NEWLM, name, RTLD_NOW | RTLD_LOCAL);
        if (m_handle)
            break;
        m_error = QString::fromLocal8Bit(dlerror());
    }
    if (!m_handle)
        return;
    QStringList missing;
    // decltype(pointer) is a reference here; without it the cast yields the member's own function
    // pointer type, taken from xlsxwriter.h.
    const auto find = [&](auto& pointer, const char* symbol) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(m_handle, symbol));
        if (!pointer)
            missing << QString::fromLatin1(symbol);
    };
    find(workbook_new_opt, "workbook_new_opt");
    find(workbook_add_worksheet, "workbook_add_worksheet");
    find(workbook_validate_sheet_name, "workbook_validate_sheet_name");
    find(workbook_add_format, "workbook_add_format");
    find(workbook_close, "workbook_close");
    find(lxw_workbook_free, "lxw_workbook_free");
    find(lxw_strerror, "lxw_strerror");
    find(format_set_bold, "format_set_bold");
    find(format_set_italic, "format_set_italic");
    find(format_set_underline, "format_set_underline");
    find(format_set_font_strikeout, "format_set_font_strikeout");
    find(format_set_font_size, "format_set_font_size");
    find(format_set_font_name, "format_set_font_name");
    find(format_set_font_color, "format_set_font_color");
    find(format_set_bg_color, "format_set_bg_color");
    find(format_set_align, "format_set_align");
    find(format_set_num_format, "format_set_num_format");
    find(format_set_num_format_index, "format_set_num_format_index");
    find(worksheet_activate, "worksheet_activate");
    find(worksheet_merge_range, "worksheet_merge_range");
    find(worksheet_set_column, "worksheet_set_column");
    find(worksheet_write_number, "worksheet_write_number");
    find(worksheet_write_string, "worksheet_write_string");
    find(worksheet_write_boolean, "worksheet_write_boolean");
    find(worksheet_write_datetime, "worksheet_write_datetime");
    find(worksheet_write_blank, "worksheet_write_blank");
    find(worksheet_write_formula_num, "worksheet_write_formula_num");
    find(worksheet_write_formula_str, "worksheet_write_formula_str");
    find(worksheet_insert_image_buffer, "worksheet_insert_image_buffer");
    find(worksheet_conditional_format_range, "worksheet_conditional_format_range");
    // glibc's errno of the calling thread, in the namespace's C library; not needed to write.
    m_errno = reinterpret_cast<int* (*)()>(dlsym(m_handle, "__errno_location"));
    if (!missing.isEmpty()) {
        m_error = QStringLiteral("libxlsxwriter lacks %1").arg(missing.join(QLatin1String(", ")));
        m_handle = nullptr; // a namespace is never unloaded: the library stays mapped, unused
    }
}

}
