/*
 * Fills a Workbook from a package by following relationships: from the package to the workbook
 * part, from there to theme, styles and sheets, and from a sheet to its drawings. read() drives
 * this and readCells streams one sheet through callbacks, while the cell count, the highest string
 * index and the picture budget run on across all sheets. Shared strings are looked up last, when
 * it is known which ones the cells name. Failure is a false return with the reason in *error,
 * where an error of the package itself goes before any other.
 */
#include "libs/xlsx/WorkbookReader.h"

#include "editors/shared/EmbeddedImage.h"
#include "libs/xlsx/ReadOptions.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/StyleSheetReader.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxPackage.h"
#include "libs/xlsx/XmlText.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace QXlsx::WorkbookReader {

namespace {

// The id attributes are looked up by namespace, so the prefix a file uses for them does not
// matter.
const QLatin1String relationshipNs("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

struct Relationship
{
    QString type;   // the last segment of the type URI ("worksheet", "styles", ...)
    QString target; // resolved part name
};

// Maps the relationship ids of one part to their targets; an empty part name asks for those of the
// package itself. A type ending in "/relationships/worksheet" is kept as "worksheet". Without any
// relationships the map is empty, and lookups in it give an empty type that matches nothing.
QHash<QString, Relationship> readRelationships(XlsxPackage& package, const QString& part)
{
    QHash<QString, Relationship> rels;
    const QByteArray xml = package.read(relationshipsPartName(part));
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = reader.attributes();
            // External targets lie outside the package and cannot be resolved to a part.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            const QString type = a.value(QLatin1String("Type")).toString();
            rels.insert(a.value(QLatin1String("Id")).toString(),
                        {type.mid(type.lastIndexOf(QLatin1Char('/')) + 1),
                         resolvePartName(part, a.value(QLatin1String("Target")).toString())});
        }
    }
    return rels;
}

// The pictures of a workbook, each decoded once (a picture anchored forty times is one picture),
// within a budget of pixels for the whole workbook; a null image stands for one left out.
class PictureCache
{
public:
    explicit PictureCache(qint64 budget)
        : m_budget(budget)
    {
    }

    // Null images are remembered too, so a picture that was left out is not tried again at its
    // next anchor.
    QImage picture(XlsxPackage& package, const QString& part)
    {
        const auto known = m_images.constFind(part);
        if (known != m_images.constEnd())
            return *known;
        // One that would not fit what is left of the budget is not decoded at all.
        const QImage image = EmbeddedImage::fromBytes(package.read(part), nullptr, m_budget);
        // A picture of 200 by 100 pixels takes 20000 from the budget; a null image has no size and
        // takes nothing.
        m_budget -= qint64(image.width()) * image.height();
        m_images.insert(part, image);
        return image;
    }

private:
    qint64 m_budget;
    QHash<QString, QImage> m_images;
};

// Pictures of one drawing part, anchored at the cell of their top-left corner (from 1).
void readPictures(XlsxPackage& package, const QString& drawingPart, Worksheet& sheet, const ReadOptions& options,
                  PictureCache& pictures)
{
    const QByteArray xml = package.read(drawingPart);
    if (xml.isEmpty())
        return;
    // A picture names its image by an id that only this drawing's own relationships can resolve.
    const QHash<QString, Relationship> rels = readRelationships(package, drawingPart);
    QXmlStreamReader reader(xml);
    // An anchor's "to" corner has "row" and "col" elements as well; inFrom keeps them from
    // overwriting the top-left one.
    bool inAnchor = false, inFrom = false;
    int row = -1, column = -1;
    QString embed;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            if (name == QLatin1String("twoCellAnchor") || name == QLatin1String("oneCellAnchor")) {
                inAnchor = true;
                // Reset for each anchor, so one without a "from" corner or an image does not
                // inherit those of the anchor before it.
                row = column = -1;
                embed.clear();
            } else if (inAnchor && name == QLatin1String("from")) {
                inFrom = true;
            } else if (inFrom && name == QLatin1String("row")) {
                // Reading the text moves the reader on to the closing tag of "row", so the loop
                // carries on behind it.
                row = reader.readElementText().trimmed().toInt();
            } else if (inFrom && name == QLatin1String("col")) {
                column = reader.readElementText().trimmed().toInt();
            } else if (inAnchor && name == QLatin1String("blip")) {
                embed = reader.attributes().value(relationshipNs, QLatin1String("embed")).toString();
            }
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("from")) {
                inFrom = false;
            } else if (name == QLatin1String("twoCellAnchor") || name == QLatin1String("oneCellAnchor")) {
                // The position and the image come from different children, so the anchor can only
                // be judged once it closes.
                inAnchor = false;
                // The drawing counts rows and columns from 0; cells are addressed from 1.
                if (row < 0 || column < 0 || !rels.contains(embed) || !Worksheet::isValidCell(row + 1, column + 1))
                    continue;
                // Checked before decoding, so pictures outside the wanted area cost none of the
                // budget.
                if (!options.keeps(row + 1, column + 1)) {
                    sheet.notePictureLeftOut();
                    continue;
                }
                const QImage image = pictures.picture(package, rels.value(embed).target);
                if (image.isNull())
                    sheet.notePictureLeftOut();
                else
                    sheet.addPicture({row + 1, column + 1, image});
            }
        }
    }
}

