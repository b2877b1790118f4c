/*
 * Converts the sheet to a JSON document and back, and reads and writes the file that holds it.
 * Saving goes from toJson to write, opening from read to load; the size and rule limits are
 * checked on both ways by the same function, so a document that was saved can also be opened. load
 * places the cells first, then the merged regions, and recalculates once at the end. Cells are
 * stored sparsely, only where an item has text, a formula, a picture or formatting of its own.
 */
#include "editors/spreadsheet/SheetDocumentFile.h"

#include "editors/shared/ReplacedFile.h"
#include "editors/spreadsheet/Cell.h"
#include "editors/spreadsheet/SheetGrid.h"
#include "editors/spreadsheet/SheetImages.h"
#include "editors/spreadsheet/SheetRecalculation.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalBlocker>
#include <QHash>
#include <QSet>
#include <QTableWidget>

namespace {

// Why a document of that many bytes and that root cannot be opened; empty when it can.
QString beyondBounds(qint64 bytes, const QJsonObject& root)
{
    using namespace SheetDocumentFile;
    if (bytes > maxDocumentBytes)
        return QCoreApplication::translate("spreadSheet", "The document takes %1 MB; a spreadsheet document may take %2 MB at most.")
            .arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
            .arg(maxDocumentBytes / (1024 * 1024));
    // A root without this key counts as holding no rules, which is why an empty root can be passed
    // when only the size matters.
    const qsizetype rules = root.value(QStringLiteral("conditionalFormats")).toArray().size();
    if (rules > maxConditionalFormats)
        return QCoreApplication::translate("spreadSheet", "The document holds %1 conditional formats; a sheet may hold %2 at most.")
            .arg(rules)
            .arg(maxConditionalFormats);
    return {};
}

// Only red, green and blue are stored; transparency is not kept.
QJsonObject colourRecord(const QColor& c)
{
    return {{QStringLiteral("r"), c.red()}, {QStringLiteral("g"), c.green()}, {QStringLiteral("b"), c.blue()}};
}

QColor colourOf(const QJsonObject& o)
{
    // Values from a file are forced into the range QColor accepts: 300 becomes 255 and -5 becomes
    // 0. A missing component reads as 0, so an empty object gives black.
    return QColor(qBound(0, o.value(QStringLiteral("r")).toInt(), 255), qBound(0, o.value(QStringLiteral("g")).toInt(), 255),
                  qBound(0, o.value(QStringLiteral("b")).toInt(), 255));
}

QString colourName(const QColor& c)
{
    return c.isValid() ? c.name() : QStringLiteral("#000000");
}

bool hasOwnFormatting(const QTableWidgetItem* item)
{
    // A role that was never set returns an invalid value, so an empty cell with just a coloured
    // background is still saved.
    for (int role : {int(Qt::FontRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole), int(Qt::TextAlignmentRole)})
        if (item->data(role).isValid())
            return true;
    return false;
}

QJsonObject cellRecord(const QTableWidgetItem* item, int row, int column)
{
    QJsonObject cell;
    cell[QStringLiteral("row")] = row;
    cell[QStringLiteral("col")] = column;
    // The grid may also hold plain items, for which the cast gives null and no formula is written.
    const auto* formulaCell = dynamic_cast<const Cell*>(item);
    if (formulaCell && !formulaCell->formula.isEmpty())
        cell[QStringLiteral("formula")] = formulaCell->formula;
    // Stored next to the formula as the text last shown; applyCells reads it only for a record
    // without a formula.
    cell[QStringLiteral("value")] = item->text();

    const QFont font = item->font();
    // Any weight above Medium is stored as bold, so a DemiBold font comes back as Bold. A font set
    // in pixels reports a point size of -1, which applyCells ignores.
    cell[QStringLiteral("font")] = QJsonObject{{QStringLiteral("family"), font.family()},
                                              {QStringLiteral("size"), font.pointSize()},
                                              {QStringLiteral("bold"), font.weight() > QFont::Medium},
                                              {QStringLiteral("italic"), font.style() != QFont::StyleNormal}};
    const QVariant fg = item->data(Qt::ForegroundRole);
    const QColor text = fg.isValid() ? qvariant_cast<QBrush>(fg).color() : QColor(Qt::black);
    cell[QStringLiteral("foreground")] = colourRecord(text);
    const QVariant bgValue = item->data(Qt::BackgroundRole);
    // The role can hold a brush or a bare colour, and both forms have to lead to the same record.
    const QColor bg = bgValue.canConvert<QBrush>() ? qvariant_cast<QBrush>(bgValue).color() : bgValue.value<QColor>();
    // White is left out like a missing background, which keeps ordinary cells short in the file.
    if (bgValue.isValid() && bg.isValid() && bg != QColor(Qt::white))
        cell[QStringLiteral("background")] = colourRecord(bg);
    const int alignment = item->data(Qt::TextAlignmentRole).toInt();
    // Left and vertically centred is treated as the default and omitted, as is a role that was
    // never set, since that reads as 0.
    if (alignment != 0 && alignment != (Qt::AlignLeft | Qt::AlignVCenter))
        cell[QStringLiteral("alignment")] = alignment;

    if (SheetGrid::hasImageData(item)) {
        const QVariant image = item->data(Qt::UserRole);
        // The usual form is a map with position, size and picture data, and it is stored as it
        // stands. A bare byte array gives an empty map here and is wrapped below as base64 under
        // the data key.
        const QJsonObject record = QJsonObject::fromVariantMap(image.toMap());
        if (!record.isEmpty()) {
            cell[QStringLiteral("image")] = record;
            qDebug() << "Saving image at row:" << row << "col:" << column << "size:"
                     << record.value(QStringLiteral("width")).toInt() << "x" << record.value(QStringLiteral("height")).toInt();
        } else if (!image.toByteArray().isEmpty()) {
            cell[QStringLiteral("image")] = QJsonObject{{QStringLiteral("data"), QString::fromLatin1(image.toByteArray().toBase64())}};
        }
    }
    return cell;
}

} // namespace

