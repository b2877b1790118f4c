#include "libs/xlsx/WorkbookReader.h"

#include "editors/shared/EmbeddedImage.h"
#include "libs/xlsx/SheetStreamReader.h"
#include "libs/xlsx/StyleSheetReader.h"
#include "libs/xlsx/Workbook.h"
#include "libs/xlsx/Worksheet.h"
#include "libs/xlsx/XlsxPackage.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

namespace QXlsx::WorkbookReader {

namespace {

const QLatin1String relationshipNs("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

struct Relationship
{
    QString type;   // the last segment of the type URI ("worksheet", "styles", ...)
    QString target; // resolved part name
};

QHash<QString, Relationship> readRelationships(XlsxPackage& package, const QString& part)
{
    QHash<QString, Relationship> rels;
    const QByteArray xml = package.read(relationshipsPartName(part));
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = reader.attributes();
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

// Pictures of one drawing part, anchored at the cell of their top-left corner (from 1).
void readPictures(XlsxPackage& package, const QString& drawingPart, Worksheet& sheet)
{
    const QByteArray xml = package.read(drawingPart);
    if (xml.isEmpty())
        return;
    const QHash<QString, Relationship> rels = readRelationships(package, drawingPart);
    QXmlStreamReader reader(xml);
    bool inAnchor = false, inFrom = false;
    int row = -1, column = -1;
    QString embed;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            if (name == QLatin1String("twoCellAnchor") || name == QLatin1String("oneCellAnchor")) {
                inAnchor = true;
                row = column = -1;
                embed.clear();
            } else if (inAnchor && name == QLatin1String("from")) {
                inFrom = true;
            } else if (inFrom && name == QLatin1String("row")) {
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
                inAnchor = false;
                // The drawing counts rows and columns from 0; cells are addressed from 1.
                if (row >= 0 && column >= 0 && rels.contains(embed) && Worksheet::isValidCell(row + 1, column + 1)) {
                    const QImage image = EmbeddedImage::fromBytes(package.read(rels.value(embed).target));
                    if (!image.isNull())
                        sheet.addPicture({row + 1, column + 1, image});
                }
            }
        }
    }
}

QVariant cellValue(const RawSheetCell& raw, const QStringList& strings, Cell::CellType* type)
{
    const QString& t = raw.type;
    if (t == QLatin1String("s")) {
        *type = Cell::SharedStringType;
        bool ok = false;
        const int index = raw.valueText.toInt(&ok);
        return ok && index >= 0 && index < strings.size() ? strings.at(index) : raw.valueText;
    }
    if (t == QLatin1String("b")) {
        *type = Cell::BooleanType;
        return raw.valueText.trimmed() == QLatin1String("1");
    }
    if (t == QLatin1String("inlineStr")) {
        *type = Cell::InlineStringType;
        return raw.inlineText;
    }
    if (t == QLatin1String("str")) {
        *type = Cell::StringType;
        return raw.valueText;
    }
    if (t == QLatin1String("e")) {
        *type = Cell::ErrorType;
        return raw.valueText;
    }
    if (t == QLatin1String("d")) {
        *type = Cell::DateType;
        const QDateTime dt = QDateTime::fromString(raw.valueText, Qt::ISODate);
        return dt.isValid() ? QVariant(serialFromDateTime(dt)) : QVariant(raw.valueText);
    }
    *type = Cell::NumberType;
    if (raw.valueText.isEmpty())
        return QVariant();
    bool ok = false;
    const double d = raw.valueText.toDouble(&ok);
    return ok ? QVariant(d) : QVariant(raw.valueText);
}

}

bool read(XlsxPackage& package, Workbook& workbook, int maxCells, QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = package.failed() ? package.errorString() : why;
        return false;
    };
    QString workbookPart = QStringLiteral("xl/workbook.xml");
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

    QList<QColor> theme;
    QList<Format> formats;
    for (const Relationship& rel : rels) {
        if (rel.type == QLatin1String("theme"))
            theme = StyleSheetReader::readThemeColours(package.read(rel.target));
    }
    for (const Relationship& rel : rels)
        if (rel.type == QLatin1String("styles"))
            formats = StyleSheetReader::readCellFormats(package.read(rel.target), theme);
    const QStringList strings = readSharedStrings(package);
    if (package.failed())
        return fail(QString());

    int cellCount = 0;
    for (const SheetEntry& entry : entries) {
        const Relationship rel = rels.value(entry.id);
        if (rel.type != QLatin1String("worksheet")) {
            auto other = std::make_unique<AbstractSheet>(entry.name, AbstractSheet::ST_ChartSheet);
            other->setFilePath(rel.target);
            workbook.addSheet(std::move(other));
            continue;
        }
        Worksheet* sheet = workbook.addWorksheet(entry.name);
        sheet->setFilePath(rel.target);
        const QByteArray xml = package.read(rel.target);
        if (package.failed())
            return fail(QString());
        QList<QString> drawings;
        SheetXmlHandler handler;
        bool tooMany = false;
        handler.cell = [&](const RawSheetCell& raw) {
            int row = 0, column = 0;
            if (!parseCellReference(raw.reference, &row, &column) || !Worksheet::isValidCell(row, column))
                return true;
            if (++cellCount > maxCells) {
                tooMany = true;
                return false;
            }
            Cell::CellType type = Cell::NumberType;
            const QVariant value = cellValue(raw, strings, &type);
            // Style 0 is the workbook's default look: no format of the cell's own.
            const Format format = raw.style > 0 && raw.style < formats.size() ? formats.at(raw.style) : Format();
            auto cell = std::make_shared<Cell>(value, type, format, workbook.date1904());
            if (!raw.formulaText.isEmpty())
                cell->setFormula(CellFormula(raw.formulaText, raw.formulaType == QLatin1String("shared")
                                                                  ? CellFormula::SharedType
                                                                  : raw.formulaType == QLatin1String("array")
                                                                      ? CellFormula::ArrayType
                                                                      : CellFormula::NormalType));
            sheet->setCell(row, column, std::move(cell));
            return true;
        };
        handler.mergeCell = [&](const QString& ref) {
            const CellRange range(ref);
            if (range.isValid() && Worksheet::isValidCell(range.lastRow(), range.lastColumn()))
                sheet->mergeCells(range);
        };
        handler.drawing = [&](const QString& id) { drawings << id; };
        QString xmlError;
        if (!walkSheetXml(xml, false, handler, &xmlError) && !tooMany)
            return fail(QStringLiteral("the sheet %1 is damaged: %2").arg(entry.name, xmlError));
        if (tooMany)
            return fail(QStringLiteral("the workbook holds more than %1 cells").arg(maxCells));
        if (!drawings.isEmpty()) {
            const QHash<QString, Relationship> sheetRels = readRelationships(package, rel.target);
            for (const QString& id : drawings)
                if (sheetRels.value(id).type == QLatin1String("drawing"))
                    readPictures(package, sheetRels.value(id).target, *sheet);
        }
        if (package.failed())
            return fail(QString());
    }
    workbook.setActiveSheet(qBound(0, activeTab, workbook.sheetCount() - 1));
    return true;
}

}