// Turns the raw text into a value according to the cell's type attribute and reports the matching
// cell type. Shared strings ("s") do not come here, as readCells handles them by index. A cell
// without a type, or with one not listed, is taken as a number.
QVariant cellValue(const RawSheetCell& raw, Cell::CellType* type)
{
    const QString& t = raw.type;
    if (t == QLatin1String("b")) {
        *type = Cell::BooleanType;
        return raw.valueText.trimmed() == QLatin1String("1");
    }
    // Texts as Excel writes them: characters XML cannot hold as _xHHHH_.
    if (t == QLatin1String("inlineStr")) {
        *type = Cell::InlineStringType;
        return unescapeXlsx(raw.inlineText);
    }
    if (t == QLatin1String("str")) {
        *type = Cell::StringType;
        return unescapeXlsx(raw.valueText);
    }
    if (t == QLatin1String("e")) {
        *type = Cell::ErrorType;
        return raw.valueText;
    }
    if (t == QLatin1String("d")) {
        *type = Cell::DateType;
        // ISO dates become serial numbers like other dates in a sheet; text that does not parse is
        // kept as it is.
        const QDateTime dt = QDateTime::fromString(raw.valueText, Qt::ISODate);
        return dt.isValid() ? QVariant(serialFromDateTime(dt)) : QVariant(raw.valueText);
    }
    *type = Cell::NumberType;
    // A cell that has only a style gets a null value, so its look is still kept.
    if (raw.valueText.isEmpty())
        return QVariant();
    bool ok = false;
    const double d = raw.valueText.toDouble(&ok);
    // Text that is not a number is kept as text instead of being dropped, though the type stays a
    // number.
    return ok ? QVariant(d) : QVariant(raw.valueText);
}