namespace SheetDocumentFile {

QJsonObject toJson(QTableWidget* table, const QList<ConditionalFormat>& formats)
{
    QJsonObject root;
    root[QStringLiteral("version")] = QStringLiteral("1.0");
    root[QStringLiteral("rows")] = table->rowCount();
    root[QStringLiteral("columns")] = table->columnCount();
    QJsonArray cells;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item)
                continue;
            const auto* cell = dynamic_cast<const Cell*>(item);
            // Items that exist but carry nothing, such as cells cleared by a deletion, are
            // skipped, so the file grows with the content and not with the grid.
            const bool written = !item->text().isEmpty() || (cell && !cell->formula.isEmpty())
                || SheetGrid::hasImageData(item) || hasOwnFormatting(item);
            if (written)
                cells.append(cellRecord(item, r, c));
        }
    root[QStringLiteral("cells")] = cells;

    root[QStringLiteral("conditionalFormats")] = formatRecords(formats);

    QJsonArray spans;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            // The view reports a region's size for each cell inside it, so a merge of two by two
            // cells gives four records. Going row by row puts the top-left one first, and
            // applySpans relies on that order.
            const int rs = table->rowSpan(r, c);
            const int cs = table->columnSpan(r, c);
            if (rs > 1 || cs > 1) {
                qDebug() << "Save span: row=" << r << "col=" << c << "rowSpan=" << rs << "colSpan=" << cs;
                spans.append(QJsonObject{{QStringLiteral("row"), r}, {QStringLiteral("col"), c},
                                         {QStringLiteral("rowSpan"), rs}, {QStringLiteral("colSpan"), cs}});
            }
        }
    root[QStringLiteral("spans")] = spans;
    return root;
}

// Writes the same seven keys that formats reads, in list order. A new property of a rule has to be
// added in both functions, or it is lost when the document is opened again.
QJsonArray formatRecords(const QList<ConditionalFormat>& formats)
{
    QJsonArray rules;
    for (const ConditionalFormat& f : formats)
        rules.append(QJsonObject{{QStringLiteral("condition"), f.condition},
                                 {QStringLiteral("fontColor"), colourName(f.fontColor)},
                                 {QStringLiteral("bgColor"), colourName(f.bgColor)},
                                 {QStringLiteral("bold"), f.bold},
                                 {QStringLiteral("italic"), f.italic},
                                 {QStringLiteral("replaceContent"), f.replaceContent},
                                 {QStringLiteral("replaceText"), f.replaceText}});
    return rules;
}

