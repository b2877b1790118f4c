#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace QXlsx {

// Debian's libxlsxwriter, loaded once into a link-map namespace of its own and called through the
// addresses looked up there. Its zip code is the system's minizip, whose function names QuaZip's
// library exports too: in the process's global symbol scope each library would take the other's
// (libxlsxwriter handing a file name to QuaZip's zipOpen, which reads it as a Qt device). In its
// own namespace it also has a C library of its own, whose numeric locale stays "C", so a decimal
// point is written as a point whatever locale the application set.
class XlsxWriterLibrary
{
public:
    static const XlsxWriterLibrary& instance();

    bool loaded() const { return m_handle != nullptr; }
    // Why it could not be loaded.
    QString error() const { return m_error; }
    // The system's error number as the library's own C library keeps it (its errno, apart from
    // ours), so that a failed write can say what the system said; 0 where it cannot be read.
    int systemError() const { return m_errno ? *m_errno() : 0; }
    void clearSystemError() const
    {
        if (m_errno)
            *m_errno() = 0;
    }

    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_validate_sheet_name) workbook_validate_sheet_name = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_workbook_free) lxw_workbook_free = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_italic) format_set_italic = nullptr;
    decltype(&::format_set_underline) format_set_underline = nullptr;
    decltype(&::format_set_font_strikeout) format_set_font_strikeout = nullptr;
    decltype(&::format_set_font_size) format_set_font_size = nullptr;
    decltype(&::format_set_font_name) format_set_font_name = nullptr;
    decltype(&::format_set_font_color) format_set_font_color = nullptr;
    decltype(&::format_set_bg_color) format_set_bg_color = nullptr;
    decltype(&::format_set_align) format_set_align = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::format_set_num_format_index) format_set_num_format_index = nullptr;
    decltype(&::worksheet_activate) worksheet_activate = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_write_formula_num) worksheet_write_formula_num = nullptr;
    decltype(&::worksheet_write_formula_str) worksheet_write_formula_str = nullptr;
    decltype(&::worksheet_insert_image_buffer) worksheet_insert_image_buffer = nullptr;
    decltype(&::worksheet_conditional_format_range) worksheet_conditional_format_range = nullptr;

private:
    XlsxWriterLibrary();

    void* m_handle = nullptr;
    QString m_error;
    int* (*m_errno)() = nullptr;
};

}