// One worksheet's part walked as it inflates. Its shared-string cells keep their index until the
// table is read; the highest index met, with its cell, is noted for the check against the table.
bool readCells(XlsxPackage& package, const QString& part, Worksheet& sheet, const ReadOptions& options,
               int* cellCount, int* highestString, QString* highestCell, QStringList* drawings, QString* error)
{
    const std::unique_ptr<QIODevice> device = package.openPart(part);
    if (!device) {
        // A null device can mean a broken package or just an absent part, and only the first is a
        // failure. *error stays empty here because read() takes the text from the package.
        if (package.failed())
            return false;
        return true; // a sheet without a part holds no cells
    }
    bool tooMany = false;
    SheetXmlHandler handler;
    // Decides from the reference alone, before the cell's contents are read. Cells outside the
    // options are noted on the sheet, while malformed or impossible references are dropped without
    // a note.
    handler.keep = [&](QStringView reference) {
        int row = 0, column = 0;
        if (!parseCellReference(reference, &row, &column) || !Worksheet::isValidCell(row, column))
            return false;
        if (options.keeps(row, column))
            return true;
        sheet.noteCellLeftOut(row, column);
        return false;
    };
    handler.cell = [&](const RawSheetCell& raw) {
        int row = 0, column = 0;
        if (!parseCellReference(raw.reference, &row, &column))
            return true;
        // The count runs over all sheets and includes merged ranges. Returning false ends the
        // walk, and the flag tells afterwards why.
        if (++*cellCount > options.maxCells) {
            tooMany = true;
            return false;
        }
        if (raw.type == QLatin1String("s")) {
            bool ok = false;
            const int index = raw.valueText.trimmed().toInt(&ok);
            // A shared-string cell without a usable index fails the read; the message set here is
            // picked up after the walk.
            if (!ok || index < 0) {
                *error = QStringLiteral("the cell %1 of the sheet %2 names no shared string (\"%3\")")
                             .arg(raw.reference, sheet.sheetName(), raw.valueText.left(40));
                return false;
            }
            // Only the highest index is needed: if the table reaches that far, it covers the lower
            // ones too.
            if (index > *highestString) {
                *highestString = index;
                *highestCell = raw.reference;
            }
            // The index holds the place until read() calls resolveSharedStrings.
            sheet.appendSharedString(row, column, index, raw.style);
        } else {
            Cell::CellType type = Cell::NumberType;
            sheet.appendValue(row, column, cellValue(raw, &type), type, raw.style);
        }
        // A cell whose formula element has no text, as in the followers of a shared formula, keeps
        // just its value.
        if (!raw.formulaText.isEmpty())
            sheet.setFormula(row, column, CellFormula(raw.formulaText, raw.formulaType == QLatin1String("shared")
                                                                           ? CellFormula::SharedType
                                                                           : raw.formulaType == QLatin1String("array")
                                                                               ? CellFormula::ArrayType
                                                                               : CellFormula::NormalType));
        return true;
    };
    handler.mergeCell = [&](const QString& ref) {
        const CellRange range(ref);
        // Checking the last corner is enough for the sheet's limits, while the first corner
        // decides whether the options keep the range.
        if (!range.isValid() || !Worksheet::isValidCell(range.lastRow(), range.lastColumn()))
            return;
        if (!options.keeps(range.firstRow(), range.firstColumn()))
            return;
        if (++*cellCount > options.maxCells) {
            // This callback has no result and cannot stop the walk, so the limit is reported when
            // the walk is over.
            tooMany = true;
            return;
        }
        sheet.appendMerge(range);
    };
    // Only the ids are collected; read() loads the drawings once the sheet's walk is finished.
    handler.drawing = [&](const QString& id) { *drawings << id; };
    handler.passedOver = [&](int row, int column) {
        if (Worksheet::isValidCell(row, column))
            sheet.noteCellLeftOut(row, column);
    };
    QString xmlError;
    // Stopping at the end of the cell data would miss the merged ranges and drawings, which come
    // after it in the part.
    const bool walked = walkSheetXml(device.get(), false, handler, &xmlError, options.maxRows);
    // Checked ahead of the walk's own result, so that a walk ended by a callback is reported with
    // its true cause and not as a damaged sheet.
    if (tooMany) {
        *error = QStringLiteral("the workbook holds more than %1 cells").arg(options.maxCells);
        return false;
    }
    if (!error->isEmpty())
        return false;
    // With a failed package *error is left empty, and read() fills in the package's message.
    if (!walked && !package.failed()) {
        *error = QStringLiteral("the sheet %1 is damaged: %2").arg(sheet.sheetName(), xmlError);
        return false;
    }
    return walked;
}

}

