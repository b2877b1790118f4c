/*
 * Builds spreadsheet files that are extreme in one respect, such as a range, a nesting depth, a
 * picture size or a cell count. JSON documents mostly go through one helper that serialises a cell
 * array. Workbooks are zip packages whose parts are writer functions, so a part can be streamed
 * instead of held in memory. The public function creates the folder, writes the files one after
 * another and returns a list that pairs a readable name with a path and a format flag. The two
 * biggest files are made only on request.
 */
#include "tests/editors/spreadsheet/HostileSheets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <functional>

namespace HostileSheets {

namespace {

const QByteArray mainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray packageNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// The whole JSON text is built in memory before it is written, so this suits small cell lists; the
// million-rule document below is streamed by hand instead.
void writeDocument(const QString& file, const QJsonArray& cells)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject{{"version", "1.0"}, {"cells", cells}}).toJson(QJsonDocument::Compact));
}

// A package of parts, each given whole or made by a function that writes it piece by piece.
using Part = std::function<void(QIODevice&)>;

void writePackage(const QString& file, const QList<QPair<QString, Part>>& parts)
{
    QuaZip zip(file);
    zip.open(QuaZip::mdCreate);
    // One entry is open at a time, because QuaZip writes entries in sequence: the entry must be
    // closed before the next one opens.
    for (const auto& [name, write] : parts) {
        QuaZipFile entry(&zip);
        entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
        write(entry);
        entry.close();
    }
    // Closing writes the zip's central directory, without which readers cannot find the entries.
    zip.close();
}

// The lambda keeps its own copy of the array, so a temporary may be passed: the writer runs later,
// inside writePackage.
Part bytes(const QByteArray& b)
{
    return [b](QIODevice& d) { d.write(b); };
}