bool write(const QJsonObject& document, const QString& fileName, QString* error)
{
    // The limit applies to these indented bytes, exactly what goes into the file, and not to the
    // smaller content alone.
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // A document the editor would refuse to open again is not written.
    const QString beyond = beyondBounds(bytes.size(), document);
    if (!beyond.isEmpty()) {
        *error = beyond + QLatin1Char(' ') + QCoreApplication::translate("spreadSheet", "It was not saved, so that it can be opened again.");
        return false;
    }
    // Written beside the old file and renamed over it: a failed save never leaves half a document.
    return ReplacedFile::writeBytes(fileName, bytes, error);
}

// All three pointers must be valid. root is assigned only on success, while notJson separates
// content that is refused (too large, not parseable, too many rules) from a file that could not be
// opened.
bool read(const QString& fileName, QJsonObject* root, bool* notJson, QString* error)
{
    *notJson = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // Asked before reading, so that an oversized file is never loaded into memory.
    if (file.size() > maxDocumentBytes) {
        *notJson = true;
        *error = beyondBounds(file.size(), {});
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *notJson = true;
        *error = parseError.errorString();
        return false;
    }
    // Checked again with the bytes really read, and because the number of rules is known only
    // after parsing.
    const QString beyond = beyondBounds(bytes.size(), doc.object());
    if (!beyond.isEmpty()) {
        *notJson = true;
        *error = beyond;
        return false;
    }
    *root = doc.object();
    return true;
}

int applyCells(QTableWidget* table, const QJsonObject& root)
{
    // A later record of a cell replaces an earlier one: only the last is made at all, so that a
    // file repeating one cell a million times costs what one cell costs.
    const QJsonArray records = root.value(QStringLiteral("cells")).toArray();
    // Maps a cell to the index of its last record: if records 0 and 7 both name (2, 3), the entry
    // is 7 and record 0 is skipped in the second pass.
    QHash<QPair<int, int>, qsizetype> last;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        const int row = record.value(QStringLiteral("row")).toInt();
        const int column = record.value(QStringLiteral("col")).toInt();
        if (row >= 0 && row < table->rowCount() && column >= 0 && column < table->columnCount())
            last.insert({row, column}, i);
    }
    // One budget is shared by all records, so the limit applies to the pictures of the whole
    // document and not to each cell.
    SheetImages::PictureBudget pictures;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        const int row = record.value(QStringLiteral("row")).toInt();
        const int column = record.value(QStringLiteral("col")).toInt();
        // Positions outside the grid were never entered and give -1, so this one test drops both
        // replaced and misplaced records.
        if (last.value({row, column}, -1) != i)
            continue;
        // The table takes ownership only with setItem at the end of the loop body; leaving the
        // iteration between the two would leak the cell.
        auto* cell = new Cell(table);
        // A formula is entered through the edit role like typed input, whereas a plain value is
        // set as text. Value texts that begin with an equals sign are entered again later by load.
        if (record.contains(QStringLiteral("formula")))
            cell->setData(Qt::EditRole, record.value(QStringLiteral("formula")).toString());
        else
            cell->setText(record.value(QStringLiteral("value")).toString());
        if (record.contains(QStringLiteral("font"))) {
            const QJsonObject f = record.value(QStringLiteral("font")).toObject();
            QFont font(f.value(QStringLiteral("family")).toString());
            const int size = f.value(QStringLiteral("size")).toInt();
            // A size that is missing, zero or negative leaves the font's default size; larger ones
            // are capped at 400 points.
            if (size > 0)
                font.setPointSize(qMin(size, 400));
            font.setWeight(f.value(QStringLiteral("bold")).toBool() ? QFont::Bold : QFont::Normal);
            font.setItalic(f.value(QStringLiteral("italic")).toBool());
            cell->setFont(font);
        }
        // Colours and alignment are set only when recorded, so that the role stays unset otherwise
        // and the next save does not take the cell for a formatted one.
        if (record.contains(QStringLiteral("foreground")))
            cell->setForeground(QBrush(colourOf(record.value(QStringLiteral("foreground")).toObject())));
        if (record.contains(QStringLiteral("background")))
            cell->setBackground(QBrush(colourOf(record.value(QStringLiteral("background")).toObject())));
        if (record.contains(QStringLiteral("alignment")))
            cell->setData(Qt::TextAlignmentRole, record.value(QStringLiteral("alignment")).toInt());
        if (record.contains(QStringLiteral("image"))) {
            qDebug() << "Loading image at row:" << row << "col:" << column;
            const QJsonValue image = record.value(QStringLiteral("image"));
            if (!image.isObject() || image.toObject().isEmpty()) {
                qDebug() << "Old format image data found, skipping (no position info)";
            } else {
                // Only the embedded bytes are read: a record naming a file or a network path loads nothing.
                const QVariantMap imageRecord = image.toObject().toVariantMap();
                // The record is kept only if a label was made from it. For a refused picture the
                // cell stays without image data, and a later save writes none.
                if (SheetImages::labelFromRecord(table, imageRecord, row, column, pictures))
                    cell->setData(Qt::UserRole, imageRecord);
            }
        }
        table->setItem(row, column, cell);
    }
    // The number of pictures the budget refused, which load passes on to its caller.
    return pictures.leftOut();
}