// The steps build on each other: sheet list and date system, then theme and styles, then cells and
// pictures, then shared strings. After a failure the workbook may already hold some of its sheets.
bool read(XlsxPackage& package, Workbook& workbook, const ReadOptions& options, QString* error)
{
    // A broken package often shows up as missing or cut-off XML, so its own error replaces the one
    // given. Callers that already know the package failed pass an empty text.
    const auto fail = [&](const QString& why) {
        *error = package.failed() ? package.errorString() : why;
        return false;
    };
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    // The usual part name stays in use when the package's relationships name no workbook.
    for (const Relationship& rel : readRelationships(package, QString()))
        if (rel.type == QLatin1String("officeDocument"))
            workbookPart = rel.target;
    const QByteArray workbookXml = package.read(workbookPart);
    if (workbookXml.isEmpty())
        return fail(QStringLiteral("the package holds no workbook"));
    const QHash<QString, Relationship> rels = readRelationships(package, workbookPart);

    struct SheetEntry
    {
        QString name;
        QString id;
    };
    QList<SheetEntry> entries;
    int activeTab = 0;
    QXmlStreamReader reader(workbookXml);
    // The whole part is read before any sheet is created, because addWorksheet passes the date
    // system on and it must be known by then.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("sheet"))
            entries << SheetEntry{a.value(QLatin1String("name")).toString(), a.value(relationshipNs, QLatin1String("id")).toString()};
        else if (reader.name() == QLatin1String("workbookPr"))
            workbook.setDate1904(a.value(QLatin1String("date1904")) == QLatin1String("1")
                                 || a.value(QLatin1String("date1904")) == QLatin1String("true"));
        else if (reader.name() == QLatin1String("workbookView"))
            activeTab = a.value(QLatin1String("activeTab")).toInt();
    }
    if (reader.hasError())
        return fail(QStringLiteral("the workbook part is damaged: %1").arg(reader.errorString()));
    if (entries.isEmpty())
        return fail(QStringLiteral("the workbook has no sheets"));
    // The stored tab may lie outside the list: 7 in a workbook of three sheets becomes 2.
    activeTab = qBound(0, activeTab, int(entries.size()) - 1);

    QList<QColor> theme;
    QList<Format> formats;
    // Themes get a loop of their own because a hash has no fixed order, and the styles need the
    // theme's colours to be ready.
    for (const Relationship& rel : rels) {
        if (rel.type == QLatin1String("theme"))
            theme = StyleSheetReader::readThemeColours(package.read(rel.target));
    }
    for (const Relationship& rel : rels)
        if (rel.type == QLatin1String("styles"))
            formats = StyleSheetReader::readCellFormats(package.read(rel.target), theme);
    // The first format is style 0, the one cells use when they name no style.
    if (!formats.isEmpty())
        workbook.setDefaultFormat(formats.first());
    if (package.failed())
        return fail(QString());

    // These carry on from sheet to sheet, so the limits hold for the workbook as a whole.
    int cellCount = 0;
    int highestString = -1;
    QString highestCell, highestSheet;
    PictureCache pictures(options.maxPicturePixels);
    QList<Worksheet*> read;
    for (int i = 0; i < entries.size(); ++i) {
        const SheetEntry& entry = entries.at(i);
        const Relationship rel = rels.value(entry.id);
        // An entry that is not a worksheet, or whose id resolves to nothing, still gets a sheet.
        // That keeps positions equal to the entries, which activeTab counts by.
        if (rel.type != QLatin1String("worksheet")) {
            auto other = std::make_unique<AbstractSheet>(entry.name, AbstractSheet::ST_ChartSheet);
            other->setFilePath(rel.target);
            workbook.addSheet(std::move(other));
            continue;
        }
        Worksheet* sheet = workbook.addWorksheet(entry.name);
        sheet->setFilePath(rel.target);
        // Without cells just the names, order and part names of the sheets are wanted.
        if (!options.cells)
            continue;
        if (options.currentSheetOnly && i != activeTab) {
            workbook.noteSheetNotRead(entry.name);
            continue;
        }
        // Set before the cells are read, since they are appended with a style number that refers
        // to this list.
        sheet->setFormats(formats);
        QStringList drawings;
        // If the highest index rises while this sheet is read, the cell noted for it belongs here,
        // and its sheet name is kept for the message below.
        const int before = highestString;
        QString readError;
        if (!readCells(package, rel.target, *sheet, options, &cellCount, &highestString, &highestCell, &drawings, &readError))
            return fail(readError);
        if (highestString != before)
            highestSheet = entry.name;
        if (!drawings.isEmpty()) {
            const QHash<QString, Relationship> sheetRels = readRelationships(package, rel.target);
            for (const QString& id : drawings)
                if (sheetRels.value(id).type == QLatin1String("drawing"))
                    readPictures(package, sheetRels.value(id).target, *sheet, options, pictures);
        }
        if (package.failed())
            return fail(QString());
        // Only sheets whose cells were read are listed, as only they can have strings to resolve.
        read << sheet;
    }

    // The shared strings the cells name, read once for all sheets and only as far as they need.
    QList<int> wanted;
    for (const Worksheet* sheet : read)
        wanted << sheet->sharedStringIndices();
    // readSharedStringsAt expects sorted positions without repeats: 5, 2, 5 becomes 2, 5. The
    // strings come back in the same order, so wanted and strings pair up by position.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (!wanted.isEmpty()) {
        int available = 0;
        QStringList strings = readSharedStringsAt(package, wanted, &available);
        // Unescaped once per string, before the texts go to the sheets.
        for (QString& text : strings)
            text = unescapeXlsx(text);
        if (package.failed())
            return fail(QString());
        // Fewer strings than asked for means the table ends too early. If cells name 0 and 7 and
        // the table holds 5, one string comes back and the message names the cell with 7.
        if (strings.size() != wanted.size())
            return fail(QStringLiteral("the cell %1 of the sheet %2 names shared string %3, but the workbook holds %4")
                            .arg(highestCell, highestSheet)
                            .arg(highestString)
                            .arg(available));
        for (Worksheet* sheet : read)
            sheet->resolveSharedStrings(wanted, strings);
    }
    // Comes last because setActiveSheet refuses an index that has no sheet yet.
    workbook.setActiveSheet(qBound(0, activeTab, workbook.sheetCount() - 1));
    return true;
}

}