// A one-sheet workbook around the given sheet part; extra parts follow.
void writeWorkbook(const QString& file, const Part& sheet, const QList<QPair<QString, Part>>& extra = {})
{
    // A reader gets to the sheet by a chain: _rels/.rels leads to xl/workbook.xml, whose sheet
    // names rId1, which the workbook's own .rels resolves to worksheets/sheet1.xml. Ids are local
    // to their .rels part, so rId1 can be used again in the others.
    QList<QPair<QString, Part>> parts{
        {"[Content_Types].xml", bytes("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>")},
        {"_rels/.rels", bytes("<Relationships xmlns=\"" + packageNs + "\"><Relationship Id=\"rId1\" Type=\"" + relNs
                              + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")},
        {"xl/workbook.xml", bytes("<workbook xmlns=\"" + mainNs + "\" xmlns:r=\"" + relNs
                                  + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")},
        {"xl/_rels/workbook.xml.rels", bytes("<Relationships xmlns=\"" + packageNs + "\"><Relationship Id=\"rId1\" Type=\""
                                             + relNs + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>")},
        {"xl/worksheets/sheet1.xml", sheet}};
    // Extra parts must not reuse one of the five names above, or the package would hold two
    // entries with the same name.
    writePackage(file, parts + extra);
}

// Both arguments are pasted in unescaped, so they must already be well-formed XML. The second is
// for elements that follow sheetData, such as a drawing; its r:id works because the prefix is
// declared on the root.
QByteArray sheetXml(const QByteArray& data, const QByteArray& after = {})
{
    return "<worksheet xmlns=\"" + mainNs + "\" xmlns:r=\"" + relNs + "\"><sheetData>" + data + "</sheetData>" + after
        + "</worksheet>";
}

QByteArray onePixelPng()
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to take it from.
    pixel.save(&buffer, "PNG");
    return png;
}

}

QList<Input> write(const QString& folder, bool withLarge)
{
    QDir().mkpath(folder);
    const auto at = [&](const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    QList<Input> inputs;

    // A checkerboard of 2600 cells: (0,0) gets the formula, (0,1) the value "1", (1,0) the value
    // "26". JSON rows and columns count from 0, so A1:Z100 is rows 0-99 and columns 0-25, the
    // whole grid. Each of the 1300 formulas therefore includes its own cell and all the other
    // formulas.
    QJsonArray full;
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 26; ++c)
            full.append((r + c) % 2 == 0 ? QJsonObject{{"row", r}, {"col", c}, {"formula", "=SUM(A1:Z100)"}}
                                         : QJsonObject{{"row", r}, {"col", c}, {"value", QString::number(r * 26 + c)}});
    writeDocument(at("full-grid.vevedu"), full);
    inputs << Input{QStringLiteral("a full grid, half of it =SUM(A1:Z100)"), at("full-grid.vevedu"), false};

    // The range ends at the largest 32-bit int, yet only A2, A3 and A4 hold values, adding up to
    // 6. Walking it row by row takes about two billion steps, and an int counter stepped past the
    // last row would overflow.
    writeDocument(at("huge-range.vevedu"),
                  {QJsonObject{{"row", 0}, {"col", 0}, {"formula", "=SUM(A2:A2147483647)"}},
                   QJsonObject{{"row", 1}, {"col", 0}, {"value", "1"}}, QJsonObject{{"row", 2}, {"col", 0}, {"value", "2"}},
                   QJsonObject{{"row", 3}, {"col", 0}, {"value", "3"}}});
    inputs << Input{QStringLiteral("=SUM(A2:A2147483647) in a document"), at("huge-range.vevedu"), false};

    QString nested = QStringLiteral("1");
    // Each pass wraps the text so far: two passes give IF(A2>0,IF(A2>0,1,0),0). A level adds 11
    // characters, so 5000 of them make about 55,000. A2 holds 1, so the condition is true at every
    // level and the result lies at the innermost one.
    for (int i = 0; i < 5000; ++i)
        nested = QStringLiteral("IF(A2>0,%1,0)").arg(nested);
    writeDocument(at("nested-if.vevedu"), {QJsonObject{{"row", 0}, {"col", 0}, {"formula", "=" + nested}},
                                           QJsonObject{{"row", 1}, {"col", 0}, {"value", "1"}}});
    inputs << Input{QStringLiteral("IF nested 5000 deep (50 KB)"), at("nested-if.vevedu"), false};

    const QString pixel = QString::fromLatin1(onePixelPng().toBase64());
    QJsonArray large;
    // The stored data is a single pixel, but a 32-bit image at the recorded size would need 20000
    // x 20000 x 4 bytes, 1.6 GB, and ten of them 16 GB.
    for (int i = 0; i < 10; ++i)
        large.append(QJsonObject{{"row", i}, {"col", 0}, {"value", ""},
                                 {"image", QJsonObject{{"data", pixel}, {"offsetX", 0}, {"offsetY", 0}, {"width", 20000}, {"height", 20000}}}});
    writeDocument(at("huge-pictures.vevedu"), large);
    inputs << Input{QStringLiteral("ten 1-pixel pictures recorded at 20000 x 20000"), at("huge-pictures.vevedu"), false};

    // The first picture sits in the last cell of a 100 x 26 grid, so adding any positive cell
    // position to its offsetX exceeds an int. Its sizes of 1e300 and -1e300 do not fit an int at
    // all, and C++ leaves such a conversion undefined. The second uses the keys x and y in place
    // of offsetX and offsetY.
    writeDocument(at("int-limits.vevedu"),
                  {QJsonObject{{"row", 99}, {"col", 25}, {"value", "far"},
                               {"image", QJsonObject{{"data", pixel}, {"offsetX", 2147483647.0}, {"offsetY", -2147483648.0},
                                                     {"width", 1e300}, {"height", -1e300}}}},
                   QJsonObject{{"row", 0}, {"col", 0}, {"value", "legacy"},
                               {"image", QJsonObject{{"data", pixel}, {"x", -2147483648.0}, {"y", 2147483647.0},
                                                     {"width", 4}, {"height", 4}}}}});
    inputs << Input{QStringLiteral("picture positions and sizes at the int limits"), at("int-limits.vevedu"), false};

    // The same range as in the document above; in the XML a formula has no leading "=", and A1
    // carries no stored result.
    writeWorkbook(at("huge-range.xlsx"),
                  bytes(sheetXml("<row r=\"1\"><c r=\"A1\"><f>SUM(A2:A2147483647)</f></c></row>"
                                 "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"3\"><c r=\"A3\"><v>2</v></c></row>"
                                 "<row r=\"4\"><c r=\"A4\"><v>3</v></c></row>")));
    inputs << Input{QStringLiteral("=SUM(A2:A2147483647) in a workbook"), at("huge-range.xlsx"), true};

    {
        // Decoded, the picture takes 5700 x 5700 x 4 bytes, about 124 MiB; one decoded copy per
        // anchor would come to nearly 5 GiB. The block releases the image before the next files
        // are made.
        QImage big(5700, 5700, QImage::Format_RGB32);
        big.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Quality 0 asks for the strongest PNG compression, which shrinks a single colour to very
        // little.
        big.save(&buffer, "PNG", 0);
        QByteArray anchors;
        // Anchors fill row 0 from column 0 to 25, then go on in row 1: number 26 lands in column
        // 0, number 39 in column 13. All of them embed the same rId1.
        for (int i = 0; i < 40; ++i)
            anchors += "<xdr:oneCellAnchor><xdr:from><xdr:col>" + QByteArray::number(i % 26) + "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>"
                + QByteArray::number(i / 26) + "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"9525\" cy=\"9525\"/>"
                  "<xdr:pic><xdr:blipFill><a:blip r:embed=\"rId1\"/></xdr:blipFill></xdr:pic><xdr:clientData/></xdr:oneCellAnchor>";
        // The sheet's rId1 leads to drawing1.xml, and the drawing's rId1 to image1.png. Targets
        // are relative to the folder of the part that owns the .rels, hence the "../".
        writeWorkbook(at("anchored-40.xlsx"), bytes(sheetXml("", "<drawing r:id=\"rId1\"/>")),
                      {{"xl/worksheets/_rels/sheet1.xml.rels",
                        bytes("<Relationships xmlns=\"" + packageNs + "\"><Relationship Id=\"rId1\" Type=\"" + relNs
                              + "/drawing\" Target=\"../drawings/drawing1.xml\"/></Relationships>")},
                       {"xl/drawings/drawing1.xml",
                        bytes("<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                              "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"" + relNs + "\">"
                              + anchors + "</xdr:wsDr>")},
                       {"xl/drawings/_rels/drawing1.xml.rels",
                        bytes("<Relationships xmlns=\"" + packageNs + "\"><Relationship Id=\"rId1\" Type=\"" + relNs
                              + "/image\" Target=\"../media/image1.png\"/></Relationships>")},
                       {"xl/media/image1.png", bytes(png)}});
    }
    inputs << Input{QStringLiteral("one 5700 x 5700 picture anchored 40 times"), at("anchored-40.xlsx"), true};

    // With t="s" the cell's value is an index into the shared strings. The table has one entry,
    // index 0, so 7 points past its end.
    writeWorkbook(at("bad-shared-string.xlsx"),
                  bytes(sheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>")),
                  {{"xl/sharedStrings.xml", bytes("<sst xmlns=\"" + mainNs + "\"><si><t>only</t></si></sst>")}});
    inputs << Input{QStringLiteral("a shared string beyond the table"), at("bad-shared-string.xlsx"), true};

    if (withLarge) {
        // 150 000 rows of 26 numbers: 3.9 million cells, about 8 MB packed.
        writeWorkbook(at("many-cells.xlsx"), [](QIODevice& d) {
            d.write("<worksheet xmlns=\"" + mainNs + "\"><sheetData>");
            QByteArray row;
            // Rows are written as they are built, so only one is in memory at a time. The
            // remainder keeps numbers to five digits at most: A1 holds 26, and A3846 holds 99996 %
            // 99991 = 5.
            for (int r = 1; r <= 150000; ++r) {
                row = "<row r=\"" + QByteArray::number(r) + "\">";
                for (int c = 0; c < 26; ++c)
                    row += "<c r=\"" + QByteArray(1, char('A' + c)) + QByteArray::number(r) + "\"><v>"
                        + QByteArray::number((r * 26 + c) % 99991) + "</v></c>";
                d.write(row + "</row>");
            }
            d.write("</sheetData></worksheet>");
        });
        inputs << Input{QStringLiteral("3.9 million cells (8 MB)"), at("many-cells.xlsx"), true};

        // A million conditional formats, just under the document's 128 MiB.
        QFile rules(at("million-rules.vevedu"));
        rules.open(QIODevice::WriteOnly);
        rules.write("{\"version\":\"1.0\",\"cells\":[],\"conditionalFormats\":[");
        // The conditions run from B1<0 to B100<0 and then repeat, so i = 100 gives B1<0 again. The
        // comma goes before all but the first, which keeps the JSON array valid.
        for (int i = 0; i < 1000000; ++i)
            rules.write((i > 0 ? "," : "") + QByteArray("{\"condition\":\"B") + QByteArray::number(i % 100 + 1) + "<0\",\"fontColor\":\"#ff0000\",\"bgColor\":\"#ffffff\",\"bold\":true,"
                          "\"italic\":false,\"replaceContent\":false,\"replaceText\":\"\"}");
        rules.write("]}");
        // Closing flushes the buffered tail, so the size read next is the full one; the shift by
        // 20 turns bytes into whole MiB, rounded down.
        rules.close();
        inputs << Input{QStringLiteral("a million conditional formats (%1 MiB)").arg(QFileInfo(rules).size() >> 20),
                        at("million-rules.vevedu"), false};
    }
    return inputs;
}

}