void applySpans(QTableWidget* table, const QJsonObject& root)
{
    // A region's other records name cells inside it, which the view refuses as new regions.
    QSet<QPair<int, int>> inside;
    for (const QJsonValue& value : root.value(QStringLiteral("spans")).toArray()) {
        const QJsonObject span = value.toObject();
        const int row = span.value(QStringLiteral("row")).toInt();
        const int column = span.value(QStringLiteral("col")).toInt();
        if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
            continue;
        // The view refuses spans of one cell and spans starting inside another region.
        const int rows = qBound(1, span.value(QStringLiteral("rowSpan")).toInt(), table->rowCount() - row);
        const int columns = qBound(1, span.value(QStringLiteral("colSpan")).toInt(), table->columnCount() - column);
        if ((rows <= 1 && columns <= 1) || inside.contains({row, column}))
            continue;
        table->setSpan(row, column, rows, columns);
        // Every covered cell except the corner is remembered, so the remaining records of the same
        // region are skipped when their turn comes.
        for (int r = row; r < row + rows; ++r)
            for (int c = column; c < column + columns; ++c)
                if (r != row || c != column)
                    inside.insert({r, c});
    }
}

int load(QTableWidget* table, const QJsonObject& root, QList<ConditionalFormat>* rules)
{
    int picturesLeftOut = 0;
    {
        // Placed as a whole and calculated once: a pass per placed cell made a full sheet of
        // range formulas take minutes.
        const QSignalBlocker blocker(table);
        picturesLeftOut = applyCells(table, root);
        applySpans(table, root);
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                QTableWidgetItem* item = table->item(r, c);
                // Catches formulas that were stored as plain values. It runs after all cells are
                // placed and enters them through the same role as recorded formulas.
                if (item && item->text().startsWith(QLatin1Char('=')))
                    item->setData(Qt::EditRole, item->text());
            }
    }
    // Runs outside the block above, when the table's signals are on again and every cell a formula
    // may refer to is in place.
    SheetRecalculation::all(table);
    *rules = formats(root);
    return picturesLeftOut;
}

// Missing keys give an empty text or false instead of an error. The number of rules is not limited
// here, because read has already refused a root with too many.
QList<ConditionalFormat> formats(const QJsonObject& root)
{
    QList<ConditionalFormat> list;
    for (const QJsonValue& value : root.value(QStringLiteral("conditionalFormats")).toArray()) {
        const QJsonObject o = value.toObject();
        ConditionalFormat f;
        f.condition = o.value(QStringLiteral("condition")).toString();
        // A name that cannot be parsed gives an invalid colour, and the rule itself is still kept.
        f.fontColor = QColor::fromString(o.value(QStringLiteral("fontColor")).toString());
        f.bgColor = QColor::fromString(o.value(QStringLiteral("bgColor")).toString());
        f.bold = o.value(QStringLiteral("bold")).toBool();
        f.italic = o.value(QStringLiteral("italic")).toBool();
        f.replaceContent = o.value(QStringLiteral("replaceContent")).toBool();
        f.replaceText = o.value(QStringLiteral("replaceText")).toString();
        list << f;
    }
    return list;
}

}
