// A spreadsheet document (".vevedu") opened from outside, as "Open (VeVedu)" opens it: read,
// placed into the editor's grid with its pictures, merged regions and formats, every formula
// calculated; then written again and saved as the editor does. What the editor saves, it opens.
#include "editors/spreadsheet/SheetDocumentFile.h"
#include "editors/spreadsheet/spreadSheet.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QTableWidget>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static spreadSheet* sheet = new spreadSheet; // one editor, as the program keeps one
    const QString file = FuzzSupport::writeInput(data, size, QStringLiteral(".vevedu"));
    if (!sheet->loadFromFile(file))
        return 0;
    SheetDocumentFile::toJson(sheet->table, sheet->conditionalFormats);
    if (sheet->saveToFile(file + QStringLiteral(".saved")) && !sheet->loadFromFile(file + QStringLiteral(".saved")))
        std::abort();
    return 0;
}
